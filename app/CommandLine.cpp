/*
 * Walks the argument list once, left to right, and gives back either a filled Options or one error
 * message. The argv overload drops the program name and hands the rest to the vector overload,
 * which splits "--name=value" and writes each accepted value into a local Options. The first bad
 * argument ends the walk, so options gathered before it are dropped. When an option is repeated,
 * the later value replaces the earlier one.
 */
#include "app/CommandLine.hpp"

#include <charconv>
#include <limits>
#include <string_view>

namespace Tallowick::Wrenfall {

namespace {

// Whole decimal numbers only: no sign, no spaces, no trailing text.
template <class T>
std::optional<T> ParseNumber(std::string_view text, T minimum, T maximum) {
    // The digit check turns away "-5", which from_chars would accept for a signed type, as well as
    // empty text.
    if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
    T value{};
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character that is no digit, so "12x" parses as 12 but leaves
    // `end` on the x and is refused here. A number too large for T comes back as an error code.
    if (ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    if (value < minimum || value > maximum) return std::nullopt;
    return value;
}

CommandLine::Result Fail(std::string why) { return {std::nullopt, std::move(why)}; }

} // namespace

CommandLine::Result CommandLine::Parse(const std::vector<std::string>& args) {
    Options options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i];
        std::optional<std::string> inlineValue;
        // Only the first '=' splits, so "--data-dir=a=b" gives the value "a=b". The value is
        // copied out before resize cuts it off the name.
        if (const auto eq = name.find('='); name.rfind("--", 0) == 0 && eq != std::string::npos) {
            inlineValue = name.substr(eq + 1);
            name.resize(eq);
        }
        const bool takesValue = name == "--frames" || name == "--data-dir" || name == "--scene" ||
                                name == "--script" || name == "--screenshot" || name == "--seed";
        if (!takesValue) {
            if (name != "--headless" && name != "--help" && name != "-h") return Fail("unknown option: " + args[i]);
            if (inlineValue) return Fail("option " + name + " takes no value");
            if (name == "--headless") options.headless = true;
            else options.help = true;
            continue;
        }
        std::string value;
        if (inlineValue) {
            value = *inlineValue;
        } else {
            if (i + 1 >= args.size()) return Fail("option " + name + " needs a value");
            // Moving `i` on here keeps the loop from reading the value as an option of its own.
            value = args[++i];
        }
        if (name == "--frames") {
            const auto frames = ParseNumber<int>(value, 1, maxFrames);
            if (!frames) return Fail("--frames needs a whole number from 1 to " + std::to_string(maxFrames) + ", not \"" + value + "\"");
            options.frames = *frames;
        } else if (name == "--seed") {
            const auto seed = ParseNumber<std::uint32_t>(value, 0, std::numeric_limits<std::uint32_t>::max());
            if (!seed) return Fail("--seed needs a whole number from 0 to 4294967295, not \"" + value + "\"");
            options.seed = *seed;
        } else if (value.empty()) {
            // Only the text options get this far with an empty value, for example "--scene=";
            // ParseNumber has already refused it for the two number options.
            return Fail("option " + name + " needs a non-empty value");
        } else if (name == "--data-dir") {
            options.dataDir = value;
        } else if (name == "--scene") {
            options.scene = value;
        } else if (name == "--script") {
            options.script = value;
        } else {
            options.screenshot = value;
        }
    }
    return {options, {}};
}

CommandLine::Result CommandLine::Parse(int argc, char** argv) {
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
    return Parse(args);
}

std::string CommandLine::Usage() {
    return "usage: wrenfall [options]\n"
           "  --headless         run without a window (also when no display is present)\n"
           "  --frames N         stop after N frames (headless default: 600)\n"
           "  --data-dir DIR     folder for everything the game writes\n"
           "                     (default: $XDG_DATA_HOME/wrenfall or ~/.local/share/wrenfall)\n"
           "  --scene NAME       start scene (default: SplashScreen)\n"
           "  --script FILE      scripted input (keys, mouse, touches by frame)\n"
           "  --screenshot FILE  save the last frame as a PNG (works headless)\n"
           "  --seed N           random seed\n"
           "  --help             this text\n";
}

} // namespace Tallowick::Wrenfall
