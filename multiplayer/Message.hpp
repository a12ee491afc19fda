#pragma once
// One test-chat message as the realtime database stores it: a JSON object
// with "sender" and "text".

#include <optional>
#include <string>

namespace Tallowick::Wrenfall::MPTestChat {

struct Message {
    std::string sender;
    std::string text;

    std::string ToJson() const;
    // Nothing unless the JSON is an object whose "sender" and "text" are texts.
    static std::optional<Message> FromJson(const std::string& rawJson);
};

} // namespace Tallowick::Wrenfall::MPTestChat
