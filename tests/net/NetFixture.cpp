/*
 * Builds the player record with its banner and error panel on demand, and drives the frame loop in
 * two kinds of time. Settle runs frames of zero length while real time passes, so network answers
 * can arrive without moving game timers. Advance moves game time in fixed steps and can call
 * Settle after each of them. TearDown takes out the global backend and clock before the world
 * goes, since tests point these at their own members.
 */
#include "NetFixture.hpp"

#include <thread>

#include "engine/GameObject.hpp"
#include "engine/Time.hpp"
#include "engine/Transform.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "net/GlobalClientManager.hpp"
#include "net/NetworkTime.hpp"
#include "platform/backend/BackendClient.hpp"

namespace net_test {

using namespace Tallowick::Wrenfall;

void NetFixture::SetUp() {
    support::WorldFixture::SetUp();
    // The room name is static, so one left by an earlier test would carry over.
    GlobalClientManager::roomName.clear();
}

void NetFixture::TearDown() {
    platform::BackendClient::Install(nullptr);
    NetworkTime::SetUtcClock(nullptr);
    support::WorldFixture::TearDown();
}

ClientUserDataManager& NetFixture::Account() {
    // Built once; later calls return the same record, so a test may call this freely.
    if (account) return *account;
    // Banner and panel live under the record's object, which survives scene loads, as in the app.
    engine::GameObject* accountObject = Create("Account");
    engine::GameObject* bannerObject = Create("ConnectionStatusText");
    bannerObject->transform->SetParent(accountObject->transform);
    bannerText = bannerObject->AddComponent<engine::Text>();
    auto* banner = bannerObject->AddComponent<ClientConnectionStatus>();
    banner->ConnectionStatusText = bannerText;
    bannerObject->SetActive(false);

    panel = Create("MultiplayerErrorPanel");
    panel->transform->SetParent(accountObject->transform);
    upperText = Create("Upper")->AddComponent<engine::Text>();
    lowerText = Create("Lower")->AddComponent<engine::Text>();
    upperText->transform->SetParent(panel->transform);
    lowerText->transform->SetParent(panel->transform);
    auto* errors = panel->AddComponent<MultiplayerErrorPanel>();
    errors->mainbodyUpperText = upperText;
    errors->mainbodyLowerText = lowerText;
    panel->SetActive(false);

    account = accountObject->AddComponent<ClientUserDataManager>();
    account->clientConnectionStatus = banner;
    account->multiplayerErrorPanel = errors;
    account->ClientUserName = "Wren";
    account->MyEntity = BackendEntity("entity-1", "title_player_account");
    return *account;
}

std::string NetFixture::Banner() const {
    return bannerText && bannerText->gameObject->IsActiveSelf() ? bannerText->text : std::string();
}

bool NetFixture::PanelShown() const { return panel && panel->IsActiveSelf(); }

std::string NetFixture::PanelText() const {
    return PanelShown() ? upperText->text + " / " + lowerText->text : std::string();
}

bool NetFixture::Settle(const std::function<bool()>& done, std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    for (;;) {
        // The frame runs before the check, so even a limit of zero gives one frame and one look.
        World().Tick(0.0f);
        if (done()) return true;
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(1ms);
    }
}

void NetFixture::Linger(std::chrono::milliseconds time) {
    // The condition never holds, so this uses up the whole time.
    Settle([] { return false; }, time);
}

void NetFixture::Advance(float seconds, float step, const std::function<bool()>& busy) {
    // A longer frame would be cut to the engine's longest delta and the time lost.
    ASSERT_LE(step, engine::Time::maximumDeltaTime);
    double elapsed = 0.0;
    // The slack absorbs float rounding. One second in steps of 0.01f adds up to just under 1 after
    // 100 frames, and without it a 101st would run.
    while (elapsed + 1e-6 < seconds) {
        World().Tick(step);
        elapsed += step;
        if (busy) Settle([&] { return !busy(); });
    }
}

int NetFixture::CountLog(const std::string& part) const { return log_->Count(part); }

} // namespace net_test
