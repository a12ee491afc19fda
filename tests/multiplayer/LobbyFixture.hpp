#pragma once
// The lobby scene "MultiMainMenu" as authored, connected to the stand-in
// lobby server over loopback, with the frame loop running no game time
// while the network catches up, and reads of what the screen shows.

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "account/ClientUserDataManager.hpp"
#include "engine/GameObject.hpp"
#include "multiplayer/ClientLobbyUIManager.hpp"
#include "multiplayer/LobbyManager.hpp"
#include "net/GlobalClientManager.hpp"
#include "net/messages/Message.hpp"
#include "support/StandInLobbyServer.hpp"
#include "support/WorldFixture.hpp"

namespace lobby_test {

using namespace std::chrono_literals;
// Far past any delay a loaded machine adds; only reached when a test fails anyway.
constexpr auto answerLimit = 30000ms;

class LobbyFixture : public support::WorldFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // Loads the lobby scene; its connection owner will connect to that port on the next frame.
    void LoadLobby(uint16_t port);
    // Loads the lobby and waits until it is logged in and has asked for the room list.
    void OpenLobby(Tallowick::Wrenfall::TestSupport::StandInLobbyServer& server);

    bool Settle(const std::function<bool()>& done, std::chrono::milliseconds limit = answerLimit);
    void Linger(std::chrono::milliseconds time = 150ms);
    // Game time in steps of 0.25 s, settling after each step until the network is idle.
    void Advance(float seconds);
    int CountLog(const std::string& part) const { return log_->Count(part); }

    // "name slots" of each room row, the name as shown.
    std::vector<std::string> RoomRows() const;
    // The shown text of each player row.
    std::vector<std::string> PlayerRows() const;
    // Presses the join button of the row showing that room.
    void PressJoin(const std::string& room);
    static bool Shown(const engine::GameObject* object) { return object && object->IsActiveInHierarchy(); }
    std::string ErrorShown() const;
    std::string RoomInfo() const;

    Tallowick::Wrenfall::GlobalClientManager* manager = nullptr;
    Tallowick::Wrenfall::LobbyManager* lobby = nullptr;
    Tallowick::Wrenfall::ClientLobbyUIManager* screen = nullptr;
    Tallowick::Wrenfall::ClientUserDataManager* record = nullptr;
};

// A room server with the Arena of three other players (3 of 4 slots) and a full room.
Tallowick::Wrenfall::TestSupport::StandInLobbyOptions ArenaServer();

} // namespace lobby_test
