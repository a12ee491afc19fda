#pragma once
// Input of a server-driven enemy; no client tag carries it. Flag 5 says whether a time follows.

#include "net/messages/MessageReader.hpp"
#include "net/messages/MessageWriter.hpp"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Tallowick::Wrenfall {

struct EnemyInputData {
    std::vector<bool> Keyinputs;
    WireVector4 LookDirection;
    uint32_t Time = 0;

    // The fewest bytes one EnemyInputData takes on the wire.
    static constexpr size_t MinWireSize = 20;

    EnemyInputData() = default;
    EnemyInputData(std::vector<bool> keyinputs, WireVector4 lookDirection, uint32_t time);

    void Serialize(MessageWriter& writer) const;
    void Deserialize(MessageReader& reader);

    bool operator==(const EnemyInputData&) const = default;
};

} // namespace Tallowick::Wrenfall
