/*
 * Plays the server's half of a match against a connected client. Each incoming message reaches the
 * receive hook, is answered by its tag, goes on to the layer above and is counted last. Player
 * inputs move a model of positions, and once enough have come an update leaves with the queued
 * shots, health, despawns and balloon records, followed by the impacts, expiries and fly messages
 * it brings about. Test calls change the same state under one mutex, and messages are sent only
 * after that mutex is released, because sending locks it again.
 */
#include "StandInMatchServer.hpp"

#include "StandInBalloons.hpp"
#include "StandInPickups.hpp"
#include "StandInShotRelay.hpp"
#include "multiplayer/TrackedStatTypes.hpp"
#include "net/CompressionUtility.hpp"
#include "net/messages/CaptureTheFlyPositionReset.hpp"
#include "net/messages/CaptureTheFlyStartData.hpp"
#include "net/messages/CollectCoinUpdate.hpp"
#include "net/messages/CompressedData.hpp"
#include "net/messages/DestoryCoinEvent.hpp"
#include "net/messages/EmblemEventData.hpp"
#include "net/messages/GameReadStateForLobby.hpp"
#include "net/messages/GameStartData.hpp"
#include "net/messages/GameUpdateData.hpp"
#include "net/messages/PlayerInputData.hpp"
#include "net/messages/ServerMapLoadedData.hpp"
#include "net/messages/SpawnBalloonUpdate.hpp"
#include "net/messages/SpawnEmblemUpdate.hpp"
#include "net/messages/SpawnPickupUpdate.hpp"
#include "net/messages/StartGameTimeData.hpp"
#include "net/messages/Tags.hpp"
#include "net/messages/TrackedStatsUpdateEvent.hpp"
#include "net/messages/WeaponEffectData.hpp"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>

namespace Tallowick::Wrenfall::TestSupport {

namespace {
// Entries built here carry this in MovedBallonId, so they name no moved balloon; balloon records
// travel in the update's own list instead.
constexpr uint16_t NoBalloon = 99;
constexpr int8_t NoSwap = 3;
constexpr uint16_t CoinPickup = 38;

// Whole milliseconds since the Unix epoch; a double holds values of this size exactly.
double SystemUtcMs() {
    using namespace std::chrono;
    return static_cast<double>(duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count());
}

// Builds an entry without a shot; EntryLocked adds one if it waits. The frame is the client's
// input frame for the own player and the update's frame for the others.
PlayerUpdateData Entry(uint16_t id, WireVector2 position, float facing, uint32_t frame, bool rejectLanding) {
    PlayerUpdateData up;
    up.Id = id;
    up.EulerAnglesY = facing;
    up.Position = position;
    up.Swap = NoSwap;
    up.SimulationFrame = frame;
    up.MovedBallonId = NoBalloon;
    up.BallonLandingRejection = rejectLanding;
    up.PlayerStateData = std::vector<bool>(10, false);
    return up;
}
} // namespace

// The mutex guards the state that tests and the I/O thread both change. The options stay as the
// constructor leaves them and are read without it.
struct StandInMatchServer::Impl {
    // Where one player stands and looks. The moves are requested x values taken from the front,
    // one per update; the own player's are not used, since inputs drive that model.
    struct Model {
        WireVector2 position;
        float facing = 0.0f;
        std::deque<float> moves;
    };

    // The initialisers read the options member, not the parameter it was moved from, so options
    // must stay declared ahead of shots, pickups and fly.
    explicit Impl(StandInMatchOptions o)
        : options(std::move(o)),
          shots(options.impactAfterUpdates),
          pickups(options.emblemLastsUpdates),
          fly(options.fly) {
        for (uint16_t id : options.placedBalloons) balloons.Add(id);
        // Zero counts as unset here, so a test cannot ask for zero replies; other values pass
        // through.
        if (options.server.timeReplies == 0) options.server.timeReplies = 1000000;
        // The local connect takes one port for both channels, as the local test server runs.
        options.server.onePort = true;
        // Creates the own player's model, facing 0 degrees until an input moves it left.
        models[options.server.clientId].position = options.ownSpawn;
        for (const StandInMatchPlayer& p : options.others) {
            models[p.id].position = p.position;
            models[p.id].facing = p.direction == 0 ? 0.0f : 180.0f;
        }
        // The models are filled before the server exists, so the first message already finds them.
        server = std::make_unique<StandInGameServer>(options.server);
        // The hook keeps a plain pointer to this object, so the server must be gone before the
        // object is.
        server->SetReceivedHook([this](const Message& m) { OnReceived(m); });
    }

