/*
 * Moves a player's animator state to and from the wire as two 16-bit numbers followed by three
 * arrays. Serialize and Deserialize must keep the same field order, since nothing in the stream
 * names a field. AnimationCount is sent as a plain number and does not drive the reading of the
 * arrays.
 */
#include "net/messages/AnimationData.hpp"

#include "engine/Debug.hpp"

#include <string>
#include <utility>

namespace Tallowick::Wrenfall {

AnimationData::AnimationData(uint16_t id,
                             uint16_t animationCount,
                             std::vector<std::string> animationNames,
                             std::vector<uint16_t> animationNameLengths,
                             std::vector<::Tallowick::Wrenfall::AnimatorTypeContainer> animationContainers)
    : Id(id),
      AnimationCount(animationCount),
      animationNames(std::move(animationNames)),
      animationNameLengths(std::move(animationNameLengths)),
      animationContainers(std::move(animationContainers)) {}

void AnimationData::Serialize(MessageWriter& writer) const {
    writer.WriteUInt16(Id);
    writer.WriteUInt16(AnimationCount);
    // The lengths go out before the names, the reverse of the order in the struct and the
    // constructor; Deserialize depends on this order.
    writer.WriteUInt16s(animationNameLengths);
    writer.WriteStrings(animationNames);
    writer.WriteRecords(animationContainers);
}

void AnimationData::Deserialize(MessageReader& reader) {
    Id = reader.ReadUInt16();
    AnimationCount = reader.ReadUInt16();
    animationNameLengths = reader.ReadUInt16s();
    animationNames = reader.ReadStrings();
    animationContainers = reader.ReadRecords<::Tallowick::Wrenfall::AnimatorTypeContainer>();
    // Each array is read by its own count; a server that lets them drift apart is worth hearing about.
    if (animationNameLengths.size() != AnimationCount || animationNames.size() != AnimationCount ||
        animationContainers.size() != AnimationCount) {
        // A mismatch is only logged and the arrays stay as read: with AnimationCount 3 and two
        // names, animationNames still holds two. Code that indexes the arrays should go by their
        // own sizes.
        engine::Debug::LogWarning("AnimationData " + std::to_string(Id) + ": AnimationCount " + std::to_string(AnimationCount) +
                                  " disagrees with " + std::to_string(animationNameLengths.size()) + " name lengths, " +
                                  std::to_string(animationNames.size()) + " names and " +
                                  std::to_string(animationContainers.size()) + " containers");
    }
}

} // namespace Tallowick::Wrenfall
