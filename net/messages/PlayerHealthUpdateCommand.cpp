/*
 * Writes and reads a health change whose length depends on IsDead. The flag goes ahead of the
 * respawn fields so that Deserialize knows whether to expect them.
 */
#include "net/messages/PlayerHealthUpdateCommand.hpp"

#include <utility>

namespace Tallowick::Wrenfall {

PlayerHealthUpdateCommand::PlayerHealthUpdateCommand(uint16_t playerWhoGotDamagedID,
                                                     float playersNewhealth,
                                                     bool isDead,
                                                     double respawnTime,
                                                     WireVector2 newSpawnPos,
                                                     uint16_t spawnDirection,
                                                     bool isHealing)
    : PlayerWhoGotDamagedID(playerWhoGotDamagedID),
      PlayersNewhealth(playersNewhealth),
      IsDead(isDead),
      RespawnTime(respawnTime),
      NewSpawnPos(newSpawnPos),
      SpawnDirection(spawnDirection),
      IsHealing(isHealing) {}

void PlayerHealthUpdateCommand::Serialize(MessageWriter& writer) const {
    writer.WriteUInt16(PlayerWhoGotDamagedID);
    writer.WriteSingle(PlayersNewhealth);
    writer.WriteBoolean(IsDead);
    // The block adds 8 + 8 + 2 = 18 bytes, making 26 on death against 8 otherwise. Respawn values
    // set while IsDead is false are not sent.
    if (IsDead) {
        writer.WriteDouble(RespawnTime);
        writer.WriteVector2(NewSpawnPos);
        writer.WriteUInt16(SpawnDirection);
    }
    writer.WriteBoolean(IsHealing);
}

void PlayerHealthUpdateCommand::Deserialize(MessageReader& reader) {
    PlayerWhoGotDamagedID = reader.ReadUInt16();
    PlayersNewhealth = reader.ReadSingle();
    IsDead = reader.ReadBoolean();
    if (IsDead) {
        RespawnTime = reader.ReadDouble();
        NewSpawnPos = reader.ReadVector2();
        SpawnDirection = reader.ReadUInt16();
    } else {
        // Clears the respawn fields so that an object read into twice does not keep values from an
        // earlier death.
        RespawnTime = double{};
        NewSpawnPos = WireVector2{};
        SpawnDirection = uint16_t{};
    }
    // Stands after the optional block, so its offset is 7 for a living player and 25 for a dead
    // one; both branches must leave the reader exactly here.
    IsHealing = reader.ReadBoolean();
}

} // namespace Tallowick::Wrenfall
