/*
 * Builds the tagged log line and passes it to the engine's debug output. Emit takes the file name
 * from the recorded call site, and Format puts its stem in a coloured tag before the message.
 */
#include "core/common/Log.hpp"

#include <algorithm>

namespace Tallowick::Wrenfall {

std::string Log::FileStem(std::string_view sourceFile) {
    // Both slash styles are searched, and only the last dot is cut: "src/ui/Menu.test.cpp" gives
    // "Menu.test".
    const auto slash = sourceFile.find_last_of("/\\");
    std::string_view name = slash == std::string_view::npos ? sourceFile : sourceFile.substr(slash + 1);
    const auto dot = name.rfind('.');
    // A leading dot (".hidden") is part of the name, not an extension.
    if (dot != std::string_view::npos && dot != 0) {
        name = name.substr(0, dot);
    }
    return std::string(name);
}

std::string Log::Format(std::string_view message, std::string_view colour, std::string_view sourceFile) {
    std::string hex(colour);
    // The markup supplies its own "#", so "#FFAA00" and "FFAA00" give the same tag.
    hex.erase(std::remove(hex.begin(), hex.end(), '#'), hex.end());
    std::string line;
    line.reserve(hex.size() + message.size() + 40);
    line += "<b><color=#";
    line += hex;
    line += ">[";
    line += FileStem(sourceFile);
    line += "]</color></b> ";
    line += message;
    return line;
}

void Log::Emit(engine::LogSeverity severity, const std::string& message, std::string_view colour,
               const std::source_location& caller) {
    const char* file = caller.file_name();
    // A string_view must not be built from a null pointer, so a null name becomes an empty view
    // and the tag reads "[]".
    engine::Debug::Write(severity, Format(message, colour, file ? std::string_view(file) : std::string_view()));
}

} // namespace Tallowick::Wrenfall
