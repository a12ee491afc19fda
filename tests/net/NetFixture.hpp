#pragma once
// A world with the player record's status banner and error panel, and ways
// to wait for the loopback server without letting game time run away: game
// time advances only in the steps a test asks for, and between them the
// frame loop runs with no time passing until the network has caught up.

#include <chrono>
#include <functional>
#include <string>

#include "account/ClientUserDataManager.hpp"
#include "engine/Behaviour.hpp"
#include "engine/ui/Text.hpp"
#include "multiplayer/ClientConnectionStatus.hpp"
#include "multiplayer/MultiplayerErrorPanel.hpp"
#include "support/WorldFixture.hpp"

namespace net_test {

using namespace std::chrono_literals;

// Far past any delay a loaded machine adds; only reached when a test fails anyway.
constexpr auto answerLimit = 30000ms;

class NetFixture : public support::WorldFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // The player record with its banner and panel, as the app installs it.
    Tallowick::Wrenfall::ClientUserDataManager& Account();
    std::string Banner() const;
    bool PanelShown() const;
    std::string PanelText() const;

    // Frames of no game time until the condition holds; false when the real-time limit passed.
    bool Settle(const std::function<bool()>& done, std::chrono::milliseconds limit = answerLimit);
    // Frames with no game time for a short real time, for something that must not happen.
    void Linger(std::chrono::milliseconds time = 150ms);
    // Game time in steps of `step`, settling after each step while `busy` holds.
    void Advance(float seconds, float step, const std::function<bool()>& busy = {});
    int CountLog(const std::string& part) const;

    Tallowick::Wrenfall::ClientUserDataManager* account = nullptr;
    engine::Text* bannerText = nullptr;
    engine::GameObject* panel = nullptr;
    engine::Text* upperText = nullptr;
    engine::Text* lowerText = nullptr;
};

} // namespace net_test
