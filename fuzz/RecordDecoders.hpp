/*
 * Gives fuzz targets a uniform way to drive message types that share no common signature here
 * beyond Deserialize and Serialize. One template is instantiated per record type, and the
 * resulting function pointers, all of the same type, sit in a table. A caller either picks a table
 * index directly or goes from a message tag through kRecordOfTag to an index, then calls the entry
 * with a reader over its input. The tables are constants and each call builds its own record and
 * writer, so no state is kept here between runs.
 */
#pragma once
// Every payload record by index, for the fuzz targets: decodes one from a
// reader and writes it back out, so both halves of the codec are driven.

#include "net/messages/AllPlayerReadyForQuickPlayResponseData.hpp"
#include "net/messages/AnimationData.hpp"
#include "net/messages/AnimatorTypeContainer.hpp"
#include "net/messages/BalloonUpdateData.hpp"
#include "net/messages/BulletImpactData.hpp"
#include "net/messages/BulletRicochetData.hpp"
#include "net/messages/BulletSpawnData.hpp"
#include "net/messages/CTFGameEndGameStateUpdate.hpp"
#include "net/messages/CaptureTheFlyPositionReset.hpp"
#include "net/messages/CaptureTheFlyStartData.hpp"
#include "net/messages/CaptureTheFlyUpdateData.hpp"
#include "net/messages/ClientIdData.hpp"
#include "net/messages/ClientNameData.hpp"
#include "net/messages/CoOpGameEndGameStateUpdate.hpp"
#include "net/messages/CollectCoinUpdate.hpp"
#include "net/messages/CompressedData.hpp"
#include "net/messages/DamageData.hpp"
#include "net/messages/DeathMatchGameEndGameStateUpdate.hpp"
#include "net/messages/DestoryCoinEvent.hpp"
#include "net/messages/EmblemEventData.hpp"
#include "net/messages/EnemiesUpdate.hpp"
#include "net/messages/EnemyAttackEvent.hpp"
#include "net/messages/EnemyChangeOfTargetEvent.hpp"
#include "net/messages/EnemyCorsUpdateData.hpp"
#include "net/messages/EnemyDespawnData.hpp"
#include "net/messages/EnemyHealthUpdateData.hpp"
#include "net/messages/EnemyInputData.hpp"
#include "net/messages/EnemySpawnData.hpp"
#include "net/messages/EnemyUpdateData.hpp"
#include "net/messages/EventFeedData.hpp"
#include "net/messages/ExplodingBalloonData.hpp"
#include "net/messages/GameReadStateForLobby.hpp"
#include "net/messages/GameStartData.hpp"
#include "net/messages/GameUpdateData.hpp"
#include "net/messages/InRoomData.hpp"
#include "net/messages/LobbyRoomsInfoData.hpp"
#include "net/messages/OnGameJoinData.hpp"
#include "net/messages/OnePlayerLeftUpdateLeaderboardData.hpp"
#include "net/messages/PlayerDespawnData.hpp"
#include "net/messages/PlayerHealthUpdateCommand.hpp"
#include "net/messages/PlayerInputData.hpp"
#include "net/messages/PlayerKnockBackData.hpp"
#include "net/messages/PlayerReSpawnData.hpp"
#include "net/messages/PlayerSpawnData.hpp"
#include "net/messages/PlayerUpdateData.hpp"
#include "net/messages/PlayerUpdateDataArray.hpp"
#include "net/messages/QuickPlayIDData.hpp"
#include "net/messages/QuickPlayPollingResultData.hpp"
#include "net/messages/RaycastData.hpp"
#include "net/messages/RoomDisplayData.hpp"
#include "net/messages/RoomRequestData.hpp"
#include "net/messages/ServerMapLoadedData.hpp"
#include "net/messages/ServerTimeSyncData.hpp"
#include "net/messages/ShootingAngleData.hpp"
#include "net/messages/ShootingAnimationData.hpp"
#include "net/messages/SoundsData.hpp"
#include "net/messages/SpawnBalloonUpdate.hpp"
#include "net/messages/SpawnBulletServerResponse.hpp"
#include "net/messages/SpawnEmblemUpdate.hpp"
#include "net/messages/SpawnPickupUpdate.hpp"
#include "net/messages/StartGameTimeData.hpp"
#include "net/messages/TeamData.hpp"
#include "net/messages/TimeSyncData.hpp"
#include "net/messages/TrackedStatsUpdateEvent.hpp"
#include "net/messages/WeaponEffectData.hpp"

#include <array>
#include <cstddef>

