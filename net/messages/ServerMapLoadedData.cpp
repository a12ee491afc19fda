/*
 * Carries one scene name to and from the byte stream.
 */
#include "net/messages/ServerMapLoadedData.hpp"

#include <utility>

namespace Tallowick::Wrenfall {

// Takes the string by value and moves it, so a caller passing a temporary avoids a copy.
ServerMapLoadedData::ServerMapLoadedData(std::string roomSceneName)
    : roomSceneName(std::move(roomSceneName)) {}

void ServerMapLoadedData::Serialize(MessageWriter& writer) const {
    writer.WriteString(roomSceneName);
}

void ServerMapLoadedData::Deserialize(MessageReader& reader) {
    roomSceneName = reader.ReadString();
}

} // namespace Tallowick::Wrenfall
