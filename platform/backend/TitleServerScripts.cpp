/*
 * Two scripts are installed in a registry as callbacks that take JSON arguments and a script
 * context. Each one validates its arguments first, so malformed input throws std::invalid_argument
 * before the context is touched. After that the context is changed and a small JSON object is
 * returned as the answer.
 */
#include "platform/backend/TitleServerScripts.hpp"

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>

namespace platform {
namespace {

std::int32_t ReadScore(const nlohmann::json& args) {
    if (!args.is_object() || !args.contains(TitleServerScripts::ScoreStatistic)) {
        throw std::invalid_argument("expected {\"Score\": a whole number}");
    }
    const nlohmann::json& score = args.at(TitleServerScripts::ScoreStatistic);
    if (!score.is_number_integer()) throw std::invalid_argument("Score must be a whole number");
    // A JSON integer is held as signed or unsigned, so each form is read in its own 64-bit type
    // and checked before narrowing. Reading a huge unsigned value as signed could wrap it into
    // range. 2147483647 passes and 2147483648 throws.
    if (score.is_number_unsigned()) {
        if (score.get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) {
            throw std::invalid_argument("Score is out of range");
        }
        return static_cast<std::int32_t>(score.get<std::uint64_t>());
    }
    std::int64_t value = score.get<std::int64_t>();
    if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max()) {
        throw std::invalid_argument("Score is out of range");
    }
    return static_cast<std::int32_t>(value);
}

std::string ReadTag(const nlohmann::json& args) {
    if (!args.is_object() || !args.contains("tag") || !args.at("tag").is_string() ||
        args.at("tag").get<std::string>().empty()) {
        throw std::invalid_argument("expected {\"tag\": a segment name}");
    }
    return args.at("tag").get<std::string>();
}

} // namespace

void TitleServerScripts::Register(ServerScriptRegistry& registry) {
    registry.Register(UpdatePlayerStats, [](const nlohmann::json& args, ServerScriptContext& context) {
        context.UpdateStatistic(ScoreStatistic, ReadScore(args));
        // The answer is read back from the context rather than echoed from the arguments, with 0
        // when the context holds no value.
        return nlohmann::json{{ScoreStatistic, context.GetStatistic(ScoreStatistic).value_or(0)}};
    });
    registry.Register(CompleteDemoSurvey, [](const nlohmann::json& args, ServerScriptContext& context) {
        std::string tag = ReadTag(args);
        context.AddPlayerToSegment(tag);
        return nlohmann::json{{"messageValue", "Player added to segment " + tag}};
    });
}

} // namespace platform
