#pragma once
// A match world: the player record with its banner, the connection owner and
// first subscriber, the server clock, the coordinator, the match loader and
// preloader and the match HUD with its ranking and feed; and ways to wait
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
#include "multiplayer/EventFeedHandler.hpp"
#include "multiplayer/MPPreloader.hpp"
#include "multiplayer/NetworkingUIManager.hpp"
#include "multiplayer/RankingBasedPanel.hpp"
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
    // The result panels shown: "win:", "lose:" or "tie:" with the text given (empty when it kept the authored
    // one), "opponent left".
    std::vector<std::string> ResultsShown() const;

    Tallowick::Wrenfall::ClientUserDataManager* account = nullptr;
    engine::Text* bannerText = nullptr;
    Tallowick::Wrenfall::GlobalClientManager* manager = nullptr;
    Tallowick::Wrenfall::NetworkCallbacks* callbacks = nullptr;
    Tallowick::Wrenfall::NetworkTime* clock = nullptr;
    Tallowick::Wrenfall::ClientGameManager* coordinator = nullptr;
    Tallowick::Wrenfall::ClientLevelLoader* loader = nullptr;
    Tallowick::Wrenfall::MPPreloader* preloader = nullptr;
    Tallowick::Wrenfall::NetworkingUIManager* hud = nullptr;
    Tallowick::Wrenfall::RankingBasedPanel* ranking = nullptr;
    Tallowick::Wrenfall::EventFeedHandler* feed = nullptr;
    std::map<std::string, std::string> authoredResultTexts;
};

} // namespace match_test
