/*
 * Turns a whole stream into Base64 text, whatever its position on entry, and leaves it rewound for
 * the next reader.
 */
#include "account/DataUtilities.hpp"

#include "platform/crypto/Base64.hpp"

namespace Tallowick::Wrenfall::DataStreamUtilities {

std::string DataUtilities::ReadBytes(MemoryStream& streamToRead) {
    streamToRead.Seek(0);
    const std::string text = platform::Base64::Encode(streamToRead.Bytes());
    streamToRead.Seek(0);
    return text;
}

} // namespace Tallowick::Wrenfall::DataStreamUtilities
