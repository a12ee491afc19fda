#pragma once
// A weapon effect at an aim angle (tag 32).

#include "net/messages/MessageReader.hpp"
#include "net/messages/MessageWriter.hpp"

#include <cstddef>
#include <cstdint>

namespace Tallowick::Wrenfall {

struct WeaponEffectData {
    uint16_t ownerID = 0;
    float shootAngle = 0.0f;

    // The fewest bytes one WeaponEffectData takes on the wire.
    static constexpr size_t MinWireSize = 6;

    WeaponEffectData() = default;
    WeaponEffectData(uint16_t ownerID, float shootAngle);

    void Serialize(MessageWriter& writer) const;
    void Deserialize(MessageReader& reader);

    bool operator==(const WeaponEffectData&) const = default;
};

} // namespace Tallowick::Wrenfall
