/*
 * Joins a fixed prefix, an optional failure mark and the message into one line, and picks the log
 * level by the same flag.
 */
#include "account/DebugNewMasage.hpp"

#include <string>

#include "engine/Debug.hpp"

namespace Tallowick::Wrenfall {

void DebugNewMasage::Write(std::string_view message, bool failed) {
    std::string line = Prefix;
    if (failed) line += FailedMark;
    line += message;
    if (failed)
        engine::Debug::LogError(line);
    else
        engine::Debug::Log(line);
}

} // namespace Tallowick::Wrenfall
