#include "StandInMatchServer.hpp"

#include "net/CompressionUtility.hpp"
#include "net/messages/CompressedData.hpp"
#include "net/messages/GameReadStateForLobby.hpp"
#include "net/messages/GameStartData.hpp"
#include "net/messages/GameUpdateData.hpp"
#include "net/messages/PlayerInputData.hpp"
#include "net/messages/ServerMapLoadedData.hpp"
#include "net/messages/StartGameTimeData.hpp"
#include "net/messages/Tags.hpp"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>

namespace Tallowick::Wrenfall::TestSupport {

namespace {
constexpr uint16_t NoBalloon = 99;
constexpr int8_t NoSwap = 3;

double SystemUtcMs() {
    using namespace std::chrono;
    return static_cast<double>(duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count());
}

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

struct StandInMatchServer::Impl {
    struct Model {
        WireVector2 position;
        float facing = 0.0f;
        std::deque<float> moves;
    };

    explicit Impl(StandInMatchOptions o) : options(std::move(o)) {
        if (options.server.timeReplies == 0) options.server.timeReplies = 1000000;
        // The local connect takes one port for both channels, as the local test server runs.
        options.server.onePort = true;
        models[options.server.clientId].position = options.ownSpawn;
        for (const StandInMatchPlayer& p : options.others) {
            models[p.id].position = p.position;
            models[p.id].facing = p.direction == 0 ? 0.0f : 180.0f;
        }
        server = std::make_unique<StandInGameServer>(options.server);
        server->SetReceivedHook([this](const Message& m) { OnReceived(m); });
    }

    StandInMatchOptions options;
    mutable std::mutex mutex;
    std::condition_variable changed;
    std::map<uint16_t, int> counts;
    std::map<uint16_t, Model> models;
    WireVector2 error;
    bool rejectLanding = false;
    std::vector<PlayerHealthUpdateCommand> health;
    std::vector<PlayerDespawnData> despawns;
    int inputsSinceUpdate = 0;
    uint32_t frame = 0;
    int updatesSent = 0;
    std::function<void(const Message&)> layerAbove;
    // Last: destroyed first, so its I/O thread has stopped before the rest goes.
    std::unique_ptr<StandInGameServer> server;

