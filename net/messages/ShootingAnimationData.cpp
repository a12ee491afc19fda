/*
 * Carries a player id and two independent flags to and from the byte stream.
 */
#include "net/messages/ShootingAnimationData.hpp"

#include <utility>

namespace Tallowick::Wrenfall {

ShootingAnimationData::ShootingAnimationData(uint16_t id, bool shootEnd, bool shoot)
    : Id(id),
      ShootEnd(shootEnd),
      Shoot(shoot) {}

// ShootEnd goes before Shoot; both are single bytes, so reversing them on one side would silently
// exchange their meaning.
void ShootingAnimationData::Serialize(MessageWriter& writer) const {
    writer.WriteUInt16(Id);
    writer.WriteBoolean(ShootEnd);
    writer.WriteBoolean(Shoot);
}

void ShootingAnimationData::Deserialize(MessageReader& reader) {
    Id = reader.ReadUInt16();
    ShootEnd = reader.ReadBoolean();
    Shoot = reader.ReadBoolean();
}

} // namespace Tallowick::Wrenfall