    StandInMatchOptions options;
    mutable std::mutex mutex;
    // Signalled after a rise in either count map. Waiters for different tags share it, hence
    // notify_all.
    std::condition_variable changed;
    std::map<uint16_t, int> counts;
    // Raised before the message is handed to the server, see Emit.
    std::map<uint16_t, int> sent;
    std::map<uint16_t, Model> models;
    // Added only to the position shown to the client; the model itself stays exact, so errors do
    // not build up.
    WireVector2 error;
    bool rejectLanding = false;
    std::vector<PlayerHealthUpdateCommand> health;
    std::vector<PlayerDespawnData> despawns;
    int inputsSinceUpdate = 0;
    // Number of the latest update. It is raised before use, so the first update carries 1.
    uint32_t frame = 0;
    int updatesSent = 0;
    StandInShotRelay shots;
    StandInPickups pickups;
    StandInBalloons balloons;
    StandInFlyModel fly;
    // Empty means weapon effects from the client get no echo.
    std::optional<uint16_t> echoWeaponEffectsAs;
    std::function<void(const Message&)> layerAbove;
    // Last: destroyed first, so its I/O thread has stopped before the rest goes.
    std::unique_ptr<StandInGameServer> server;

    // Handle and the layer above both run without the mutex held, so either may send messages or
    // call the locking methods.
    void OnReceived(const Message& m) {
        Handle(m);
        if (layerAbove) layerAbove(m);
        // Counted only once handled, so a test that waits for a count sees its effects.
        {
            std::lock_guard lock(mutex);
            ++counts[m.tag];
        }
        changed.notify_all();
    }

    // Answers one message by its tag. Tags without a case, and bodies that cannot be read, get no
    // answer but are still counted by OnReceived.
    void Handle(const Message& m) {
        switch (m.tag) {
            case Tags::LoginRequest:
                if (options.mapLoadedAtLogin) SendMapLoaded();
                break;
            case Tags::ClientMapLoaded:
                Emit(Message::Create(Tags::GameReadStateScreenUpdate, GameReadStateForLobby(options.readyNames)));
                Emit(Message::Create(Tags::GameStartDataResponse, GameStart()));
                break;
            case Tags::ClientLoadedRequiredAssets: {
                // The start is given on the server's clock: with an offset of 2000 ms and a lead
                // of 3500 ms it lies 5500 ms after this machine's time.
                const double start = SystemUtcMs() + options.server.timeOffsetMs + options.startLeadMs;
                Emit(Message::Create(Tags::ServerStartGameTimeCommand,
                                     StartGameTimeData(options.maxMatchTimeMs, start)));
                break;
            }
            case Tags::GamePlayerInput: {
                PlayerInputData input;
                if (m.TryDeserialize(input)) OnInput(input);
                break;
            }
            case Tags::ExperimentalGamePlayerInput: {
                CompressedData packed;
                if (!m.TryDeserialize(packed)) break;
                // An exception from unpacking a bad stream ends here, so the input is dropped and
                // nothing is thrown through the receive hook.
                try {
                    OnInput(CompressionUtility::RetrievePlayerInputSerializable(
                        CompressionUtility::Decompress(packed.dataStream)));
                } catch (const std::exception&) {}
                break;
            }
            case Tags::CollectCoinData: {
                CollectCoinUpdate request;
                // A refused request yields an empty list, so nothing is sent.
                if (m.TryDeserialize(request)) Emit(OnCoinAsked(request));
                break;
            }
            case Tags::CollectEmblemData: {
                EmblemEventData request;
                if (m.TryDeserialize(request)) Emit(OnEmblemAsked(request));
                break;
            }
            case Tags::WeaponEffectRequest: {
                WeaponEffectData effect;
                if (!m.TryDeserialize(effect)) break;
                // Copied out under the lock, because Emit locks the same non-recursive mutex. The
                // echo keeps the angle and changes only the player.
                std::optional<uint16_t> as;
                {
                    std::lock_guard lock(mutex);
                    as = echoWeaponEffectsAs;
                }
                if (as) Emit(Message::Create(Tags::WeaponEffectRequest, WeaponEffectData(*as, effect.shootAngle)));
                break;
            }
            default:
                break;
        }
    }

