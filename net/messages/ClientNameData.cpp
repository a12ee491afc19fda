/*
 * Carries two strings, the name first and the backend id second; reading them in the other order
 * would silently exchange them.
 */
#include "net/messages/ClientNameData.hpp"

#include <utility>

namespace Tallowick::Wrenfall {

ClientNameData::ClientNameData(std::string name, std::string backendId)
    : Name(std::move(name)),
      BackendId(std::move(backendId)) {}

void ClientNameData::Serialize(MessageWriter& writer) const {
    writer.WriteString(Name);
    writer.WriteString(BackendId);
}

void ClientNameData::Deserialize(MessageReader& reader) {
    Name = reader.ReadString();
    BackendId = reader.ReadString();
}

} // namespace Tallowick::Wrenfall
