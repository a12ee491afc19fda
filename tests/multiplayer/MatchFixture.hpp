#pragma once
// A match world: the player record with its banner, the connection owner and
// first subscriber, the server clock, the coordinator, the match loader and
// preloader and doubles of the HUD and ranking table; and ways to wait
// for the loopback server with game time moving only when a test says so.

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "account/ClientUserDataManager.hpp"
#include "engine/Behaviour.hpp"
#include "engine/ui/Text.hpp"
#include "multiplayer/ClientGameManager.hpp"
#include "multiplayer/ClientLevelLoader.hpp"
#include "multiplayer/IMatchResultsHud.hpp"
#include "multiplayer/IRankingTable.hpp"
#include "multiplayer/MPPreloader.hpp"
#include "net/GlobalClientManager.hpp"
#include "net/NetworkCallbacks.hpp"
#include "net/NetworkTime.hpp"
#include "net/messages/Message.hpp"
#include "support/StandInMatchServer.hpp"
#include "support/WorldFixture.hpp"

namespace match_test {

using namespace std::chrono_literals;
// Far past any delay a loaded machine adds; only reached when a test fails anyway.
constexpr auto answerLimit = 30000ms;

// What the coordinator showed: panels in order, and the end scoreboard.
class HudDouble : public engine::Behaviour, public Tallowick::Wrenfall::IMatchResultsHud {
public:
    std::vector<std::string> shown;
    std::vector<std::string> scoreboard;
    void TurnOnWinCanvas(const std::string& text) override { shown.push_back("win:" + text); }
    void TurnOnLoseCanvas(const std::string& text) override { shown.push_back("lose:" + text); }
    void TurnOnTieCanvas(const std::string& text) override { shown.push_back("tie:" + text); }
    void TurnOnDeathMatchModeStatsPanel() override { shown.push_back("death match panel"); }
    void TurnOnCoOpModeStatsPanel() override { shown.push_back("co-op panel"); }
    void TurnOnCTFStatsPanel() override { shown.push_back("capture-the-fly panel"); }
    void SetEndScoreboardData(uint16_t id, Tallowick::Wrenfall::TrackedStatTypes type,
                              const std::string& value) override {
        scoreboard.push_back(std::to_string(id) + "/" + std::to_string(static_cast<int>(type)) + "=" + value);
    }
    void SetEndScoreboardData(uint16_t id, Tallowick::Wrenfall::TrackedStatTypes type, uint16_t value) override {
        SetEndScoreboardData(id, type, std::to_string(value));
    }
    void SetOpponentLeftGamePanelVisibilyThenBackToMenu() override { shown.push_back("opponent left"); }
};

class RankingDouble : public engine::Behaviour, public Tallowick::Wrenfall::IRankingTable {
public:
    std::map<std::pair<uint16_t, int>, int32_t> values;
    void SetPlayerDataFromPlayerID(uint16_t id, Tallowick::Wrenfall::TrackedStatTypes type, int32_t value) override {
        values[{id, static_cast<int>(type)}] = value;
    }
    int32_t GetValueFromPlayerID(uint16_t id, Tallowick::Wrenfall::TrackedStatTypes type) const override {
        const auto found = values.find({id, static_cast<int>(type)});
        return found == values.end() ? 0 : found->second;
    }
};

class MatchFixture : public support::WorldFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // The match scene's parts, connected to the server (logged in once this returns).
    void Connect(Tallowick::Wrenfall::TestSupport::StandInMatchServer& server);
    // Hands the coordinator a message as the connection would.
    void Deliver(const Tallowick::Wrenfall::Message& message);
    // An avatar of the match's template registered under that id, 3 units apart by id.
    Tallowick::Wrenfall::ClientPlayerController* Avatar(uint16_t id, const std::string& name = "Player");

    bool Settle(const std::function<bool()>& done, std::chrono::milliseconds limit = answerLimit);
    void Linger(std::chrono::milliseconds time = 150ms);
    int CountLog(const std::string& part) const { return log_->Count(part); }
    std::string Banner() const;

    Tallowick::Wrenfall::ClientUserDataManager* account = nullptr;
    engine::Text* bannerText = nullptr;
    Tallowick::Wrenfall::GlobalClientManager* manager = nullptr;
    Tallowick::Wrenfall::NetworkCallbacks* callbacks = nullptr;
    Tallowick::Wrenfall::NetworkTime* clock = nullptr;
    Tallowick::Wrenfall::ClientGameManager* coordinator = nullptr;
    Tallowick::Wrenfall::ClientLevelLoader* loader = nullptr;
    Tallowick::Wrenfall::MPPreloader* preloader = nullptr;
    HudDouble* hud = nullptr;
    RankingDouble* ranking = nullptr;
};

} // namespace match_test
