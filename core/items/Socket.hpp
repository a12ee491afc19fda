#pragma once
// On a joint of a character model: an attachment point for costume pieces and
// gun models. It registers its transform with the character at its root.

#include <cstdint>
#include <string_view>

#include "engine/Behaviour.hpp"
#include "engine/Ref.hpp"

namespace Tallowick::Wrenfall {

class SocketableCharacter;

class Socket : public engine::Behaviour {
public:
    enum class Type : std::int32_t {
        UNDEFINED = 0,
        HEAD = 1,
        FACE = 2,
        BACK = 3,
        BODY = 4,
        TUBE = 5,
        HAND_LEFT = 6,
        HAND_RIGHT = 7,
        SHOULDER_LEFT = 8,
        SHOULDER_RIGHT = 9,
        FOOT_LEFT = 10,
        FOOT_RIGHT = 11,
    };

    engine::Ref<SocketableCharacter> socketableCharacter;
    Type socketType = Type::UNDEFINED;

    // Registers the socket with the character at the root of its hierarchy.
    void Awake() override;

    // Authoring check: names the joint after its type ("*SOCKET_HAND_RIGHT").
    // Run on creation too, so content built without the authoring tool reads the same.
    void OnValidate();

    static std::string_view TypeName(Type type);
};

} // namespace Tallowick::Wrenfall
