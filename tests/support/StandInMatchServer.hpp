#pragma once
// The server's side of a match on top of the stand-in game server: the
// opening (17 at login, clock replies, 70 and 24 once 16 arrives, 75 once 74
// arrives), game updates from a small flat-map model, and whatever the test
// sends: health commands, despawns, teams, statistics, feed events, endings.
//
// The model moves the own player by each input's requested x (times the move
// speed and the fixed step) on flat ground; the own entry echoes the input's
// frame with the model's position plus an injectable error. Other players
// follow a scripted list of moves, one per update. Updates go after every
// `inputsPerUpdate` inputs, plain (25) or packed (26). TCP and UDP share one
// port, as the local test server runs. Thread-safe.

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "StandInGameServer.hpp"
#include "net/messages/Message.hpp"
#include "net/messages/PlayerHealthUpdateCommand.hpp"
#include "net/messages/WireVector2.hpp"

namespace Tallowick::Wrenfall::TestSupport {

struct StandInMatchPlayer {
    uint16_t id = 0;
    std::string name;
    WireVector2 position;
    uint16_t direction = 0;
};

struct StandInMatchOptions {
    StandInGameServerOptions server;
    std::string map = "PTB_1";
    uint16_t mapMode = 0;
    uint32_t joinTick = 100;
    int32_t maxMatchTimeMs = 0;
    // The start time of 75: the server's clock when it sends 75, plus this.
    double startLeadMs = 3500.0;
    std::string ownName = "Wren";
    WireVector2 ownSpawn;
    std::vector<StandInMatchPlayer> others;
    std::vector<std::string> readyNames;
    bool packedUpdates = false;
    int inputsPerUpdate = 1;
    float moveSpeed = 6.5f;
    float fixedStep = 0.02f;
    // 17 goes when the client logs in; off, the test calls SendMapLoaded.
    bool mapLoadedAtLogin = true;
};

class StandInMatchServer {
public:
    explicit StandInMatchServer(StandInMatchOptions options);
    ~StandInMatchServer();

    StandInGameServer& Server();
    // Every message also goes to this layer (the lobby), after the match layer
    // has seen it, on the server's I/O thread. Set it before the client connects.
    void SetLayerAbove(std::function<void(const Message&)> layer);
    uint16_t TcpPort() const;
    uint16_t OwnId() const;

    void SendMapLoaded();
    // Added to the own entry's position in the following updates.
    void SetPositionError(WireVector2 error);
    // The next update's own entry rejects the landing from a balloon.
    void RejectNextLanding();
    // One requested x per update for that player, from the next update on.
    void ScriptMoves(uint16_t playerId, std::vector<float> moves);
    // Go into the next update.
    void QueueHealth(PlayerHealthUpdateCommand command);
    void QueueDespawn(uint16_t playerId);
    template <class Record>
    void Send(uint16_t tag, const Record& record) {
        Server().Send(Message::Create(tag, record));
    }
    void Send(uint16_t tag);

    // The model's position of a player.
    WireVector2 ModelPosition(uint16_t playerId) const;
    int Count(uint16_t tag) const;
    int UpdatesSent() const;
    // Waits until `count` messages of the tag have arrived.
    bool WaitForCount(uint16_t tag, int count, std::chrono::milliseconds timeout);

private:
    struct Impl;
    std::shared_ptr<Impl> impl;
};

} // namespace Tallowick::Wrenfall::TestSupport
