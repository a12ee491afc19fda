/*
 * Converts a message to compact JSON text and back. Reading reports bad input through an empty
 * optional instead of an exception.
 */
#include "multiplayer/Message.hpp"

#include <nlohmann/json.hpp>

namespace Tallowick::Wrenfall::MPTestChat {

std::string Message::ToJson() const {
    // Text that is not valid UTF-8 is written with replacement characters rather than refused.
    return nlohmann::json{{"sender", sender}, {"text", text}}.dump(-1, ' ', false,
                                                                   nlohmann::json::error_handler_t::replace);
}

std::optional<Message> Message::FromJson(const std::string& rawJson) {
    // With exceptions turned off, malformed text yields a discarded value, which is not an object,
    // so the next check rejects it too.
    const nlohmann::json j = nlohmann::json::parse(rawJson, nullptr, false);
    if (!j.is_object()) return std::nullopt;
    const auto sender = j.find("sender");
    const auto text = j.find("text");
    // The types are checked first because get<std::string>() throws on a value that isn't a
    // string.
    if (sender == j.end() || text == j.end() || !sender->is_string() || !text->is_string()) return std::nullopt;
    return Message{sender->get<std::string>(), text->get<std::string>()};
}

} // namespace Tallowick::Wrenfall::MPTestChat
