#pragma once
// Animator state of one player: parameter names and values, inside input and update records.

#include "net/messages/AnimatorTypeContainer.hpp"
#include "net/messages/MessageReader.hpp"
#include "net/messages/MessageWriter.hpp"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace Tallowick::Wrenfall {

struct AnimationData {
    uint16_t Id = 0;
    uint16_t AnimationCount = 0;
    std::vector<std::string> animationNames;
    std::vector<uint16_t> animationNameLengths;
    std::vector<::Tallowick::Wrenfall::AnimatorTypeContainer> animationContainers;

    // The fewest bytes one AnimationData takes on the wire.
    static constexpr size_t MinWireSize = 16;

    AnimationData() = default;
    AnimationData(uint16_t id,
                  uint16_t animationCount,
                  std::vector<std::string> animationNames,
                  std::vector<uint16_t> animationNameLengths,
                  std::vector<::Tallowick::Wrenfall::AnimatorTypeContainer> animationContainers);

    void Serialize(MessageWriter& writer) const;
    void Deserialize(MessageReader& reader);

    bool operator==(const AnimationData&) const = default;
};

} // namespace Tallowick::Wrenfall