namespace Tallowick::Wrenfall::Fuzz {

using RecordRoundTrip = void (*)(MessageReader&);

// Runs one record type through both directions. T needs a default constructor, a Deserialize
// taking the reader and a Serialize taking a writer; since the table takes the address of each
// instantiation, a record lacking one of them fails to compile. Nothing is returned or compared,
// so a problem shows as a crash, a sanitizer report or an exception, not as a mismatch between
// input and output.
template <class T>
void DecodeAndWriteBack(MessageReader& reader) {
    // Made afresh for each call, so no field carries over from an earlier input.
    T record;
    // Reads from the caller's reader, which is passed by reference. An exception thrown here is
    // not caught: it leaves through the table entry, skips the write below and is the calling
    // target's to handle.
    record.Deserialize(reader);
    MessageWriter writer;
    // Writes whatever the decoder left in the record, including odd lengths and values that
    // ordinary game code might never produce. The bytes go away with the writer.
    record.Serialize(writer);
}

// Positions matter: kRecordOfTag refers to records by their place in this list. Entries are in
// name order with capitals before small letters, so a record added in the middle moves each later
// one up by one, and the numbers in the tag table must move too; the compiler does not check this.
// For example, tags 1, 5 and 6 hold 50, which is RoomRequestData, and tag 2 holds 35,
// LobbyRoomsInfoData.
inline constexpr std::array<RecordRoundTrip, 65> kRecords = {
    &DecodeAndWriteBack<AllPlayerReadyForQuickPlayResponseData>,
    &DecodeAndWriteBack<AnimationData>,
    &DecodeAndWriteBack<AnimatorTypeContainer>,
    &DecodeAndWriteBack<BalloonUpdateData>,
    &DecodeAndWriteBack<BulletImpactData>,
    &DecodeAndWriteBack<BulletRicochetData>,
    &DecodeAndWriteBack<BulletSpawnData>,
    &DecodeAndWriteBack<CTFGameEndGameStateUpdate>,
    &DecodeAndWriteBack<CaptureTheFlyPositionReset>,
    &DecodeAndWriteBack<CaptureTheFlyStartData>,
    &DecodeAndWriteBack<CaptureTheFlyUpdateData>,
    &DecodeAndWriteBack<ClientIdData>,
    &DecodeAndWriteBack<ClientNameData>,
    &DecodeAndWriteBack<CoOpGameEndGameStateUpdate>,
    &DecodeAndWriteBack<CollectCoinUpdate>,
    &DecodeAndWriteBack<CompressedData>,
    &DecodeAndWriteBack<DamageData>,
    &DecodeAndWriteBack<DeathMatchGameEndGameStateUpdate>,
    &DecodeAndWriteBack<DestoryCoinEvent>,
    &DecodeAndWriteBack<EmblemEventData>,
    &DecodeAndWriteBack<EnemiesUpdate>,
    &DecodeAndWriteBack<EnemyAttackEvent>,
    &DecodeAndWriteBack<EnemyChangeOfTargetEvent>,
    &DecodeAndWriteBack<EnemyCorsUpdateData>,
    &DecodeAndWriteBack<EnemyDespawnData>,
    &DecodeAndWriteBack<EnemyHealthUpdateData>,
    &DecodeAndWriteBack<EnemyInputData>,
    &DecodeAndWriteBack<EnemySpawnData>,
    &DecodeAndWriteBack<EnemyUpdateData>,
    &DecodeAndWriteBack<EventFeedData>,
    &DecodeAndWriteBack<ExplodingBalloonData>,
    &DecodeAndWriteBack<GameReadStateForLobby>,
    &DecodeAndWriteBack<GameStartData>,
    &DecodeAndWriteBack<GameUpdateData>,
    &DecodeAndWriteBack<InRoomData>,
    &DecodeAndWriteBack<LobbyRoomsInfoData>,
    &DecodeAndWriteBack<OnGameJoinData>,
    &DecodeAndWriteBack<OnePlayerLeftUpdateLeaderboardData>,
    &DecodeAndWriteBack<PlayerDespawnData>,
    &DecodeAndWriteBack<PlayerHealthUpdateCommand>,
    &DecodeAndWriteBack<PlayerInputData>,
    &DecodeAndWriteBack<PlayerKnockBackData>,
    &DecodeAndWriteBack<PlayerReSpawnData>,
    &DecodeAndWriteBack<PlayerSpawnData>,
    &DecodeAndWriteBack<PlayerUpdateData>,
    &DecodeAndWriteBack<PlayerUpdateDataArray>,
    &DecodeAndWriteBack<QuickPlayIDData>,
    &DecodeAndWriteBack<QuickPlayPollingResultData>,
    &DecodeAndWriteBack<RaycastData>,
    &DecodeAndWriteBack<RoomDisplayData>,
    &DecodeAndWriteBack<RoomRequestData>,
    &DecodeAndWriteBack<ServerMapLoadedData>,
    &DecodeAndWriteBack<ServerTimeSyncData>,
    &DecodeAndWriteBack<ShootingAngleData>,
    &DecodeAndWriteBack<ShootingAnimationData>,
    &DecodeAndWriteBack<SoundsData>,
    &DecodeAndWriteBack<SpawnBalloonUpdate>,
    &DecodeAndWriteBack<SpawnBulletServerResponse>,
    &DecodeAndWriteBack<SpawnEmblemUpdate>,
    &DecodeAndWriteBack<SpawnPickupUpdate>,
    &DecodeAndWriteBack<StartGameTimeData>,
    &DecodeAndWriteBack<TeamData>,
    &DecodeAndWriteBack<TimeSyncData>,
    &DecodeAndWriteBack<TrackedStatsUpdateEvent>,
    &DecodeAndWriteBack<WeaponEffectData>,
};

// The record each tag carries, as an index into kRecords; -1 for none.
inline constexpr std::array<int, 80> kRecordOfTag = {-1, 50, 35, 34, 35, 50, 50, -1, 50, -1, -1, -1, 11, 11, 34, -1, 50, 51, 11, -1, -1, 12, 11, -1, 32, 33, 15, 40, -1, 5, 4, 48, 64, 13, 17, 7, -1, 20, -1, 14, 18, 58, 19, 19, 19, 59, 56, -1, -1, 63, -1, -1, 62, 52, 15, -1, 29, -1, -1, 54, 15, 53, 15, 61, 37, -1, -1, -1, 55, -1, 31, 9, 10, 8, -1, 60, 46, 12, 47, 46};

} // namespace Tallowick::Wrenfall::Fuzz
