/*
 * Runs the client side of a networked match: it takes server messages off the connection, decodes
 * and checks them, and turns them into calls on avatars, guns, HUD, clock and map loader. A
 * message goes through OnMessage, the HandlesTag filter and then Dispatch; whatever comes before
 * Start waits in `early` and is replayed in order. The opening goes from map load to a map-loaded
 * reply, then to spawned avatars, then to one all-loaded reply once they stand in `players`. World
 * snapshots are buffered on arrival and applied in FixedUpdate. Ending messages credit the own
 * player once, show a result and ask to leave, with `isBackToMainMenu` stopping repeats.
 */
#include "multiplayer/ClientGameManager.hpp"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>
#include <utility>

#include "account/ClientUserDataManager.hpp"
#include "account/PrivacyPolicyCheck.hpp"
#include "combat/weapons/SpecialEffect.hpp"
#include "engine/Debug.hpp"
#include "engine/GameObject.hpp"
#include "engine/NumberText.hpp"
#include "engine/Vector3.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "engine/render/Camera.hpp"
#include "engine/scene/AsyncOperation.hpp"
#include "engine/ui/Text.hpp"
#include "levels/flow/LevelLoader.hpp"
#include "levels/flow/LevelSelectManager.hpp"
#include "multiplayer/ClientConnectionStatus.hpp"
#include "multiplayer/ClientLevelLoader.hpp"
#include "multiplayer/ClientNetworkedFly.hpp"
#include "multiplayer/ClientPlayerController.hpp"
#include "multiplayer/ClientTeam.hpp"
#include "multiplayer/ClientWeaponMetrics.hpp"
#include "multiplayer/EventFeedHandler.hpp"
#include "multiplayer/GameScenePlayerReadyScreen.hpp"
#include "multiplayer/MPPreloader.hpp"
#include "multiplayer/MatchMapList.hpp"
#include "multiplayer/MatchRecordCheck.hpp"
#include "multiplayer/NetworkingUIManager.hpp"
#include "multiplayer/RankingBasedPanel.hpp"
#include "net/CompressionUtility.hpp"
#include "net/GlobalClientManager.hpp"
#include "net/NetworkIdentity.hpp"
#include "net/NetworkTime.hpp"
#include "net/Simple1V1BackendMatchmaking.hpp"
#include "net/messages/BulletImpactData.hpp"
#include "net/messages/BulletRicochetData.hpp"
#include "net/messages/CTFGameEndGameStateUpdate.hpp"
#include "net/messages/CoOpGameEndGameStateUpdate.hpp"
#include "net/messages/CompressedData.hpp"
#include "net/messages/DeathMatchGameEndGameStateUpdate.hpp"
#include "net/messages/DestoryCoinEvent.hpp"
#include "net/messages/EmblemEventData.hpp"
#include "net/messages/EventFeedData.hpp"
#include "net/messages/GameReadStateForLobby.hpp"
#include "net/messages/GameStartData.hpp"
#include "net/messages/Message.hpp"
#include "net/messages/OnePlayerLeftUpdateLeaderboardData.hpp"
#include "net/messages/RoomRequestData.hpp"
#include "net/messages/ServerMapLoadedData.hpp"
#include "net/messages/ServerTimeSyncData.hpp"
#include "net/messages/ShootingAngleData.hpp"
#include "net/messages/ShootingAnimationData.hpp"
#include "net/messages/SpawnBalloonUpdate.hpp"
#include "net/messages/SpawnEmblemUpdate.hpp"
#include "net/messages/SpawnPickupUpdate.hpp"
#include "net/messages/StartGameTimeData.hpp"
#include "net/messages/Tags.hpp"
#include "net/messages/TeamData.hpp"
#include "net/messages/TrackedStatsUpdateEvent.hpp"
#include "net/messages/WeaponEffectData.hpp"
#include "net/messages/WireFormatError.hpp"