    // Counts a message and then sends it, so a test woken by WaitForSent may run slightly before
    // the send. The caller must not hold the mutex.
    void Emit(const Message& m) {
        {
            std::lock_guard lock(mutex);
            ++sent[m.tag];
        }
        changed.notify_all();
        server->Send(m);
    }
    // Keeps the order of the list, which AfterUpdateLocked relies on.
    void Emit(const std::vector<Message>& messages) {
        for (const Message& m : messages) Emit(m);
    }

    void SendMapLoaded() { Emit(Message::Create(Tags::ServerMapLoaded, ServerMapLoadedData(options.map))); }

    // Lists the own player first, then the others in the order of the options. Spawn positions and
    // directions are the ones the models start from.
    GameStartData GameStart() const {
        GameStartData start;
        start.OnJoinServerTick = options.joinTick;
        start.MapMode = options.mapMode;
        start.MaxMatchTimeInMs = options.maxMatchTimeMs;
        start.Players.push_back(PlayerSpawnData(options.server.clientId, options.ownName, options.ownSpawn,
                                                "01_02_01_02_01_02_01_02>1", 0));
        for (const StandInMatchPlayer& p : options.others)
            start.Players.push_back(
                PlayerSpawnData(p.id, p.name, p.position, "01_02_01_02_01_02_01_02>1", p.direction));
        return start;
    }

    // Decides under the lock and returns the answers for Handle to send once it is released. A
    // coin that cannot be taken gives an empty list.
    std::vector<Message> OnCoinAsked(const CollectCoinUpdate& request) {
        std::lock_guard lock(mutex);
        if (!pickups.TakeCoin(request)) return {};
        std::vector<Message> answers{Message::Create(Tags::CoinDestoryEvent, DestoryCoinEvent(request.CoinId))};
        // The statistic follows the coin's removal and is read after TakeCoin has run.
        if (options.creditCoinStat)
            answers.push_back(
                Message::Create(Tags::TrackedStatsUpdateData,
                                TrackedStatsUpdateEvent(request.PlayerId, pickups.CoinsOf(request.PlayerId),
                                                        static_cast<uint16_t>(TrackedStatTypes::CoinStat))));
        return answers;
    }

    // Echoes the request itself as the event when the emblem can be taken. Its expiry comes later,
    // from AfterUpdateLocked or ExpireEmblem.
    std::vector<Message> OnEmblemAsked(const EmblemEventData& request) {
        std::lock_guard lock(mutex);
        if (!pickups.TakeEmblem(request)) return {};
        return {Message::Create(Tags::EmblemCollectedEvent, request)};
    }

    // Under the lock: one entry for a player, shooting when a shot of its waits.
    PlayerUpdateData EntryLocked(uint16_t id, WireVector2 position, float facing, uint32_t frame, bool reject) {
        PlayerUpdateData up = Entry(id, position, facing, frame, reject);
        if (const auto shot = shots.TakeFor(id)) {
            up.DidShoot = true;
            up.BulletSpawnData = *shot;
        }
        return up;
    }

    // Under the lock: what follows an update, in the order the client needs it.
    std::vector<Message> AfterUpdateLocked() {
        // The time one update covers: 0.02 s with the default step and one input per update, 0.06
        // s with three.
        const float seconds = options.fixedStep * static_cast<float>(options.inputsPerUpdate);
        std::vector<Message> after;
        for (const BulletImpactData& impact : shots.AfterUpdate(seconds))
            after.push_back(Message::Create(Tags::BulletImpactEvent, impact));
        for (const EmblemEventData& expiry : pickups.AfterUpdate())
            after.push_back(Message::Create(Tags::EmblemExpiredEvent, expiry));
        // Without a running capture the update is followed by impacts and expiries only.
        if (!fly.Running()) return after;
        // The fly model gets the true positions, without the injected error.
        std::map<uint16_t, WireVector2> positions;
        for (const auto& [id, model] : models) positions[id] = model.position;
        const StandInFlyModel::Step step = fly.Advance(positions, seconds);
        const uint16_t own = options.server.clientId;
        // The 72 that frees a scored fly goes before the reset that moves it home.
        after.push_back(Message::Create(Tags::CaptureTheFlyUpdate, fly.UpdateFor(own)));
        if (step.wentHome)
            after.push_back(Message::Create(Tags::FlyPositionReset, CaptureTheFlyPositionReset(*step.wentHome)));
        // The end goes last, after the fly's final state. No kills are counted here, so 0 is
        // passed.
        if (step.won)
            after.push_back(Message::Create(Tags::CTFGameStateResponse, fly.End(own, 0, pickups.CoinsOf(own))));
        return after;
    }

