/*
 * Names a joint's game object after its socket type and hands its transform to the character at
 * the top of the hierarchy. Awake does both: it renames through OnValidate, looks up
 * SocketableCharacter on the root, asks it for the field matching socketType and stores the
 * transform there. SocketableCharacter::GetSocket reads that same field, so a lookup made before
 * this socket's Awake does not see it.
 */
#include "core/items/Socket.hpp"

#include <array>
#include <string>

#include "core/items/SocketableCharacter.hpp"
#include "engine/Debug.hpp"
#include "engine/GameObject.hpp"
#include "engine/content/TypeBuilder.hpp"

namespace Tallowick::Wrenfall {

namespace {
// Indexed by the numeric value of Socket::Type, so the order must follow the enum: HAND_RIGHT is 7
// and entry 7 is "HAND_RIGHT".
constexpr std::array<std::string_view, 12> kTypeNames = {
    "UNDEFINED", "HEAD",       "FACE",          "BACK",           "BODY",      "TUBE",
    "HAND_LEFT", "HAND_RIGHT", "SHOULDER_LEFT", "SHOULDER_RIGHT", "FOOT_LEFT", "FOOT_RIGHT"};

const auto types = engine::RegisterEnum<Socket::Type>({{"UNDEFINED", Socket::Type::UNDEFINED},
                                                       {"HEAD", Socket::Type::HEAD},
                                                       {"FACE", Socket::Type::FACE},
                                                       {"BACK", Socket::Type::BACK},
                                                       {"BODY", Socket::Type::BODY},
                                                       {"TUBE", Socket::Type::TUBE},
                                                       {"HAND_LEFT", Socket::Type::HAND_LEFT},
                                                       {"HAND_RIGHT", Socket::Type::HAND_RIGHT},
                                                       {"SHOULDER_LEFT", Socket::Type::SHOULDER_LEFT},
                                                       {"SHOULDER_RIGHT", Socket::Type::SHOULDER_RIGHT},
                                                       {"FOOT_LEFT", Socket::Type::FOOT_LEFT},
                                                       {"FOOT_RIGHT", Socket::Type::FOOT_RIGHT}});
const auto registration = engine::Register<Socket>("Socket")
                              .Field("socketableCharacter", &Socket::socketableCharacter)
                              .Field("socketType", &Socket::socketType);
} // namespace

std::string_view Socket::TypeName(Type type) {
    // A negative value turns into a huge unsigned index, so the single upper bound check catches
    // it too: -1 and 12 both give "UNDEFINED".
    const auto index = static_cast<std::size_t>(type);
    return index < kTypeNames.size() ? kTypeNames[index] : std::string_view("UNDEFINED");
}

void Socket::OnValidate() {
    gameObject->name = "*SOCKET_" + std::string(TypeName(socketType));
}

void Socket::Awake() {
    OnValidate();
    socketableCharacter = transform->GetRoot()->gameObject->GetComponent<SocketableCharacter>();
    // Without a character at the root nothing is logged; the joint has still been renamed.
    if (!socketableCharacter) {
        return;
    }
    // Points at the character's own field, so the assignment below changes the character. Two
    // sockets of one type under the same root share a field, and the last to run Awake wins.
    engine::Ref<engine::Transform>* field = socketableCharacter->SocketField(socketType);
    if (!field) {
        engine::Debug::LogError("UNDEFINED SOCKET TYPE");
        return;
    }
    *field = transform;
}

} // namespace Tallowick::Wrenfall