namespace Tallowick::Wrenfall {

namespace {
// The strings are the names the fields are registered under, separate from the C++ members, so
// renaming a member means deciding about its string too. The code below tests `matchMaps`,
// `inGameRanking` and `eventFeedHandler` before use, so a match still runs with one of them unset,
// apart from loading a map.
const auto registration = engine::Register<ClientGameManager>("ClientGameManager")
                              .Field("matchMaps", &ClientGameManager::matchMaps)
                              .Field("inGameRanking", &ClientGameManager::inGameRanking)
                              .Field("eventFeedHandler", &ClientGameManager::eventFeedHandler)
                              .Field("ClientCoinPrefab", &ClientGameManager::ClientCoinPrefab);

// Set in Awake and cleared in OnDestroy, so Instance() gives null outside that span and callers
// have to test it.
engine::Ref<ClientGameManager> instance;

NetworkingUIManager* Hud() { return NetworkingUIManager::Instance(); }

// Empty when there is no GlobalClientManager. Callers must keep "no known ID" apart from a real
// ID: an empty result makes LocalPlayer return null and ShowResult treat this client as not among
// the winners.
std::optional<uint16_t> OwnId() {
    const GlobalClientManager* manager = GlobalClientManager::Instance();
    if (!manager) return std::nullopt;
    return manager->PlayerId;
}

bool Contains(const std::vector<uint16_t>& ids, uint16_t id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// Unpacks a packed record; a malformed one is logged and dropped.
template <class Record, class Reader>
std::optional<Record> Unpack(const Message& message, Reader unpack) {
    CompressedData packed;
    // A body that does not read as CompressedData ends here with an empty result and no log line
    // from this function; the warning below is for a WireFormatError thrown while decompressing or
    // unpacking.
    if (!message.TryDeserialize(packed)) return std::nullopt;
    try {
        return unpack(CompressionUtility::Decompress(packed.dataStream));
    } catch (const WireFormatError& e) {
        engine::Debug::LogWarning("dropped a packed message of tag " + std::to_string(message.tag) + ": " + e.what());
        return std::nullopt;
    }
}

// An empty problem text means the record passed. The template takes whole records as well as
// single parts such as a position, so a handler can check just the fields it is about to use. The
// tag serves the log line alone.
template <class Record>
bool Valid(const Record& record, uint16_t tag) {
    const std::string problem = MatchRecordCheck::Problem(record);
    if (problem.empty()) return true;
    engine::Debug::LogWarning("dropped a message of tag " + std::to_string(tag) + ": " + problem);
    return false;
}
} // namespace

ClientGameManager* ClientGameManager::Instance() { return instance.Get(); }

// ---- networked weapons
ClientWeaponMetrics* ClientGameManager::GunOf(uint16_t ownerId) const {
    // Both an unknown ID and an entry whose avatar is gone give null, because the reference is
    // followed on the next line. Callers log the miss and carry on.
    const auto found = players.find(ownerId);
    if (found == players.end() || !found->second) return nullptr;
    return ClientWeaponMetrics::Of(*found->second->gameObject);
}

// The gate in front of Dispatch: a tag absent from this list is dropped in OnMessage without a log
// line, even if Dispatch has a case for it. A new message kind therefore needs an entry in both
// switches.
bool ClientGameManager::HandlesTag(uint16_t tag) {
    switch (tag) {
        case Tags::ServerMapLoaded:
        case Tags::GameStartDataResponse:
        case Tags::GameUpdate:
        case Tags::ExperimentalGameUpdate:
        case Tags::RicochetBulletEvent:
        case Tags::BulletImpactEvent:
        case Tags::WeaponEffectRequest:
        case Tags::CoOpEndGameStateReponse:
        case Tags::DeathMatchGameStateResponse:
        case Tags::CTFGameStateResponse:
        case Tags::EnemiesUpdateData:
        case Tags::CoinDestoryEvent:
        case Tags::SpawnEmblemData:
        case Tags::EmblemCollectedEvent:
        case Tags::EmblemExpiredEvent:
        case Tags::SpawnPickupData:
        case Tags::SpawnBalloonData:
        case Tags::TrackedStatsUpdateData:
        case Tags::KickPlayerOutOfRoomDueToTimeOuTResponse:
        case Tags::NotEnoughPlayerToStartTheGameResponse:
        case Tags::ServerSyncTimeResponse:
        case Tags::CompressedServerSyncTimeResponse:
        case Tags::CreateEventFeedData:
        case Tags::ShootingAnimationUpdate:
        case Tags::CompressedShootingAnimationUpdate:
        case Tags::ShootingAngleAnimationUpdate:
        case Tags::CompressedShootingAngleAnimationUpdate:
        case Tags::TeamDataUpdate:
        case Tags::DeathMatchModeOpponentLeftEventFromServer:
        case Tags::GameReadStateScreenUpdate:
        case Tags::ServerStartGameTimeCommand:
            return true;
        default:
            return false;
    }
}

// ---------------------------------------------------------------- lifecycle

void ClientGameManager::Awake() {
    // Removes the whole game object that carries the check, not just the component.
    for (PrivacyPolicyCheck* gate : FindObjectsOfType<PrivacyPolicyCheck>()) Destroy(gate->gameObject);
    // Set before the connection is looked up, so Instance() works even when there is no
    // GlobalClientManager and the method returns early.
    instance = this;
    RegisterOperation("OnTestQuitButtonPressed", [this] { OnTestQuitButtonPressed(); });
    GlobalClientManager* manager = GlobalClientManager::Instance();
    if (!manager) {
        engine::Debug::Log("No GlobalClientManager: the match hears no server");
        return;
    }
    // The callback holds an engine reference instead of a bare `this` and tests it on each call,
    // so a message delivered after this object is gone does nothing. The returned ID is kept
    // because OnDestroy needs it to unsubscribe.
    subscriptionId = manager->SubscribeMatchMessages(
        [self = engine::Ref<ClientGameManager>(this)](const platform::ReceivedMessage& received) {
            if (ClientGameManager* coordinator = self.Get()) coordinator->OnMessage(received);
        });
}

void ClientGameManager::Start() {
    // Must be set before the replay below: OnMessage puts messages back into `early` while this is
    // false, so the waiting ones would be queued again instead of handled.
    started = true;
    // What the connection owner held, and what came while the scene woke, in order.
    std::vector<platform::ReceivedMessage> waiting = std::move(early);
    // A moved-from vector is valid but its content is unspecified, so it is cleared explicitly.
    // The loop then walks the local list, which OnMessage does not touch.
    early.clear();
    for (const platform::ReceivedMessage& received : waiting) OnMessage(received);
}

void ClientGameManager::OnDestroy() {
    // Zero means no subscription was made, as when Awake found no manager. Resetting it afterwards
    // keeps a second call from unsubscribing again.
    if (subscriptionId != 0) {
        if (GlobalClientManager* manager = GlobalClientManager::Instance())
            manager->Client().UnsubscribeMessageReceived(subscriptionId);
        subscriptionId = 0;
    }
    // Clears the shared pointer only if it still names this object; if a newer coordinator has
    // already put itself there in Awake, that one stays reachable.
    if (instance.Get() == this) instance = nullptr;
}

// Null covers two cases: an ID that was never entered, and an entry whose avatar no longer exists.
// SendAllLoadedOnce relies on this to tell that an avatar is still to come.
ClientPlayerController* ClientGameManager::PlayerById(uint16_t id) const {
    const auto found = players.find(id);
    return found == players.end() ? nullptr : found->second.Get();
}

ClientPlayerController* ClientGameManager::LocalPlayer() const {
    const std::optional<uint16_t> own = OwnId();
    return own ? PlayerById(*own) : nullptr;
}

// ---------------------------------------------------------------- messages

void ClientGameManager::OnMessage(const platform::ReceivedMessage& received) {
    // Handlers use scene objects, so nothing is dispatched until Start. The raw bytes are stored
    // undecoded, and decoding happens at replay.
    if (!started) {
        early.push_back(received);
        return;
    }
    const std::optional<Message> message = Message::TryDecode(received.bytes);
    if (!message || !HandlesTag(message->tag)) return;
    // A WireFormatError costs this one message and leaves the connection's callback intact.
    // Whatever the handler did before the throw stays done, so handlers read and check their data
    // before they act. Other exception types pass through to the caller.
    try {
        Dispatch(*message);
    } catch (const WireFormatError& e) {
        engine::Debug::LogWarning("dropped a message of tag " + std::to_string(message->tag) + ": " + e.what());
    }
}

void ClientGameManager::Dispatch(const Message& message) {
    switch (message.tag) {
        case Tags::ServerMapLoaded:
            OnServerMapLoaded(message);
            break;
        case Tags::GameStartDataResponse: {
            GameStartData data;
            if (!message.TryDeserialize(data) || !Valid(data, message.tag)) break;
            engine::Debug::Log("start the game session");
            ShowBanner("All players are ready, Game Started", 2.0f);
            OnGameStart(data);
            break;
        }
        case Tags::GameUpdate: {
            GameUpdateData update;
            if (message.TryDeserialize(update)) QueueUpdate(std::move(update), message.tag);
            break;
        }
        case Tags::ExperimentalGameUpdate:
            // The packed form of GameUpdate. Both forms end in QueueUpdate, so they get the same
            // check and the same buffer.
            if (auto update = Unpack<GameUpdateData>(message, CompressionUtility::RetrieveGameUpdateSerializable))
                QueueUpdate(std::move(*update), message.tag);
            break;
        case Tags::RicochetBulletEvent: {
            BulletRicochetData data;
            // The checks run left to right and stop at the first failure, so one bad message logs
            // one reason. Position and velocity are checked apart because Valid is given single
            // vectors here.
            if (!message.TryDeserialize(data) || !Valid(data.position, message.tag) ||
                !Valid(data.velocity, message.tag))
                break;
            if (ClientWeaponMetrics* gun = GunOf(data.ownerID))
                gun->RicochetBullet(data);
            else
                engine::Debug::LogError("#RICOCHET A bullet ricocheted but the ClientWeaponMetrics with ID " +
                                        std::to_string(data.ownerID) + " could not be found");
            break;
        }
        case Tags::BulletImpactEvent: {
            BulletImpactData data;
            if (!message.TryDeserialize(data) || !Valid(data.impactPoint, message.tag)) break;
            if (ClientWeaponMetrics* gun = GunOf(data.ownerID))
                gun->TriggerBulletHitVFX(data.bulletID, data.impactPoint.x, data.impactPoint.y);
            else
                engine::Debug::LogError("Cannot disable bullet " + std::to_string(data.bulletID) + " of player " +
                                        std::to_string(data.ownerID) + " as ClientWeaponMetrics cannot be found");
            break;
        }
        case Tags::WeaponEffectRequest: {
            WeaponEffectData data;
            if (!message.TryDeserialize(data)) break;
            // Rejects infinities as well as NaN before the angle reaches the effect.
            if (!std::isfinite(data.shootAngle)) {
                engine::Debug::LogWarning("dropped a message of tag 32: shoot angle is not a number");
                break;
            }
            const ClientWeaponMetrics* gun = GunOf(data.ownerID);
            // A missing avatar, a missing gun and a gun without a SpecialEffect all come out as
            // null here and share the one error below.
            if (SpecialEffect* effect = gun ? gun->GetComponent<SpecialEffect>() : nullptr)
                effect->OnShootRemote(data);
            else
                engine::Debug::LogError("A weapon effect of player " + std::to_string(data.ownerID) +
                                        " came but its gun effect could not be found");
            break;
        }
        case Tags::CoOpEndGameStateReponse: {
            CoOpGameEndGameStateUpdate data;
            if (message.TryDeserialize(data)) OnCoOpEnd(data);
            break;
        }
        case Tags::DeathMatchGameStateResponse: {
            DeathMatchGameEndGameStateUpdate data;
            if (message.TryDeserialize(data)) OnDeathMatchEnd(data);
            break;
        }
        case Tags::CTFGameStateResponse: {
            CTFGameEndGameStateUpdate data;
            if (message.TryDeserialize(data)) OnCaptureTheFlyEnd(data);
            break;
        }
        // Accepted by HandlesTag and deliberately without effect: the body is not even read.
        case Tags::EnemiesUpdateData:
            break;
        case Tags::CoinDestoryEvent: {
            DestoryCoinEvent data;
            if (message.TryDeserialize(data)) OnCoinDestroy(data.CoinId);
            break;
        }
        case Tags::SpawnEmblemData: {
            SpawnEmblemUpdate data;
            // The position is checked before the handler runs, so OnSpawnEmblem can place the
            // object without testing the numbers itself. Pickups and balloons below follow the
            // same pattern.
            if (message.TryDeserialize(data) && Valid(data.Position, message.tag)) OnSpawnEmblem(data);
            break;
        }
        case Tags::EmblemCollectedEvent: {
            EmblemEventData data;
            if (message.TryDeserialize(data)) OnEmblemCollected(data.EmblemID, data.PlayerID);
            break;
        }
        case Tags::EmblemExpiredEvent: {
            EmblemEventData data;
            if (message.TryDeserialize(data)) OnEmblemExpired(data.EmblemID);
            break;
        }
        case Tags::SpawnPickupData: {
            SpawnPickupUpdate data;
            if (message.TryDeserialize(data) && Valid(data.Position, message.tag)) OnSpawnPickup(data);
            break;
        }
        case Tags::SpawnBalloonData: {
            SpawnBalloonUpdate data;
            if (message.TryDeserialize(data) && Valid(data.Position, message.tag)) OnSpawnBalloon(data);
            break;
        }
        case Tags::TrackedStatsUpdateData: {
            TrackedStatsUpdateEvent data;
            if (!message.TryDeserialize(data)) break;
            const auto type = static_cast<TrackedStatTypes>(data.StatType);
            if (RankingBasedPanel* ranking = inGameRanking.Get())
                ranking->SetPlayerDataFromPlayerID(data.PlayerID, type, data.StatValue);
            else
                SkipOnce("RankingBasedPanel to keep the statistics");
            // Adds one per CoinStat message whatever StatValue holds: three messages add 3. It
            // sits outside the panel test, so the count goes on without a ranking panel, and a
            // player seen for the first time starts from zero.
            if (type == TrackedStatTypes::CoinStat) ++coinsCollectedByPlayer[data.PlayerID];
            break;
        }
        case Tags::KickPlayerOutOfRoomDueToTimeOuTResponse:
            engine::Debug::Log("sorry, your loading speed is too slow!");
            LoadMainMenu();
            break;
        case Tags::NotEnoughPlayerToStartTheGameResponse:
            engine::Debug::Log("Sorry, Not enough players for the game");
            LoadMainMenu();
            break;
        case Tags::ServerSyncTimeResponse:
        case Tags::CompressedServerSyncTimeResponse: {
            // The plain and the packed reply are read into one optional, so the validity check and
            // the clock call below exist once. Empty stands for a failed read of either form. The
            // two shooting messages further down work the same way.
            std::optional<ServerTimeSyncData> data;
            if (message.tag == Tags::ServerSyncTimeResponse) {
                ServerTimeSyncData read;
                if (message.TryDeserialize(read)) data = read;
            } else {
                data = Unpack<ServerTimeSyncData>(message, CompressionUtility::RetrieveServerTimeDataSerializable);
            }
            if (!data || !Valid(*data, message.tag)) break;
            if (NetworkTime* clock = NetworkTime::Instance())
                clock->CalculateTimeDelta(data->ClientTimeValue, data->ServerTimeValue);
            else
                SkipOnce("NetworkTime to take the clock reply");
            break;
        }
        case Tags::CreateEventFeedData: {
            EventFeedData data;
            if (!message.TryDeserialize(data)) break;
            if (EventFeedHandler* feed = eventFeedHandler.Get())
                feed->SetText(data.EventType, data.EventArgs);
            else
                SkipOnce("EventFeedHandler to show a feed event");
            break;
        }
        case Tags::ShootingAnimationUpdate:
        case Tags::CompressedShootingAnimationUpdate: {
            std::optional<ShootingAnimationData> data;
            if (message.tag == Tags::ShootingAnimationUpdate) {
                ShootingAnimationData read;
                if (message.TryDeserialize(read)) data = read;
            } else {
                data = Unpack<ShootingAnimationData>(message,
                                                     CompressionUtility::RetrieveShootingAnimationDataSerializable);
            }
            if (!data) break;
            // The data goes to every living avatar with no lookup by ID here, so
            // UpdateShootingAnimations is called on avatars other than the shooter's too.
            for (const auto& [id, avatar] : players)
                if (avatar) avatar->UpdateShootingAnimations(*data);
            break;
        }
        case Tags::ShootingAngleAnimationUpdate:
        case Tags::CompressedShootingAngleAnimationUpdate: {
            std::optional<ShootingAngleData> data;
            if (message.tag == Tags::ShootingAngleAnimationUpdate) {
                ShootingAngleData read;
                if (message.TryDeserialize(read)) data = read;
            } else {
                data = Unpack<ShootingAngleData>(message,
                                                 CompressionUtility::RetrieveShootingAngleAnimationDataSerializable);
            }
            // The emptiness test must come first, since `*data` may not be read when unpacking
            // failed.
            if (!data || !Valid(*data, message.tag)) break;
            for (const auto& [id, avatar] : players)
                if (avatar) avatar->UpdateShootingAngle(*data);
            break;
        }
        case Tags::TeamDataUpdate: {
            TeamData data;
            if (!message.TryDeserialize(data) || !Valid(data, message.tag)) break;
            NetworkedTeam team{
                data.TeamID, data.TeamMemberIDs,
                engine::Color(data.TeamColour.x, data.TeamColour.y, data.TeamColour.z, data.TeamColour.w)};
            // Members whose avatar does not exist yet are passed over without a log line; the team
            // is still kept in `teams` below.
            for (uint16_t member : team.TeamMemberIDs) {
                ClientPlayerController* avatar = PlayerById(member);
                ClientTeam* clientTeam = avatar ? avatar->GetComponent<ClientTeam>() : nullptr;
                if (clientTeam) clientTeam->SetTeam(team);
            }
            // Must follow the loop: the move empties `team`, and the loop reads its member list
            // and hands it to SetTeam.
            teams.push_back(std::move(team));
            break;
        }
        case Tags::DeathMatchModeOpponentLeftEventFromServer:
            OnOpponentLeft(message);
            break;
        case Tags::GameReadStateScreenUpdate: {
            GameReadStateForLobby data;
            if (!message.TryDeserialize(data)) break;
            // The screen is looked up inside the loop, so an empty list neither touches it nor
            // logs that it is missing.
            for (const std::string& name : data.ReadedPlayers) {
                if (GameScenePlayerReadyScreen* screen = GameScenePlayerReadyScreen::Instance())
                    screen->SetPlayerReadyStateByName(name);
                else
                    SkipOnce("GameScenePlayerReadyScreen to mark players ready");
            }
            break;
        }
        case Tags::ServerStartGameTimeCommand: {
            StartGameTimeData data;
            if (message.TryDeserialize(data) && Valid(data, message.tag)) OnStartTime(data);
            break;
        }
        default:
            break;
    }
}

// ---------------------------------------------------------------- opening

void ClientGameManager::OnServerMapLoaded(const Message& message) {
    ServerMapLoadedData data;
    if (!message.TryDeserialize(data)) return;
    // The scene name comes from the server, so it is loaded only if the map list of this build
    // contains it. Without a list every name is refused, and the method returns before the clock
    // sync and the load.
    if (!matchMaps || !matchMaps->Contains(data.roomSceneName)) {
        engine::Debug::LogWarning("refused to load \"" + data.roomSceneName + "\": not a match map of this build");
        return;
    }
    ShowBanner("Loading Main Map...", 0.0f);
    // Started ahead of the map load and not after it, because OnStartTime later measures the time
    // left against this clock.
    if (NetworkTime* clock = NetworkTime::Instance())
        clock->StartTimeSyncProcess();
    else
        SkipOnce("NetworkTime to synchronise the clock");
    if (ClientLevelLoader* loader = ClientLevelLoader::Instance()) {
        // Loading finishes later, through the callback. A failed load is reported first and never
        // reaches OnSceneLoadCallBack, so the server is not told that the map is ready. The
        // reference is tested because this object may be gone by then.
        loader->LoadMap(data.roomSceneName,
                        [self = engine::Ref<ClientGameManager>(this)](engine::AsyncOperation& done) {
                            if (done.HasFailed())
                                engine::Debug::LogError("the match map did not load");
                            else if (self)
                                self->OnSceneLoadCallBack();
                        });
    } else {
        SkipOnce("ClientLevelLoader to load the map");
    }
}

void ClientGameManager::OnSceneLoadCallBack() {
    ShowBanner("Main Map loadded, waiting for other players", 0.0f);
    const ClientUserDataManager* record = ClientUserDataManager::Instance();
    // Without a user record the default loadout is sent, so the server still gets a map-loaded
    // message.
    const std::string loadout = record ? record->LoadoutString : std::string(DefaultLoadout);
    // Tells the server that this client has the map. It goes out before the menu is hidden and
    // does not depend on a LevelLoader being present.
    GlobalClientManager::SendIfConnected(
        Message::Create(Tags::ClientMapLoaded, RoomRequestData(GlobalClientManager::roomName, 0, loadout)));
    engine::Debug::Log("sending loadout code " + loadout);
    if (LevelLoader* levels = LevelLoader::Instance()) {
        if (engine::Camera* camera = levels->GetMenuCamera()) camera->gameObject->SetActive(false);
        // The menu's screen canvases draw without its camera: they go with it, or they cover the match.
        if (levels->menuUI) levels->menuUI->SetActive(false);
        if (levels->levelMap) levels->levelMap->gameObject->SetActive(false);
    }
}

void ClientGameManager::OnGameStart(const GameStartData& data) {
    // Both counters begin at the server's tick for the join. From there ClientTick grows by one
    // per physics step, while the received tick follows the frame number of each applied snapshot.
    ClientTick = data.OnJoinServerTick;
    LastRecievedServerTick = data.OnJoinServerTick;
    MPPreloader* preloader = MPPreloader::Instance();
    for (const PlayerSpawnData& spawn : data.Players) {
        // Recorded for every listed player, including one whose avatar already exists, because
        // SendAllLoadedOnce waits for exactly this set.
        gameStartPlayers.insert(spawn.Id);
        // An ID that already has an avatar is not created a second time: the existing one is moved
        // to the new spawn point at depth 0, and the loop goes on with the next player.
        if (ClientPlayerController* avatar = PlayerById(spawn.Id)) {
            avatar->transform->SetPosition(engine::Vector3(spawn.Position.x, spawn.Position.y, 0.0f));
            engine::Debug::LogError("player with id " + std::to_string(spawn.Id) + " been spawned twice");
            continue;
        }
        engine::Debug::Log("spawn player + " + spawn.LoadoutCode);
        // Creation is asynchronous, so the avatar need not be in `players` when this returns. That
        // is why readiness is polled in FixedUpdate and not reported from here.
        if (preloader)
            preloader->SpawnPlayerAync(spawn.Id, spawn);
        else
            SkipOnce("MPPreloader to create the avatars");
    }
    NetworkingUIManager* hud = Hud();
    // The mode only selects which statistics panel is shown. An unknown mode leaves the panels as
    // they are and does not stop the match from starting.
    switch (data.MapMode) {
        case 0:
            engine::Debug::Log("current mode is death match");
            if (hud) hud->TurnOnDeathMatchModeStatsPanel();
            break;
        case 1:
            engine::Debug::Log("current mode is co op");
            if (hud) hud->TurnOnCoOpModeStatsPanel();
            break;
        case 2:
            engine::Debug::Log("current mode is capture the fly mode");
            if (hud) hud->TurnOnCTFStatsPanel();
            break;
        default:
            break;
    }
}

void ClientGameManager::OnStartTime(const StartGameTimeData& data) {
    NetworkTime* clock = NetworkTime::Instance();
    if (!clock) {
        SkipOnce("NetworkTime to count down to the start");
        return;
    }
    // A limit of zero or less means an untimed match. The flag is written in both branches, so an
    // earlier timed match on the same clock does not carry over.
    if (data.MaxMatchTimeInMs > 0) {
        engine::Debug::Log("received finish game is " + std::to_string(data.MaxMatchTimeInMs));
        clock->SetMaxMatchTime(data.MaxMatchTimeInMs);
        clock->isTimedMatch = true;
    } else {
        clock->isTimedMatch = false;
    }
    const long long start = static_cast<long long>(std::trunc(data.GameStartTimeInMs));
    engine::Debug::Log("received game start time " + std::to_string(start));
    // Both times lose their fraction before the subtraction, giving whole milliseconds. With a
    // start of 15000.7 and a server clock of 12000.9, `left` is 15000 - 12000 = 3000. A start
    // already in the past gives a negative number.
    const long long left = start - static_cast<long long>(std::trunc(clock->serverClock));
    engine::Debug::Log("Calculated timeLeftToStartTheGame is " + std::to_string(left));
    // Too little lead is reported in the log and the banner but does not end the match: the
    // countdown below starts either way.
    if (left < LeastStartLeadMs) {
        engine::Debug::LogError("failed to sync clock");
        ShowBanner("Failed Initial Sync.", 2.0f);
    } else {
        engine::Debug::Log("Sync clock Success");
    }
    // Gets the time as received, with its fraction, and not the truncated copy used for the
    // comparison.
    clock->StartGameStartCountDown(data.GameStartTimeInMs);
}

// ---------------------------------------------------------------- physics step

void ClientGameManager::FixedUpdate() {
    // Called on each step because avatars turn up at their own pace; after the message has gone
    // out it returns at its first test.
    SendAllLoadedOnce();
    ++ClientTick;
    // Snapshots take effect here and not on arrival, so avatar movement and health change in step
    // with physics. The buffer may hand over none, one or several for a step.
    for (const GameUpdateData& snapshot : gameUpdateBuffer.Get()) ApplySnapshot(snapshot);
}

void ClientGameManager::SendAllLoadedOnce() {
    // An empty set means that no game start has been received; without this test the loop below
    // would find nobody missing and report ready too early.
    if (hasSentAssetLoadedMessageToServer || gameStartPlayers.empty()) return;
    // One missing avatar is enough to wait for the next step. With players 1, 2 and 3 listed and
    // only 1 and 3 present, nothing is sent.
    for (uint16_t id : gameStartPlayers)
        if (!PlayerById(id)) return;
    // Raised whether or not the connection takes the message, so there is a single attempt.
    hasSentAssetLoadedMessageToServer = true;
    engine::Debug::Log("Loaded all the required assets, I am ready to start the game");
    GlobalClientManager::SendIfConnected(Message::Create(Tags::ClientLoadedRequiredAssets));
}

void ClientGameManager::QueueUpdate(GameUpdateData update, uint16_t tag) {
    // Checked before it enters the buffer, because ApplySnapshot uses the numbers without checking
    // them again.
    if (Valid(update, tag)) gameUpdateBuffer.Add(std::move(update));
}

// Applies one snapshot in a fixed order: movement, departures, health, balloons. Health comes
// after departures, so a record for a player who leaves in the same snapshot finds no avatar and
// is ignored.
void ClientGameManager::ApplySnapshot(const GameUpdateData& snapshot) {
    LastRecievedServerTick = snapshot.Frame;
    const std::optional<uint16_t> own = OwnId();
    for (const PlayerUpdateDataArray& block : snapshot.PlayerUpdateDataArrays) {
        // Needed before `front()`, which is undefined on an empty vector.
        if (block.PlayerUpdateDatas.empty()) continue;
        // The first entry decides whose block this is. A block with IDs 7, 7, 9 counts as player
        // 7's, and the filter below keeps two entries.
        const uint16_t id = block.PlayerUpdateDatas.front().Id;
        ClientPlayerController* avatar = PlayerById(id);
        if (!avatar) continue;
        // A server's stray entry for another player must not move this one.
        std::vector<PlayerUpdateData> entries;
        entries.reserve(block.PlayerUpdateDatas.size());
        for (const PlayerUpdateData& entry : block.PlayerUpdateDatas)
            if (entry.Id == id) entries.push_back(entry);
        // The own avatar has already moved on local input, so its entries go to a reconciliation
        // list instead of being applied as a remote player's. While the own ID is unknown, every
        // avatar takes the remote path.
        if (own && id == *own)
            avatar->AddedNewUpdatesFromServerToReconciliationList(std::move(entries));
        else
            avatar->UpdateRemotePlayer(entries);
    }
    for (const PlayerDespawnData& despawn : snapshot.DespawnData) {
        // A departure for an unknown ID, or a repeated one, is skipped entirely, so the ranking
        // panel is told of a departure once per avatar.
        ClientPlayerController* avatar = PlayerById(despawn.Id);
        if (!avatar) continue;
        // A carried fly would go with its carrier; it stays in the map where it was.
        for (ClientNetworkedFly* fly : avatar->GetComponentsInChildren<ClientNetworkedFly>(true)) fly->Detach();
        Destroy(avatar->gameObject);
        // Taken out at once, so that later lookups, the health records below and the draw test in
        // IsDraw no longer see this player.
        players.erase(despawn.Id);
        if (RankingBasedPanel* ranking = inGameRanking.Get())
            ranking->SetPlayerDataFromPlayerID(despawn.Id, TrackedStatTypes::PlayerLeft, uint16_t{0});
    }
    for (const PlayerHealthUpdateCommand& command : snapshot.ServerHealthUpdates) ApplyHealth(command, own.value_or(0));
    for (const BalloonUpdateData& balloon : snapshot.BalloonUpdateDatas) ApplyBalloonUpdate(balloon, own.value_or(0));
}

// Sorts a record into three cases: death, any health other than exactly 100, and exactly 100,
// which means either a full heal or a return to life. `ownId` matters in the last case alone.
void ClientGameManager::ApplyHealth(const PlayerHealthUpdateCommand& command, uint16_t ownId) {
    ClientPlayerController* avatar = PlayerById(command.PlayerWhoGotDamagedID);
    if (!avatar) return;
    // Only stores the point and direction for a later return; the avatar is not moved here.
    auto storeRespawn = [&] {
        avatar->respawnPos = engine::Vector2(command.NewSpawnPos.x, command.NewSpawnPos.y);
        avatar->respawnRot = command.SpawnDirection;
    };
    // Death outranks the health value: a record with IsDead set puts health at 0 whatever
    // PlayersNewhealth says, and the return skips the cases below.
    if (command.IsDead) {
        avatar->GetSetHealth(0.0f);
        avatar->UpdatePlayerHealthUI();
        engine::Debug::Log("received respawn pos is (" + engine::NumberText::ToString(command.NewSpawnPos.x) + ", " +
                           engine::NumberText::ToString(command.NewSpawnPos.y) + ")");
        engine::Debug::Log("received respawn time is " + engine::NumberText::ToString(command.RespawnTime));
        storeRespawn();
        avatar->PlayDamageEffect();
        return;
    }
    if (command.PlayersNewhealth != 100.0f) {
        // Compared before the new value is written, since the old one is lost afterwards. Going
        // from 80 to 55 plays the effect, while 55 to 70 just stores 70. GetSetHealth reads
        // without an argument and writes with one.
        if (command.PlayersNewhealth < avatar->GetSetHealth()) avatar->PlayDamageEffect();
        avatar->GetSetHealth(command.PlayersNewhealth);
        return;
    }
    if (command.IsHealing) {
        avatar->GetSetHealth(100.0f);
    } else if (command.PlayerWhoGotDamagedID != ownId) {
        // The own avatar comes back on its own countdown. A plain record carries the spawn point only
        // with the death, so one without it keeps the point stored then.
        if (command.NewSpawnPos.x != 0.0f || command.NewSpawnPos.y != 0.0f) storeRespawn();
        avatar->RespawnRemotePlayer();
    }
    // Reached only with health at exactly 100, for the own avatar as well. A value of 99.5 returns
    // above and leaves the materials alone.
    avatar->SetDefaultMaterials();
}

// ---------------------------------------------------------------- endings

void ClientGameManager::UpdateLeaderboardAndCurrencies(uint16_t playerId, uint16_t kills, uint16_t coins) {
    const std::optional<uint16_t> own = OwnId();
    // Credits nobody but the own player, and once per coordinator: if a death match ending is
    // followed by an opponent-left message, the second credit is dropped. With the own ID unknown
    // nothing is credited.
    if (!own || playerId != *own || Contains(playerIdsWithLeaderboardAdded, playerId)) return;
    // Marked before the record is looked up, so an attempt without a record also uses up the
    // single credit.
    playerIdsWithLeaderboardAdded.push_back(playerId);
    ClientUserDataManager* record = ClientUserDataManager::Instance();
    if (!record) {
        engine::Debug::LogWarning("No player record to credit " + std::to_string(kills) + " kills and " +
                                  std::to_string(coins) + " coins to");
        return;
    }
    record->AddKillsToLeaderBoard(kills);
    record->ModifyPlayerCoinCountByValue(coins);
}

// Stops the avatars' weapons first, which needs no HUD, and then copies the standings into the end
// scoreboard. The rows come from `players`, so someone who has despawned gets none.
void ClientGameManager::SetGameIsEendedToTrue() {
    isGameEnded = true;
    for (const auto& [id, avatar] : players)
        if (avatar) avatar->StopFiringWeapons();
    NetworkingUIManager* hud = Hud();
    if (!hud) {
        SkipOnce("NetworkingUIManager to fill the end scoreboard");
        return;
    }
    const RankingBasedPanel* ranking = inGameRanking.Get();
    // Without a ranking panel every statistic reads 0, so the scoreboard is still filled with
    // names.
    auto value = [&](uint16_t id, TrackedStatTypes type) {
        return static_cast<uint16_t>(ranking ? ranking->GetValueFromPlayerID(id, type) : 0);
    };
    for (const auto& [id, avatar] : players) {
        // An avatar that is gone, or one without an identity, still gets a row, with an empty
        // name.
        const NetworkIdentity* identity = avatar ? avatar->Identity() : nullptr;
        hud->SetEndScoreboardData(id, TrackedStatTypes::PlayerName, identity ? identity->NetworkName() : std::string());
        for (TrackedStatTypes type : {TrackedStatTypes::KilledOtherPlayer, TrackedStatTypes::PlayerDeath,
                                      TrackedStatTypes::PlayerLeft, TrackedStatTypes::PlayerRank})
            hud->SetEndScoreboardData(id, type, value(id, type));
    }
}

// No winner at all is a draw, and a single winner never is. Two or more make a draw only if they
// include everyone still in `players`: with players 1 and 2, winners 1 and 2 draw, but with a
// player 3 as well, 1 and 2 win and 3 loses.
bool ClientGameManager::IsDraw(const std::vector<uint16_t>& winners) const {
    if (winners.empty()) return true;
    if (winners.size() < 2) return false;
    for (const auto& [id, avatar] : players)
        if (!Contains(winners, id)) return false;
    return true;
}

void ClientGameManager::ShowResult(const std::vector<uint16_t>& winners, const std::string& winnerName) {
    NetworkingUIManager* hud = Hud();
    // The draw test must come before the test for the own ID, because in a shared draw this client
    // is also on the winners list and would be shown a win.
    if (IsDraw(winners)) {
        engine::Debug::Log("draw");
        if (hud) hud->TurnOnTieCanvas("Draw");
    } else {
        const std::optional<uint16_t> own = OwnId();
        if (own && Contains(winners, *own)) {
            engine::Debug::Log("win");
            if (hud) hud->TurnOnWinCanvas("");
        } else {
            engine::Debug::Log("lose");
            // NoParse is applied to the winner's name alone, the part of the text that comes from
            // the message.
            if (hud) hud->TurnOnLoseCanvas("you lose! " + engine::Text::NoParse(winnerName) + " wins the game");
        }
    }
    if (!hud) SkipOnce("NetworkingUIManager to show the result");
    // Leaving starts even when there was no HUD to show the result on.
    SendBackToMainMenu();
}

void ClientGameManager::OnDeathMatchEnd(const DeathMatchGameEndGameStateUpdate& data) {
    isGameEnded = true;
    // Credit comes before the leaving test on purpose. If the first message is about another
    // player, it shows the result and starts leaving; the own player's message can still be
    // credited afterwards without showing a second result.
    UpdateLeaderboardAndCurrencies(data.PlayerId, data.Kills, data.CoinsCollected);
    if (isBackToMainMenu) return;
    ShowResult(data.WinnerID, data.WinnerName);
}

void ClientGameManager::OnCaptureTheFlyEnd(const CTFGameEndGameStateUpdate& data) {
    engine::Debug::Log("----------------------------Ending game CTF style");
    isGameEnded = true;
    // Has to run before ShowResult, so the end scoreboard is filled when the result canvas comes
    // up.
    SetGameIsEendedToTrue();
    // In this mode the fly score is what the coin balance gains.
    UpdateLeaderboardAndCurrencies(data.PlayerId, data.Kills, data.FlyScore);
    if (isBackToMainMenu) return;
    ShowResult(data.WinnerID, data.WinnerName);
}

// Unlike the other endings this one credits no kills or coins; the game state in the message alone
// decides between the win and lose canvas.
void ClientGameManager::OnCoOpEnd(const CoOpGameEndGameStateUpdate& data) {
    isGameEnded = true;
    if (isBackToMainMenu) return;
    if (NetworkingUIManager* hud = Hud()) {
        if (data.GameState)
            hud->TurnOnWinCanvas("");
        else
            hud->TurnOnLoseCanvas("");
    } else {
        SkipOnce("NetworkingUIManager to show the result");
    }
    SendBackToMainMenu();
}

void ClientGameManager::OnOpponentLeft(const Message& message) {
    OnePlayerLeftUpdateLeaderboardData data;
    if (!message.TryDeserialize(data)) return;
    // The player who stays is credited here, by the same once-only rule as in the regular endings
    // and likewise ahead of the leaving test.
    UpdateLeaderboardAndCurrencies(data.PlayerID, data.Kills, data.Coins);
    isGameEnded = true;
    if (isBackToMainMenu) return;
    if (NetworkingUIManager* hud = Hud())
        hud->SetOpponentLeftGamePanelVisibilyThenBackToMenu();
    else
        SkipOnce("NetworkingUIManager to show that the opponent left");
    SendBackToMainMenu();
}

// ---------------------------------------------------------------- leaving

void ClientGameManager::SendBackToMainMenu() {
    // The flag is raised inside LeaveRoutine and not here, so this test blocks repeats from the
    // moment the routine's body has begun.
    if (isBackToMainMenu) return;
    leaveRoutine = StartCoroutine(LeaveRoutine());
}

engine::Routine ClientGameManager::LeaveRoutine() {
    // Raised before the request is sent and before the routine first waits, so ending messages
    // that arrive meanwhile stop at their own test of this flag.
    isBackToMainMenu = true;
    engine::Debug::Log("send back to lobby");
    GlobalClientManager::SendIfConnected(Message::Create(Tags::InStartedRoomLeaveRequest));
    co_await engine::WaitForSeconds(LeaveWaitSeconds);
}

// Leaves directly, without LeaveRoutine or its flag. The leave request goes out before matchmaking
// is reset and the menu is loaded.
void ClientGameManager::OnTestQuitButtonPressed() {
    GlobalClientManager::SendIfConnected(Message::Create(Tags::InStartedRoomLeaveRequest));
    if (Simple1V1BackendMatchmaking* matchmaking = Simple1V1BackendMatchmaking::Instance())
        matchmaking->ResetBackendMatchMakingSystem();
    LoadMainMenu();
}

// The shared way back to the menu for the quit button and for the two server messages that end a
// match before it starts: too slow loading and too few players.
void ClientGameManager::LoadMainMenu() {
    if (ClientLevelLoader* loader = ClientLevelLoader::Instance())
        loader->LoadMainMenu();
    else
        SkipOnce("ClientLevelLoader to go back to the menu");
}

// ---------------------------------------------------------------- helpers

void ClientGameManager::ShowBanner(const std::string& text, float seconds) {
    ClientUserDataManager* record = ClientUserDataManager::Instance();
    // The banner is reached through the user record, so a missing record and a missing banner both
    // end in the log line, and the text is not lost.
    if (ClientConnectionStatus* banner = record ? record->GetClientConnectionStatus() : nullptr)
        banner->TurnOnConnectionStatusTextAndSetText(text, seconds);
    else
        engine::Debug::Log("No status banner to show: " + text);
}

void ClientGameManager::SkipOnce(const std::string& step) {
    // `insert` reports true only for a text not seen before, so ten clock replies without a
    // NetworkTime log one line. The full text is the key: two steps that miss the same object are
    // logged separately if worded differently, while ShowResult and OnCoOpEnd share one line.
    if (skipped.insert(step).second) engine::Debug::Log("No " + step + "; skipped");
}

} // namespace Tallowick::Wrenfall
