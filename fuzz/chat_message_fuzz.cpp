// Test-chat messages as the realtime database hands them over, on arbitrary
// bytes: the reader either refuses the child or gives a message, and a
// message it gives writes back to JSON that reads as the same message.

#include "multiplayer/Message.hpp"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

using Tallowick::Wrenfall::MPTestChat::Message;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string raw(reinterpret_cast<const char*>(data), size);
    const auto message = Message::FromJson(raw);
    if (!message) return 0;
    const auto again = Message::FromJson(message->ToJson());
    if (!again || again->sender != message->sender || again->text != message->text) std::abort();
    return 0;
}
