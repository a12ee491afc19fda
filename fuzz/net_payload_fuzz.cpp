// Every payload record's decoder on arbitrary bytes: the first byte picks
// the record, the rest is its payload. A decoded record is written back.

#include "RecordDecoders.hpp"
#include "engine/Debug.hpp"

#include <cstddef>
#include <cstdint>

using namespace Tallowick::Wrenfall;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Debug::SetEchoToStderr(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) {
        return 0;
    }
    MessageReader reader(std::span<const uint8_t>(data + 1, size - 1));
    try {
        Fuzz::kRecords[data[0] % Fuzz::kRecords.size()](reader);
    } catch (const WireFormatError&) {
    }
    return 0;
}
