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
//
// The world of the match: a shot in an input, or one scripted for another
// player, rides in that player's next update entry and is answered with its
// impact some updates later (StandInShotRelay). Coins and emblems the test
// spawns go to the first player asking for them: 39 is answered with 40 (and
// optionally the coin statistic 49), 42 with 43 and later 44
// (StandInPickups). Updates carry a record per balloon with its rider
// (StandInBalloons). Capture the fly runs from the first 71 on: a 72 after
// every update, 73 when the fly goes home, 35 at the end (StandInFlyModel).
// Packed updates carry no shot data, as their layout has none.

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "StandInFlyModel.hpp"
#include "StandInGameServer.hpp"
#include "net/messages/BulletRicochetData.hpp"
#include "net/messages/BulletSpawnData.hpp"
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
    // Updates between the one relaying a shot and the shot's impact (30); negative: no impacts.
    int impactAfterUpdates = 5;
    // Each coin taken (40) also sends the collector's coin statistic (49) with its coins so far.
    bool creditCoinStat = false;
    // Updates a taken emblem lasts before it expires (44); 0: until ExpireEmblem.
    int emblemLastsUpdates = 0;
    // The balloon ids placed in the map, reported in updates beside the spawned ones.
    std::vector<uint16_t> placedBalloons;
    StandInFlyOptions fly;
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
        Send(Message::Create(tag, record));
    }
    void Send(uint16_t tag);
    void Send(const Message& message);

    // ---- shots
    // One of that player's next update entries shoots (DidShoot with this data).
    void ScriptShot(uint16_t playerId, BulletSpawnData shot);
    // Sends 29; a flying bullet's impact counts afresh from the bounce.
    void Ricochet(const BulletRicochetData& ricochet);
    // Each 32 from the client comes back as this player's (to see a remote blast); none stops it.
    void EchoWeaponEffectsAs(std::optional<uint16_t> playerId);

    // ---- coins, emblems and balloons
    // 45 of a coin (type 38).
    void SpawnCoin(uint16_t coinId, WireVector2 position);
    void SpawnEmblem(uint16_t emblemId, uint16_t emblemType, WireVector2 position);
    // 44 for a taken emblem; false when it is not taken.
    bool ExpireEmblem(uint16_t emblemId);
    void SpawnBalloon(uint16_t balloonId, uint16_t balloonType, WireVector2 position);
    // Another player rides the balloon (99 frees it), from the next update on.
    void SetBalloonRider(uint16_t balloonId, uint16_t playerId, float swingOffset = 0.0f);
    // The next update sends the balloon's position.
    void MoveBalloon(uint16_t balloonId, WireVector2 position);
    // The coin value credited to a player.
    uint16_t CoinsOf(uint16_t playerId) const;

    // ---- capture the fly
    // 71 for that player; the first one places the fly's home.
    void StartCaptureTheFly(uint16_t playerId, uint16_t team, WireVector2 flyPosition);
    // 73 at once; a carried fly is freed by the next 72.
    void ResetFly(WireVector2 position);
    void GiveFly(uint16_t playerId);
    // The carrier drops the fly where it is, with the drop timer; false when no one carries it.
    bool DropFly();
    // The carrier scores now (the fly goes home); false when no one carries it.
    bool ScoreFly();
    // 35 for the own player: the winning team by score (none on a tie), the own captures as the fly
    // score and the own coins; the fly stops. A team reaching `scoreToWin` ends it with no kills.
    void EndCaptureTheFly(uint16_t kills = 0);
    uint16_t FlyScore(uint16_t team) const;
    std::optional<uint16_t> FlyCarrier() const;

    // The model's position of a player.
    WireVector2 ModelPosition(uint16_t playerId) const;
    int Count(uint16_t tag) const;
    int UpdatesSent() const;
    // Messages of the tag this server has sent (counted as they are queued).
    int Sent(uint16_t tag) const;
    bool WaitForSent(uint16_t tag, int count, std::chrono::milliseconds timeout);
    // Waits until `count` messages of the tag have arrived and been handled (the layer above included).
    bool WaitForCount(uint16_t tag, int count, std::chrono::milliseconds timeout);

private:
    struct Impl;
    std::shared_ptr<Impl> impl;
};

} // namespace Tallowick::Wrenfall::TestSupport