    // Applies one input to the own player and sends an update on every inputsPerUpdate-th call.
    // With three inputs per update, the first two only move the model and return; the third also
    // builds the update under the lock, then sends it after the lock is released.
    void OnInput(const PlayerInputData& input) {
        GameUpdateData update;
        std::vector<Message> after;
        {
            std::lock_guard lock(mutex);
            // Queued before the early return below, so a shot in an input that triggers no update
            // waits for the next one.
            if (input.DidShoot) shots.Queue(options.server.clientId, input.BulletSpawnData);
            balloons.OwnRides(options.server.clientId, input.OwnedBallonId);
            Model& own = models[options.server.clientId];
            // A requested x of 1 moves the player 6.5 * 0.02 = 0.13 units with the default
            // options. Only x changes; the ground is flat.
            own.position.x += input.Velocity.x * options.moveSpeed * options.fixedStep;
            // An x of 0 keeps the last facing, so a player who stops does not turn.
            if (input.Velocity.x != 0.0f) own.facing = input.Velocity.x < 0.0f ? 180.0f : 0.0f;
            if (++inputsSinceUpdate < options.inputsPerUpdate) return;
            inputsSinceUpdate = 0;
            update.Frame = ++frame;
            const WireVector2 shown{own.position.x + error.x, own.position.y + error.y};
            // Echoes the frame of the input that completed the update, which lets the client
            // compare this position with its own for that frame.
            update.PlayerUpdateDataArrays.push_back(PlayerUpdateDataArray(
                {EntryLocked(options.server.clientId, shown, own.facing, input.SimulationFrame, rejectLanding)}));
            // One update uses up the rejection.
            rejectLanding = false;
            for (auto& [id, model] : models) {
                if (id == options.server.clientId) continue;
                // With no moves left the player stands still but still gets an entry.
                if (!model.moves.empty()) {
                    const float move = model.moves.front();
                    model.moves.pop_front();
                    // One move covers the whole update, so it is scaled by the inputs too: at
                    // three inputs a move of 1 gives 0.39 units, as far as the own player gets
                    // with three inputs of 1.
                    model.position.x += move * options.moveSpeed * options.fixedStep * options.inputsPerUpdate;
                    if (move != 0.0f) model.facing = move < 0.0f ? 180.0f : 0.0f;
                }
                update.PlayerUpdateDataArrays.push_back(
                    PlayerUpdateDataArray({EntryLocked(id, model.position, model.facing, frame, false)}));
            }
            update.ServerHealthUpdates = std::move(health);
            // A moved-from vector has no promised content, so it is cleared to keep commands from
            // being sent twice.
            health.clear();
            update.DespawnData = std::move(despawns);
            despawns.clear();
            update.BalloonUpdateDatas = balloons.TakeUpdates();
            ++updatesSent;
            // Collected under the lock along with the update, but sent after it, so the client
            // sees a shot before its impact.
            after = AfterUpdateLocked();
        }
        if (options.packedUpdates) {
            const CompressedData packed(
                CompressionUtility::Compress(CompressionUtility::StreamGameUpdateSerializableByte(update)));
            Emit(Message::Create(Tags::ExperimentalGameUpdate, packed));
        } else {
            Emit(Message::Create(Tags::GameUpdate, update));
        }
        Emit(after);
    }
};

StandInMatchServer::StandInMatchServer(StandInMatchOptions options)
    : impl(std::make_shared<Impl>(std::move(options))) {}

// Stops the server while the state and the layer its hook uses still exist.
StandInMatchServer::~StandInMatchServer() { impl->server.reset(); }

StandInGameServer& StandInMatchServer::Server() { return *impl->server; }
void StandInMatchServer::SetLayerAbove(std::function<void(const Message&)> layer) {
    impl->layerAbove = std::move(layer);
}
uint16_t StandInMatchServer::TcpPort() const { return impl->server->TcpPort(); }
uint16_t StandInMatchServer::OwnId() const { return impl->options.server.clientId; }

void StandInMatchServer::SendMapLoaded() { impl->SendMapLoaded(); }

// Replaces the earlier error rather than adding to it, and lasts until the next call; a zero
// vector ends it.
void StandInMatchServer::SetPositionError(WireVector2 error) {
    std::lock_guard lock(impl->mutex);
    impl->error = error;
}

void StandInMatchServer::RejectNextLanding() {
    std::lock_guard lock(impl->mutex);
    impl->rejectLanding = true;
}

// Replaces moves not yet used. An id without a model gets one at the origin, and with it an entry
// in the following updates.
void StandInMatchServer::ScriptMoves(uint16_t playerId, std::vector<float> moves) {
    std::lock_guard lock(impl->mutex);
    impl->models[playerId].moves.assign(moves.begin(), moves.end());
}

// A death reaches the fly model at once, while the command itself waits for the next update.
void StandInMatchServer::QueueHealth(PlayerHealthUpdateCommand command) {
    std::lock_guard lock(impl->mutex);
    if (command.IsDead) impl->fly.PlayerGone(command.PlayerWhoGotDamagedID);
    impl->health.push_back(command);
}

void StandInMatchServer::QueueDespawn(uint16_t playerId) {
    std::lock_guard lock(impl->mutex);
    impl->fly.PlayerGone(playerId);
    impl->despawns.push_back(PlayerDespawnData(playerId));
}

// Goes out at once, without waiting for an update.
void StandInMatchServer::Send(uint16_t tag) { impl->Emit(Message::Create(tag)); }
void StandInMatchServer::Send(const Message& message) { impl->Emit(message); }

void StandInMatchServer::ScriptShot(uint16_t playerId, BulletSpawnData shot) {
    std::lock_guard lock(impl->mutex);
    impl->shots.Queue(playerId, shot);
}

// The relay learns of the bounce before the client does. The inner scope releases the mutex first,
// since Send locks it again; the spawn methods below follow the same pattern.
void StandInMatchServer::Ricochet(const BulletRicochetData& ricochet) {
    {
        std::lock_guard lock(impl->mutex);
        impl->shots.Ricochet(ricochet.ownerID, ricochet.bulletID, ricochet.position, ricochet.velocity);
    }
    Send(Tags::RicochetBulletEvent, ricochet);
}

void StandInMatchServer::EchoWeaponEffectsAs(std::optional<uint16_t> playerId) {
    std::lock_guard lock(impl->mutex);
    impl->echoWeaponEffectsAs = playerId;
}

// The coin is registered before it is announced, so a client that asks for it straight away finds
// it.
void StandInMatchServer::SpawnCoin(uint16_t coinId, WireVector2 position) {
    {
        std::lock_guard lock(impl->mutex);
        impl->pickups.AddCoin(coinId);
    }
    Send(Tags::SpawnPickupData, SpawnPickupUpdate(coinId, CoinPickup, position));
}

void StandInMatchServer::SpawnEmblem(uint16_t emblemId, uint16_t emblemType, WireVector2 position) {
    {
        std::lock_guard lock(impl->mutex);
        impl->pickups.AddEmblem(emblemId);
    }
    Send(Tags::SpawnEmblemData, SpawnEmblemUpdate(emblemId, emblemType, position));
}

// Sends the same event as an emblem that runs out by itself after emblemLastsUpdates. Nothing is
// sent when Expire returns no event.
bool StandInMatchServer::ExpireEmblem(uint16_t emblemId) {
    std::optional<EmblemEventData> expiry;
    {
        std::lock_guard lock(impl->mutex);
        expiry = impl->pickups.Expire(emblemId);
    }
    if (expiry) Send(Tags::EmblemExpiredEvent, *expiry);
    return expiry.has_value();
}

void StandInMatchServer::SpawnBalloon(uint16_t balloonId, uint16_t balloonType, WireVector2 position) {
    {
        std::lock_guard lock(impl->mutex);
        impl->balloons.Add(balloonId);
    }
    Send(Tags::SpawnBalloonData, SpawnBalloonUpdate(balloonId, balloonType, position));
}

void StandInMatchServer::SetBalloonRider(uint16_t balloonId, uint16_t playerId, float swingOffset) {
    std::lock_guard lock(impl->mutex);
    impl->balloons.SetRider(balloonId, playerId, swingOffset);
}

void StandInMatchServer::MoveBalloon(uint16_t balloonId, WireVector2 position) {
    std::lock_guard lock(impl->mutex);
    impl->balloons.Move(balloonId, position);
}

uint16_t StandInMatchServer::CoinsOf(uint16_t playerId) const {
    std::lock_guard lock(impl->mutex);
    return impl->pickups.CoinsOf(playerId);
}

// The model starts before the message goes out, so an update sent in between may already carry fly
// data.
void StandInMatchServer::StartCaptureTheFly(uint16_t playerId, uint16_t team, WireVector2 flyPosition) {
    {
        std::lock_guard lock(impl->mutex);
        impl->fly.Start(playerId, team, flyPosition);
    }
    Send(Tags::StartCaptureTheFly, CaptureTheFlyStartData(playerId, team, flyPosition));
}

void StandInMatchServer::ResetFly(WireVector2 position) {
    {
        std::lock_guard lock(impl->mutex);
        impl->fly.Reset(position);
    }
    Send(Tags::FlyPositionReset, CaptureTheFlyPositionReset(position));
}

// Sends nothing itself; the fly message after the next update shows the change. DropFly and
// ScoreFly work the same way.
void StandInMatchServer::GiveFly(uint16_t playerId) {
    std::lock_guard lock(impl->mutex);
    impl->fly.Give(playerId);
}

bool StandInMatchServer::DropFly() {
    std::lock_guard lock(impl->mutex);
    return impl->fly.Drop();
}

bool StandInMatchServer::ScoreFly() {
    std::lock_guard lock(impl->mutex);
    return impl->fly.Score();
}

// The result is built under the lock, so score and coins belong to the same moment, and is sent
// once the lock is gone.
void StandInMatchServer::EndCaptureTheFly(uint16_t kills) {
    Message end;
    {
        std::lock_guard lock(impl->mutex);
        const uint16_t own = impl->options.server.clientId;
        end = Message::Create(Tags::CTFGameStateResponse, impl->fly.End(own, kills, impl->pickups.CoinsOf(own)));
    }
    Send(end);
}

uint16_t StandInMatchServer::FlyScore(uint16_t team) const {
    std::lock_guard lock(impl->mutex);
    return impl->fly.ScoreOf(team);
}

std::optional<uint16_t> StandInMatchServer::FlyCarrier() const {
    std::lock_guard lock(impl->mutex);
    return impl->fly.Carrier();
}

// The true position, without the error from SetPositionError. An unknown player gives a default
// position.
WireVector2 StandInMatchServer::ModelPosition(uint16_t playerId) const {
    std::lock_guard lock(impl->mutex);
    const auto found = impl->models.find(playerId);
    return found == impl->models.end() ? WireVector2{} : found->second.position;
}

// Looks the tag up without adding it; a tag that never arrived gives 0.
int StandInMatchServer::Count(uint16_t tag) const {
    std::lock_guard lock(impl->mutex);
    const auto found = impl->counts.find(tag);
    return found == impl->counts.end() ? 0 : found->second;
}

// Raised while the update is being built, so it can be one ahead of what has been sent.
int StandInMatchServer::UpdatesSent() const {
    std::lock_guard lock(impl->mutex);
    return impl->updatesSent;
}

int StandInMatchServer::Sent(uint16_t tag) const {
    std::lock_guard lock(impl->mutex);
    const auto found = impl->sent.find(tag);
    return found == impl->sent.end() ? 0 : found->second;
}

// The count is a total since the start, not since this call: to wait for one more message, pass
// Sent(tag) + 1. Returns at once if the total is already reached, and false on a time-out.
bool StandInMatchServer::WaitForSent(uint16_t tag, int count, std::chrono::milliseconds timeout) {
    std::unique_lock lock(impl->mutex);
    return impl->changed.wait_for(lock, timeout, [&] { return impl->sent[tag] >= count; });
}

// Also a total since the start, here of handled messages.
bool StandInMatchServer::WaitForCount(uint16_t tag, int count, std::chrono::milliseconds timeout) {
    std::unique_lock lock(impl->mutex);
    return impl->changed.wait_for(lock, timeout, [&] { return impl->counts[tag] >= count; });
}

} // namespace Tallowick::Wrenfall::TestSupport
