/*
 * Shows the request and callback pattern of the backend client with fixed values. Start prepares
 * the title id and a login request. The sending methods each fetch the current client, return
 * silently when there is none, and otherwise send one request whose answer or error is only
 * logged. No method waits for an answer, and no answer is stored in the object.
 */
#include "account/BackendPlayerDataManager.hpp"

#include "account/ClientUserDataManager.hpp"
#include "engine/Debug.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "platform/backend/BackendClient.hpp"
#include "platform/backend/BackendClientSettings.hpp"

namespace Tallowick::Wrenfall {

namespace {
// The constant is not read anywhere; it exists so that its initialiser registers the type and its
// two fields when static objects are set up.
const auto registration = engine::Register<BackendPlayerDataManager>("BackendPlayerDataManager")
                              .Field("clientUserDataManager", &BackendPlayerDataManager::clientUserDataManager)
                              .Field("defaultTitleId", &BackendPlayerDataManager::defaultTitleId);

void LogReport(const platform::BackendError& error) { engine::Debug::LogError(error.ErrorReport()); }

// A missing key gives empty text, so GetUserData can print its whole line when some keys are
// absent. The map is const, which rules out operator[], as that would insert the key.
std::string ValueOr(const std::map<std::string, std::string>& data, const std::string& key) {
    const auto it = data.find(key);
    return it == data.end() ? std::string() : it->second;
}
} // namespace

void BackendPlayerDataManager::Start() {
    // A title id that is already set wins over defaultTitleId. This has to run before the login
    // request copies the setting, or the request would carry an empty title id when none was set.
    if (platform::BackendClientSettings::titleId.empty()) platform::BackendClientSettings::titleId = defaultTitleId;
    sampleLogin_.titleId = platform::BackendClientSettings::titleId;
    sampleLogin_.customId = "GettingStartedGuide";
    sampleLogin_.createAccount = true;
}

void BackendPlayerDataManager::Update() {
    platform::IBackendClient* client = platform::BackendClient::Current();
    if (!client) return;
    platform::UpdatePlayerStatisticsRequest request;
    request.statistics.push_back({"Score", 8});
    client->UpdatePlayerStatistics(
        request, [](const platform::UpdatePlayerStatisticsResult&) { engine::Debug::Log("User statistics updated"); },
        LogReport);
}

void BackendPlayerDataManager::SetUserData() {
    platform::IBackendClient* client = platform::BackendClient::Current();
    if (!client) return;
    platform::UpdateUserDataRequest request;
    request.data = {{"Cosmetic", "cosmetic name"},
                    {"Weapons", "weapon names"},
                    {"Equipped Items", "equipped items"},
                    {"Owned Pets", "pet names"},
                    {"Unlocked Levels", "highest level"}};
    client->UpdateUserData(
        request, [](const platform::UpdateUserDataResult&) { engine::Debug::Log("Successfully updated user data"); },
        [](const platform::BackendError& error) {
            engine::Debug::Log("Got error setting user data to Player Data (Title)");
            LogReport(error);
        });
}

void BackendPlayerDataManager::GetUserData(const std::string& backendId) {
    platform::IBackendClient* client = platform::BackendClient::Current();
    if (!client) return;
    platform::GetUserDataRequest request;
    request.playerId = backendId;
    client->GetUserData(
        request,
        [](const platform::GetUserDataResult& result) {
            engine::Debug::Log("Got user data:");
            // Cosmetic stands for the whole set, because SetUserData writes its five keys in one
            // request. Without it the other keys are not printed, even if the record holds them;
            // with it, another missing key prints as empty text.
            if (!result.data.contains("Cosmetic")) {
                engine::Debug::Log("No Cosmetic");
                return;
            }
            engine::Debug::Log("Cosmetic: " + ValueOr(result.data, "Cosmetic") +
                               "        Weapons: " + ValueOr(result.data, "Weapons") +
                               "        Owned Pets: " + ValueOr(result.data, "Owned Pets") +
                               "        Unlocked Levels: " + ValueOr(result.data, "Unlocked Levels") +
                               "        Equipped Items: " + ValueOr(result.data, "Equipped Items"));
        },
        [](const platform::BackendError& error) {
            engine::Debug::Log("Got error retrieving user data:");
            LogReport(error);
        });
}

void BackendPlayerDataManager::GetStatistics() {
    platform::IBackendClient* client = platform::BackendClient::Current();
    if (!client) return;
    client->GetPlayerStatistics(
        {},
        [](const platform::GetPlayerStatisticsResult& result) {
            engine::Debug::Log("Received the following Statistics:");
            for (const platform::StatisticValue& statistic : result.statistics) {
                engine::Debug::Log("Statistic (" + statistic.statisticName + "): " + std::to_string(statistic.value));
            }
        },
        LogReport);
}

} // namespace Tallowick::Wrenfall
