#pragma once
// Byte-stream helpers of the save file kit.

#include <string>

#include "account/MemoryStream.hpp"

namespace Tallowick::Wrenfall::DataStreamUtilities {

class DataUtilities {
public:
    // The whole stream as Base64 (standard alphabet, padded), read from
    // position 0; the stream is left at position 0.
    static std::string ReadBytes(MemoryStream& streamToRead);
};

} // namespace Tallowick::Wrenfall::DataStreamUtilities
