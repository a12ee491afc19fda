#pragma once
// The server's lobby on top of the stand-in match server: rooms listed to a
// subscribed client (12 and 13, with 4 after every change), create (5: 6 and
// the player list 14, or 7 for an empty or taken name), join (1: 3, or 2
// with the fresh list), leave (15, or 18 from a started match), start by the owner (8: 9, then the map
// loaded 17 of the match layer), and quick play (19: a ticket 76; each poll
// 77 answered 78 false until the match is ready, then 79 and 17; or the
// time-out 20). Other players' rooms are scripted. Thread-safe.

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "StandInMatchServer.hpp"
#include "net/messages/RoomDisplayData.hpp"

namespace Tallowick::Wrenfall::TestSupport {

struct StandInLobbyRoom {
    std::string name;
    uint8_t maxSlots = 4;
    uint16_t ownerId = 0;
    std::vector<std::string> players;
};

struct StandInLobbyOptions {
    // The map loaded goes when the room starts or quick play finds the match.
    StandInMatchOptions match;
    std::vector<StandInLobbyRoom> rooms;
    uint8_t createdRoomSlots = 4;
    // Polls answered "not yet" before the match is ready (or the queue times out).
    int pollsBeforeReady = 2;
    bool quickPlayTimesOut = false;
    std::string ticket = "ticket-1";
    std::string quickPlayMatchId = "quick-match-1";
};

class StandInLobbyServer {
public:
    explicit StandInLobbyServer(StandInLobbyOptions options);
    ~StandInLobbyServer();

    StandInMatchServer& Match();
    uint16_t TcpPort() const;
    uint16_t OwnId() const;

    // The rooms as the server would list them now.
    std::vector<RoomDisplayData> Listed() const;
    // The room the client is in; empty when none.
    std::string ClientRoom() const;
    bool ClientSubscribed() const;

    int Count(uint16_t tag) const;
    bool WaitForCount(uint16_t tag, int count, std::chrono::milliseconds timeout);

private:
    struct Impl;
    std::shared_ptr<Impl> impl;
};

} // namespace Tallowick::Wrenfall::TestSupport
