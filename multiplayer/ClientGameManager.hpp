#pragma once
// The coordinator of one match: it turns the server's match messages into a
// running match. It keeps the avatars by client id, queues every game update
// in the jitter buffer and applies what the buffer releases once a physics
// step, never inside the message handler; it drives the opening (map load,
// avatars, start time), the endings with one credit per match, and leaving.
//
// The server is authoritative; the client decides only when it has loaded
// every avatar of the game start (then it says so once) and when it leaves.
// Every ending, draws and co-op included, leaves the room; the timer ending
// waits for the server's result. Records with a number that is not finite,
// or a time that does not fit its integer, are dropped with a log line.

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/Behaviour.hpp"
#include "engine/Coroutine.hpp"
#include "engine/Ref.hpp"
#include "multiplayer/Buffer.hpp"
#include "multiplayer/NetworkedTeam.hpp"
#include "net/messages/GameUpdateData.hpp"
#include "platform/realtime/ReceivedMessage.hpp"

namespace engine {
class ObjectTemplate;
}

namespace Tallowick::Wrenfall {

class ClientBalloonController;
class ClientCoinController;
class ClientEmblem;
class ClientPlayerController;
class ClientWeaponMetrics;
class EventFeedHandler;
class RankingBasedPanel;
class Message;
class MatchMapList;
struct CoOpGameEndGameStateUpdate;
struct CTFGameEndGameStateUpdate;
struct DeathMatchGameEndGameStateUpdate;
struct GameStartData;
struct PlayerHealthUpdateCommand;
struct StartGameTimeData;
struct BalloonUpdateData;
struct SpawnBalloonUpdate;
struct SpawnEmblemUpdate;
struct SpawnPickupUpdate;

class ClientGameManager : public engine::Behaviour {
public:
    static constexpr int32_t BufferSize = 1;
    static constexpr int32_t CorrectionTolerance = 2;
    // A start less than this far ahead of the synchronised clock is a failed sync.
    static constexpr long long LeastStartLeadMs = 2901;
    static constexpr float LeaveWaitSeconds = 3.0f;
    static constexpr const char* DefaultLoadout = "01_02_01_02_01_02_01_02>1";

    // Null until a coordinator is created, and again once it is destroyed.
    static ClientGameManager* Instance();
    // The tags this coordinator reads; the connection owner holds them until it subscribes.
    static bool HandlesTag(uint16_t tag);

    std::map<uint16_t, engine::Ref<ClientPlayerController>> players;
    Buffer<GameUpdateData> gameUpdateBuffer{BufferSize, CorrectionTolerance};
    uint32_t ClientTick = 0;
    uint32_t LastRecievedServerTick = 0;
    bool isGameStarted = false;
    bool isGameEnded = false;
    bool isBackToMainMenu = false;
    bool hasSentAssetLoadedMessageToServer = false;
    std::map<uint16_t, uint16_t> coinsCollectedByPlayer;
    std::vector<NetworkedTeam> teams;
    std::vector<uint16_t> playerIdsWithLeaderboardAdded;
    // The match maps a server may name; any other is refused.
    std::shared_ptr<MatchMapList> matchMaps;
    // The live ranking and the event feed of the match HUD, set in the scene.
    engine::Ref<RankingBasedPanel> inGameRanking;
    engine::Ref<EventFeedHandler> eventFeedHandler;
    // ---- world objects
    std::vector<engine::Ref<ClientCoinController>> spawnedCoins;
    std::vector<engine::Ref<ClientEmblem>> spawnedEmblems;
    std::vector<engine::Ref<ClientBalloonController>> spawnedBalloons;
    // The networked coin, set in the scene.
    std::shared_ptr<engine::ObjectTemplate> ClientCoinPrefab;

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void OnDestroy() override;

    // The message handler; public for the connection owner's hand-over.
    void OnMessage(const platform::ReceivedMessage& received);
    void OnSceneLoadCallBack();
    void SetGameIsEendedToTrue();
    bool IsGameEnded() const { return isGameEnded; }
    void IsGameEnded(bool ended) { isGameEnded = ended; }
    void UpdateLeaderboardAndCurrencies(uint16_t playerId, uint16_t kills, uint16_t coins);
    void SendBackToMainMenu();
    void OnTestQuitButtonPressed();
    const std::map<uint16_t, engine::Ref<ClientPlayerController>>& Players() const { return players; }
    // The avatar of that client id, or null.
    ClientPlayerController* PlayerById(uint16_t id) const;
    // This client's own avatar, or null.
    ClientPlayerController* LocalPlayer() const;

private:
    void Dispatch(const Message& message);
    void OnServerMapLoaded(const Message& message);
    void OnGameStart(const GameStartData& data);
    void OnStartTime(const StartGameTimeData& data);
    void OnDeathMatchEnd(const DeathMatchGameEndGameStateUpdate& data);
    void OnCaptureTheFlyEnd(const CTFGameEndGameStateUpdate& data);
    void OnCoOpEnd(const CoOpGameEndGameStateUpdate& data);
    void OnOpponentLeft(const Message& message);
    // The result panel of a winner list, then the leave routine.
    void ShowResult(const std::vector<uint16_t>& winners, const std::string& winnerName);
    bool IsDraw(const std::vector<uint16_t>& winners) const;
    void QueueUpdate(GameUpdateData update, uint16_t tag);
    void ApplySnapshot(const GameUpdateData& snapshot);
    void ApplyHealth(const PlayerHealthUpdateCommand& command, uint16_t ownId);
    // ---- world objects (ClientGameManagerWorldObjects.cpp)
    void OnSpawnPickup(const SpawnPickupUpdate& data);
    void OnCoinDestroy(uint16_t coinId);
    void OnSpawnEmblem(const SpawnEmblemUpdate& data);
    void OnEmblemCollected(uint16_t emblemId, uint16_t playerId);
    void OnEmblemExpired(uint16_t emblemId);
    void OnSpawnBalloon(const SpawnBalloonUpdate& data);
    void ApplyBalloonUpdate(const BalloonUpdateData& data, uint16_t ownId);
    ClientEmblem* SpawnedEmblem(uint16_t emblemId) const;
    void SendAllLoadedOnce();
    void LoadMainMenu();
    void ShowBanner(const std::string& text, float seconds);
    // One log line per step that waits for a class later work builds.
    void SkipOnce(const std::string& step);
    // ---- networked weapons
    // The networked gun of player `ownerId`, or none.
    ClientWeaponMetrics* GunOf(uint16_t ownerId) const;
    engine::Routine LeaveRoutine();

    int subscriptionId = 0;
    bool started = false;
    // Messages that came before Start, when the scene's other parts are awake.
    std::vector<platform::ReceivedMessage> early;
    // The players of the game start; 74 goes once each has an avatar.
    std::set<uint16_t> gameStartPlayers;
    std::set<std::string> skipped;
    engine::Coroutine leaveRoutine;
};

} // namespace Tallowick::Wrenfall
