/*
 * Packs one frame of a player's input, movement state, animation and optional shot into a message,
 * and unpacks it in the same order. Four flag lists carry their own counts, so their lengths may
 * differ between messages and later fields have no fixed offset.
 */
#include "net/messages/PlayerInputData.hpp"

#include <utility>

namespace Tallowick::Wrenfall {

// DidShoot is stored as given and is not derived from bulletSpawnData; passing false keeps the
// bullet in memory but leaves it out of the message.
PlayerInputData::PlayerInputData(std::vector<bool> keyinputs,
                                 uint16_t id,
                                 uint32_t simulationFrame,
                                 WireVector2 velocity,
                                 std::vector<bool> jumps,
                                 bool melee,
                                 std::vector<bool> swings,
                                 int8_t swap,
                                 uint16_t ownedBallonId,
                                 bool startFromBallonLandingRejection,
                                 std::vector<bool> playerStates,
                                 ::Tallowick::Wrenfall::AnimationData animationdata,
                                 bool didShoot,
                                 ::Tallowick::Wrenfall::BulletSpawnData bulletSpawnData)
    : Keyinputs(std::move(keyinputs)),
      Id(id),
      SimulationFrame(simulationFrame),
      Velocity(velocity),
      Jumps(std::move(jumps)),
      Melee(melee),
      Swings(std::move(swings)),
      Swap(swap),
      OwnedBallonId(ownedBallonId),
      StartFromBallonLandingRejection(startFromBallonLandingRejection),
      PlayerStates(std::move(playerStates)),
      Animationdata(std::move(animationdata)),
      DidShoot(didShoot),
      BulletSpawnData(std::move(bulletSpawnData)) {}

void PlayerInputData::Serialize(MessageWriter& writer) const {
    // Costs a 4-byte count plus one byte per eight flags or part of eight, so 10 keys take 6
    // bytes.
    writer.WriteBooleans(Keyinputs);
    writer.WriteUInt16(Id);
    writer.WriteUInt32(SimulationFrame);
    writer.WriteVector2(Velocity);
    writer.WriteBooleans(Jumps);
    writer.WriteBoolean(Melee);
    writer.WriteBooleans(Swings);
    writer.WriteSByte(Swap);
    writer.WriteUInt16(OwnedBallonId);
    writer.WriteBoolean(StartFromBallonLandingRejection);
    writer.WriteBooleans(PlayerStates);
    // No length or flag precedes the animation record, so its Deserialize must consume exactly
    // what its Serialize wrote, or the shot flag after it is misread.
    Animationdata.Serialize(writer);
    writer.WriteOptionalRecord(DidShoot, BulletSpawnData);
}

void PlayerInputData::Deserialize(MessageReader& reader) {
    Keyinputs = reader.ReadBooleans();
    Id = reader.ReadUInt16();
    SimulationFrame = reader.ReadUInt32();
    Velocity = reader.ReadVector2();
    Jumps = reader.ReadBooleans();
    Melee = reader.ReadBoolean();
    Swings = reader.ReadBooleans();
    Swap = reader.ReadSByte();
    OwnedBallonId = reader.ReadUInt16();
    StartFromBallonLandingRejection = reader.ReadBoolean();
    PlayerStates = reader.ReadBooleans();
    Animationdata.Deserialize(reader);
    // Sets both members: without a shot, BulletSpawnData is reset to its default, so a reused
    // object does not keep an earlier bullet.
    DidShoot = reader.ReadOptionalRecord(BulletSpawnData);
}

} // namespace Tallowick::Wrenfall
