/*
 * Gives each realtime message kind a fixed number, so sender and receiver mean the same kind by
 * the same value. The values run from 0 to 79 with no gap or repeat, and Count closes the list at
 * 80. The numbers are the wire contract: after a renumbering, a peer built with the old list would
 * take one message for another. Payload structs can be named differently from their tags, so the
 * tag number in a struct's header links the two, as 45 links SpawnPickupUpdate to SpawnPickupData.
 */
#pragma once
// The realtime message tags; on the wire each is an unsigned 16-bit number.

#include <cstdint>

namespace Tallowick::Wrenfall {

// The members are compile-time constants, so they can serve as case labels and need no object of
// this struct. Being plain uint16_t, they go to the wire without a cast, but the compiler accepts
// any other 16-bit number in their place.
struct Tags {
    // Zero is a real tag, so a zeroed tag value reads as this message and cannot stand for "no
    // message".
    static constexpr uint16_t OnInRoomGameEnded = 0;
    static constexpr uint16_t LobbyJoinRoomRequest = 1;
    static constexpr uint16_t LobbyJoinRoomDenied = 2;
    static constexpr uint16_t LobbyJoinRoomAccepted = 3;
    static constexpr uint16_t LobbyRoomsInfoUpdates = 4;
    static constexpr uint16_t CreateRoomRequest = 5;
    static constexpr uint16_t CreateRoomRequestAccepted = 6;
    static constexpr uint16_t CreateRoomRequestRejected = 7;
    static constexpr uint16_t InRoomStartGameRequest = 8;
    static constexpr uint16_t InRoomStartGameRequestAccepted = 9;
    static constexpr uint16_t InRoomStartGameRequestRejected = 10;
    static constexpr uint16_t InRoomLoadedSceneSucessfulEvent = 11;
    static constexpr uint16_t JoinLobbyToReceiveRoomInfosRequest = 12;
    static constexpr uint16_t LeaveLobbyToDisableRecevingRoomsInfosRequest = 13;
    static constexpr uint16_t InRoomPlayerListChanged = 14;
    static constexpr uint16_t InUnstartedRoomLeaveRoomRequest = 15;
    static constexpr uint16_t ClientMapLoaded = 16;
    static constexpr uint16_t ServerMapLoaded = 17;
    static constexpr uint16_t InStartedRoomLeaveRequest = 18;
    static constexpr uint16_t StartQuickPlayRequest = 19;
    static constexpr uint16_t OnQuickPlayTimeOut = 20;
    static constexpr uint16_t LoginRequest = 21;
    static constexpr uint16_t LoginRequestAccepted = 22;
    static constexpr uint16_t LoginRequestDenied = 23;
    static constexpr uint16_t GameStartDataResponse = 24;
    static constexpr uint16_t GameUpdate = 25;
    // The experimental forms have numbers of their own, 26 beside 25 and 28 beside 27, so the tag
    // alone tells them from the regular ones.
    static constexpr uint16_t ExperimentalGameUpdate = 26;
    static constexpr uint16_t GamePlayerInput = 27;
    static constexpr uint16_t ExperimentalGamePlayerInput = 28;
    static constexpr uint16_t RicochetBulletEvent = 29;
    static constexpr uint16_t BulletImpactEvent = 30;
    static constexpr uint16_t RaycastRequest = 31;
    static constexpr uint16_t WeaponEffectRequest = 32;
    static constexpr uint16_t CoOpEndGameStateReponse = 33;
    static constexpr uint16_t DeathMatchGameStateResponse = 34;
    static constexpr uint16_t CTFGameStateResponse = 35;
    static constexpr uint16_t EnemyInputData = 36;
    static constexpr uint16_t EnemiesUpdateData = 37;
    static constexpr uint16_t SpawnCoinData = 38;
    static constexpr uint16_t CollectCoinData = 39;
    static constexpr uint16_t CoinDestoryEvent = 40;
    static constexpr uint16_t SpawnEmblemData = 41;
    static constexpr uint16_t CollectEmblemData = 42;
    static constexpr uint16_t EmblemCollectedEvent = 43;
    static constexpr uint16_t EmblemExpiredEvent = 44;
    static constexpr uint16_t SpawnPickupData = 45;
    static constexpr uint16_t SpawnBalloonData = 46;
    static constexpr uint16_t BalloonUpdate = 47;
    static constexpr uint16_t EndGameStateReponse = 48;
    static constexpr uint16_t TrackedStatsUpdateData = 49;
    static constexpr uint16_t KickPlayerOutOfRoomDueToTimeOuTResponse = 50;
    static constexpr uint16_t NotEnoughPlayerToStartTheGameResponse = 51;
    static constexpr uint16_t ClientSyncTimeRequest = 52;
    static constexpr uint16_t ServerSyncTimeResponse = 53;
    // A compressed form follows its plain one: 54 after 53, 60 after 59 and 62 after 61.
    static constexpr uint16_t CompressedServerSyncTimeResponse = 54;
    static constexpr uint16_t ServerRegularTimeSyncCommand = 55;
    static constexpr uint16_t CreateEventFeedData = 56;
    static constexpr uint16_t ServerPlayerStateUpdate = 57;
    static constexpr uint16_t AnimationUpdate = 58;
    static constexpr uint16_t ShootingAnimationUpdate = 59;
    static constexpr uint16_t CompressedShootingAnimationUpdate = 60;
    static constexpr uint16_t ShootingAngleAnimationUpdate = 61;
    static constexpr uint16_t CompressedShootingAngleAnimationUpdate = 62;
    static constexpr uint16_t TeamDataUpdate = 63;
    static constexpr uint16_t DeathMatchModeOpponentLeftEventFromServer = 64;
    static constexpr uint16_t RespawnPlayer = 65;
    static constexpr uint16_t HandShake = 66;
    static constexpr uint16_t ExplodingBalloon = 67;
    static constexpr uint16_t RoutineSound = 68;
    static constexpr uint16_t EmblemSound = 69;
    static constexpr uint16_t GameReadStateScreenUpdate = 70;
    static constexpr uint16_t StartCaptureTheFly = 71;
    static constexpr uint16_t CaptureTheFlyUpdate = 72;
    static constexpr uint16_t FlyPositionReset = 73;
    static constexpr uint16_t ClientLoadedRequiredAssets = 74;
    static constexpr uint16_t ServerStartGameTimeCommand = 75;
    static constexpr uint16_t ServerQuickPlayIDResponse = 76;
    static constexpr uint16_t PollingQuickPlayQueneRequest = 77;
    static constexpr uint16_t PollingQuickPlayQueneResponse = 78;
    static constexpr uint16_t MatchReadyServerResponse = 79;

    // One past the highest tag, so a number is in range when it is below Count. It is kept by
    // hand: a new tag would take 80, and Count must then become 81.
    static constexpr uint16_t Count = 80;
};

} // namespace Tallowick::Wrenfall