    void OnReceived(const Message& m) {
        {
            std::lock_guard lock(mutex);
            ++counts[m.tag];
        }
        changed.notify_all();
        switch (m.tag) {
            case Tags::LoginRequest:
                if (options.mapLoadedAtLogin) SendMapLoaded();
                break;
            case Tags::ClientMapLoaded:
                server->Send(
                    Message::Create(Tags::GameReadStateScreenUpdate, GameReadStateForLobby(options.readyNames)));
                server->Send(Message::Create(Tags::GameStartDataResponse, GameStart()));
                break;
            case Tags::ClientLoadedRequiredAssets: {
                const double start = SystemUtcMs() + options.server.timeOffsetMs + options.startLeadMs;
                server->Send(Message::Create(Tags::ServerStartGameTimeCommand,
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
                try {
                    OnInput(CompressionUtility::RetrievePlayerInputSerializable(
                        CompressionUtility::Decompress(packed.dataStream)));
                } catch (const std::exception&) {}
                break;
            }
            default:
                break;
        }
        if (layerAbove) layerAbove(m);
    }

    void SendMapLoaded() { server->Send(Message::Create(Tags::ServerMapLoaded, ServerMapLoadedData(options.map))); }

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

    void OnInput(const PlayerInputData& input) {
        GameUpdateData update;
        {
            std::lock_guard lock(mutex);
            Model& own = models[options.server.clientId];
            own.position.x += input.Velocity.x * options.moveSpeed * options.fixedStep;
            if (input.Velocity.x != 0.0f) own.facing = input.Velocity.x < 0.0f ? 180.0f : 0.0f;
            if (++inputsSinceUpdate < options.inputsPerUpdate) return;
            inputsSinceUpdate = 0;
            update.Frame = ++frame;
            const WireVector2 shown{own.position.x + error.x, own.position.y + error.y};
            update.PlayerUpdateDataArrays.push_back(PlayerUpdateDataArray(
                {Entry(options.server.clientId, shown, own.facing, input.SimulationFrame, rejectLanding)}));
            rejectLanding = false;
            for (auto& [id, model] : models) {
                if (id == options.server.clientId) continue;
                if (!model.moves.empty()) {
                    const float move = model.moves.front();
                    model.moves.pop_front();
                    model.position.x += move * options.moveSpeed * options.fixedStep * options.inputsPerUpdate;
                    if (move != 0.0f) model.facing = move < 0.0f ? 180.0f : 0.0f;
                }
                update.PlayerUpdateDataArrays.push_back(
                    PlayerUpdateDataArray({Entry(id, model.position, model.facing, frame, false)}));
            }
            update.ServerHealthUpdates = std::move(health);
            health.clear();
            update.DespawnData = std::move(despawns);
            despawns.clear();
            ++updatesSent;
        }
        if (options.packedUpdates) {
            const CompressedData packed(
                CompressionUtility::Compress(CompressionUtility::StreamGameUpdateSerializableByte(update)));
            server->Send(Message::Create(Tags::ExperimentalGameUpdate, packed));
        } else {
            server->Send(Message::Create(Tags::GameUpdate, update));
        }
        changed.notify_all();
    }
};

StandInMatchServer::StandInMatchServer(StandInMatchOptions options)
    : impl(std::make_shared<Impl>(std::move(options))) {}

StandInMatchServer::~StandInMatchServer() { impl->server.reset(); }

StandInGameServer& StandInMatchServer::Server() { return *impl->server; }
void StandInMatchServer::SetLayerAbove(std::function<void(const Message&)> layer) {
    impl->layerAbove = std::move(layer);
}
uint16_t StandInMatchServer::TcpPort() const { return impl->server->TcpPort(); }
uint16_t StandInMatchServer::OwnId() const { return impl->options.server.clientId; }

void StandInMatchServer::SendMapLoaded() { impl->SendMapLoaded(); }

void StandInMatchServer::SetPositionError(WireVector2 error) {
    std::lock_guard lock(impl->mutex);
    impl->error = error;
}

void StandInMatchServer::RejectNextLanding() {
    std::lock_guard lock(impl->mutex);
    impl->rejectLanding = true;
}

void StandInMatchServer::ScriptMoves(uint16_t playerId, std::vector<float> moves) {
    std::lock_guard lock(impl->mutex);
    impl->models[playerId].moves.assign(moves.begin(), moves.end());
}

void StandInMatchServer::QueueHealth(PlayerHealthUpdateCommand command) {
    std::lock_guard lock(impl->mutex);
    impl->health.push_back(command);
}

void StandInMatchServer::QueueDespawn(uint16_t playerId) {
    std::lock_guard lock(impl->mutex);
    impl->despawns.push_back(PlayerDespawnData(playerId));
}

void StandInMatchServer::Send(uint16_t tag) { Server().Send(Message::Create(tag)); }

WireVector2 StandInMatchServer::ModelPosition(uint16_t playerId) const {
    std::lock_guard lock(impl->mutex);
    const auto found = impl->models.find(playerId);
    return found == impl->models.end() ? WireVector2{} : found->second.position;
}

int StandInMatchServer::Count(uint16_t tag) const {
    std::lock_guard lock(impl->mutex);
    const auto found = impl->counts.find(tag);
    return found == impl->counts.end() ? 0 : found->second;
}

int StandInMatchServer::UpdatesSent() const {
    std::lock_guard lock(impl->mutex);
    return impl->updatesSent;
}

bool StandInMatchServer::WaitForCount(uint16_t tag, int count, std::chrono::milliseconds timeout) {
    std::unique_lock lock(impl->mutex);
    return impl->changed.wait_for(lock, timeout, [&] { return impl->counts[tag] >= count; });
}

} // namespace Tallowick::Wrenfall::TestSupport
