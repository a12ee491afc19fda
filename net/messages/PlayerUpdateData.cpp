/*
 * Builds a player snapshot and moves it through the byte stream. Fixed-size fields come first,
 * then the state list, the nested animation record, and last the shot, which is present only if
 * DidShoot is set. Serialize and Deserialize mirror each other step by step, so a field added to
 * one needs the same place in the other.
 */
#include "net/messages/PlayerUpdateData.hpp"

#include <utility>

namespace Tallowick::Wrenfall {

PlayerUpdateData::PlayerUpdateData(uint16_t id,
                                   float eulerAnglesY,
                                   WireVector2 position,
                                   bool melee,
                                   int8_t swap,
                                   uint32_t simulationFrame,
                                   uint16_t movedBallonId,
                                   WireVector2 movedBallonPosition,
                                   bool ballonLandingRejection,
                                   std::vector<bool> playerStateData,
                                   ::Tallowick::Wrenfall::AnimationData playerAnimationData,
                                   bool didShoot,
                                   ::Tallowick::Wrenfall::BulletSpawnData bulletSpawnData)
    : Id(id),
      EulerAnglesY(eulerAnglesY),
      Position(position),
      Melee(melee),
      Swap(swap),
      SimulationFrame(simulationFrame),
      MovedBallonId(movedBallonId),
      MovedBallonPosition(movedBallonPosition),
      BallonLandingRejection(ballonLandingRejection),
      PlayerStateData(std::move(playerStateData)),
      PlayerAnimationData(std::move(playerAnimationData)),
      DidShoot(didShoot),
      BulletSpawnData(std::move(bulletSpawnData)) {}

// The fields up to BallonLandingRejection take 2 + 4 + 8 + 1 + 1 + 4 + 2 + 8 + 1 = 31 bytes. An
// empty state list adds 4, the smallest animation record 16 and an unset DidShoot 1, giving the 52
// of MinWireSize.
void PlayerUpdateData::Serialize(MessageWriter& writer) const {
    writer.WriteUInt16(Id);
    writer.WriteSingle(EulerAnglesY);
    writer.WriteVector2(Position);
    writer.WriteBoolean(Melee);
    writer.WriteSByte(Swap);
    writer.WriteUInt32(SimulationFrame);
    writer.WriteUInt16(MovedBallonId);
    writer.WriteVector2(MovedBallonPosition);
    writer.WriteBoolean(BallonLandingRejection);
    writer.WriteBooleans(PlayerStateData);
    PlayerAnimationData.Serialize(writer);
    // Without a shot, BulletSpawnData's contents stay off the wire.
    writer.WriteOptionalRecord(DidShoot, BulletSpawnData);
}

void PlayerUpdateData::Deserialize(MessageReader& reader) {
    Id = reader.ReadUInt16();
    EulerAnglesY = reader.ReadSingle();
    Position = reader.ReadVector2();
    Melee = reader.ReadBoolean();
    Swap = reader.ReadSByte();
    SimulationFrame = reader.ReadUInt32();
    MovedBallonId = reader.ReadUInt16();
    MovedBallonPosition = reader.ReadVector2();
    BallonLandingRejection = reader.ReadBoolean();
    PlayerStateData = reader.ReadBooleans();
    PlayerAnimationData.Deserialize(reader);
    // Fills BulletSpawnData through the argument and returns the flag, so check DidShoot before
    // using the shot.
    DidShoot = reader.ReadOptionalRecord(BulletSpawnData);
}

} // namespace Tallowick::Wrenfall
