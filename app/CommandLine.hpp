#pragma once
// The options of the wrenfall executable, read from argv. Bad input gives a
// message and no options; the caller exits with code 2.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Tallowick::Wrenfall {

class CommandLine {
public:
    struct Options {
        bool headless = false;
        // Stop after this many frames (headless default: defaultHeadlessFrames).
        std::optional<int> frames;
        // Empty: the default data folder.
        std::filesystem::path dataDir;
        std::string scene = "SplashScreen";
        std::filesystem::path script;
        std::filesystem::path screenshot;
        std::optional<std::uint32_t> seed;
        bool help = false;
    };

    struct Result {
        std::optional<Options> options;
        // Why parsing failed (empty when it worked).
        std::string error;
    };

    static constexpr int defaultHeadlessFrames = 600;
    static constexpr int maxFrames = 100000000;
    static constexpr int badUsageExitCode = 2;

    // Arguments without the program name. Accepts "--opt value" and "--opt=value".
    static Result Parse(const std::vector<std::string>& args);
    static Result Parse(int argc, char** argv);
    static std::string Usage();
};

} // namespace Tallowick::Wrenfall
