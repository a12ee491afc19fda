// The packed layouts: the first byte picks an unpacker and whether the rest
// is inflated first. Whatever unpacks must pack again, and packing what
// that gives back must reproduce the same bytes.

#include "engine/Debug.hpp"
#include "net/CompressionUtility.hpp"

#include <cstddef>
#include <cstdint>

using namespace Tallowick::Wrenfall;

namespace {

// Compares the second packing with the first, not with the input, so bytes that unpack but aren't
// in the form pack writes are still accepted.
template <class Unpack, class Pack>
void RoundTrip(std::span<const uint8_t> bytes, Unpack unpack, Pack pack) {
    const std::vector<uint8_t> packed = pack(unpack(bytes));
    if (pack(unpack(packed)) != packed) {
        __builtin_trap();
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Debug::SetEchoToStderr(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) {
        return 0;
    }
    std::span<const uint8_t> bytes(data + 1, size - 1);
    // Declared outside the if block because bytes becomes a view into it after inflation and has
    // to stay valid through RoundTrip.
    std::vector<uint8_t> inflated;
    // A WireFormatError is the accepted way to refuse input; other exception types escape and end
    // the run.
    try {
        if (data[0] & 0x80) {
            inflated = CompressionUtility::Decompress(bytes);
            bytes = inflated;
        }
        using C = CompressionUtility;
        // The whole byte goes into the remainder, top bit included: 0x02 and 0x80 (128 % 6 = 2)
        // both pick case 2, but only the second inflates first.
        switch (data[0] % 6) {
        case 0:
            RoundTrip(bytes, C::RetrieveGameUpdateSerializable, C::StreamGameUpdateSerializableByte);
            break;
        case 1:
            RoundTrip(bytes, C::RetrievePlayerInputSerializable, C::StreamPlayerInputSerializableByte);
            break;
        case 2:
            RoundTrip(bytes, C::RetrieveShootingAngleAnimationDataSerializable, C::StreamShootingAngleAnimationSerializable);
            break;
        case 3:
            RoundTrip(bytes, C::RetrieveShootingAnimationDataSerializable, C::StreamShootingAnimationSerializable);
            break;
        case 4:
            RoundTrip(bytes, C::RetrieveServerTimeDataSerializable, C::StreamServerTimeSerializable);
            break;
        case 5:
            RoundTrip(bytes, C::RetrieveBulletSpawnDataSerializable, C::StreamBulletSpawnSerializable);
            break;
        }
    } catch (const WireFormatError&) {
    }
    return 0;
}
