#pragma once
// Manager log lines with a bold coloured tag naming the calling source file:
// "<b><color=#{colour}>[{file stem}]</color></b> {message}".

#include <source_location>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/Debug.hpp"

namespace Tallowick::Wrenfall {

class Log {
public:
    // `colour` is six hexadecimal digits; a "#" in it is dropped. The caller's
    // file is taken from the call site, so the tag names the file that logged.
    template <typename T>
    static void Write(const T& message, std::string_view colour,
                      std::source_location caller = std::source_location::current()) {
        Emit(engine::LogSeverity::Information, Text(message), colour, caller);
    }

    template <typename T>
    static void WriteWarning(const T& message, std::string_view colour,
                             std::source_location caller = std::source_location::current()) {
        Emit(engine::LogSeverity::Warning, Text(message), colour, caller);
    }

    template <typename T>
    static void WriteError(const T& message, std::string_view colour,
                           std::source_location caller = std::source_location::current()) {
        Emit(engine::LogSeverity::Error, Text(message), colour, caller);
    }

    // The full line as it is written, for callers that build it themselves.
    static std::string Format(std::string_view message, std::string_view colour, std::string_view sourceFile);

    // Source file name without directory and extension; empty for an empty path.
    static std::string FileStem(std::string_view sourceFile);

private:
    static void Emit(engine::LogSeverity severity, const std::string& message, std::string_view colour,
                     const std::source_location& caller);

    template <typename T>
    static std::string Text(const T& message) {
        if constexpr (std::is_same_v<T, bool>) {
            return message ? "True" : "False";
        } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
            return std::string(std::string_view(message));
        } else {
            std::ostringstream out;
            out << message;
            return out.str();
        }
    }
};

} // namespace Tallowick::Wrenfall
