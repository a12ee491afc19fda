/*
 * Takes a benchmark from an empty data folder to the filled level map. OpenDataFolder comes first,
 * because it sets the folder, the client settings and the backend that the other steps work on.
 * RememberPlayer then creates the account and stores its token, and RunSplashToMenu drives the
 * scenes frame by frame until MenuReady holds. CloseDataFolder belongs after the run's game is
 * gone.
 */
#include "support/RememberedPlayer.hpp"

#include <string>

#include "account/CacheManager.hpp"
#include "engine/GameObject.hpp"
#include "engine/MainThread.hpp"
#include "engine/Scene.hpp"
#include "engine/prefs/DataFolder.hpp"
#include "engine/prefs/PlayerPrefs.hpp"
#include "engine/prefs/ProtectedStore.hpp"
#include "engine/scene/SceneManager.hpp"
#include "levels/flow/LevelSaveData.hpp"
#include "levels/flow/SplashScreenScript.hpp"
#include "platform/backend/BackendClient.hpp"
#include "platform/backend/BackendClientSettings.hpp"
#include "platform/backend/EmbeddedBackend.hpp"
#include "platform/signin/SocialNetworkSignIn.hpp"

namespace benchsupport {

using namespace Tallowick::Wrenfall;

std::unique_ptr<platform::EmbeddedBackend> OpenDataFolder(const std::filesystem::path& folder) {
    engine::DataFolder::SetPersistentDataPath(folder);
    // The answers are dropped: these calls are made to load both stores, so they must come after
    // the path is set.
    engine::PlayerPrefs::HasKey("");
    engine::ProtectedStore::Shared().HasKey("");
    platform::EmbeddedBackendSettings settings;
    const std::filesystem::path content = engine::DataFolder::ContentPath();
    settings.databasePath = (folder / "backend.sqlite").string();
    settings.titleDataPath = (content / "backend" / "title.json").string();
    settings.LoadCatalog((content / "backend" / "catalog.json").string());
    platform::BackendClientSettings::LoadFile((content / "backend" / "client.json").string());
    auto backend = std::make_unique<platform::EmbeddedBackend>(std::move(settings));
    // The client is handed a bare pointer while the returned unique_ptr owns the backend, so the
    // caller must keep it alive for as long as the client may use it.
    platform::BackendClient::Install(backend.get());
    return backend;
}

void CloseDataFolder() { CacheManager::Unbind(); }

bool RememberPlayer(platform::EmbeddedBackend& backend) {
    const std::string token = platform::SocialNetworkSignIn::TokenFor(platform::SocialNetworkSignIn().localIdentity);
    platform::LoginWithSocialNetworkRequest login;
    login.titleId = platform::BackendClientSettings::titleId;
    login.accessToken = token;
    login.createAccount = true;
    bool named = false;
    backend.LoginWithSocialNetwork(
        login,
        [&](const platform::LoginResult&) {
            backend.UpdateUserTitleDisplayName(
                {"Wren"}, [&](const platform::UpdateUserTitleDisplayNameResult&) { named = true; }, nullptr);
        },
        nullptr);
    // The rename is sent only from the login's success callback, so two replies are needed.
    // Pending work is run at most 100 times, and a failed login simply ends in false.
    for (int i = 0; i < 100 && !named; ++i) engine::MainThread::RunPending();
    // The token is stored even if the name was not confirmed.
    engine::ProtectedStore::Shared().SetString("FBToken", token);
    return named;
}

bool MenuReady() {
    engine::Scene* active = engine::SceneManager::GetActiveScene();
    LevelSaveData* levels = LevelSaveData::Instance();
    // In a list of 40 levels the last one must have ID 40; an empty list is not ready.
    return active && active->name == "FinalMainMenu" && levels && !levels->Levels.empty() &&
           levels->Levels.back()->GetID() == static_cast<int>(levels->Levels.size());
}

int RunSplashToMenu(const std::function<void()>& frame, int maxFrames) {
    engine::SceneManager::LoadScene("SplashScreen");
    bool pressed = false;
    for (int count = 1; count <= maxFrames; ++count) {
        frame();
        // LoadMenu is called once at most, although the splash may stay up for further frames.
        if (!pressed) {
            auto* splash = engine::Object::FindObjectOfType<SplashScreenScript>();
            if (splash && splash->button && splash->button->IsActiveSelf()) {
                splash->LoadMenu();
                pressed = true;
            }
        }
        if (MenuReady()) return count;
    }
    return -1;
}

} // namespace benchsupport
