#pragma once
// On a built-in part of a character model (default weapon set, hair, tube or
// skin renderer): links the part into the character at its root on creation.

#include <cstdint>

#include "engine/Behaviour.hpp"
#include "engine/Ref.hpp"

namespace Tallowick::Wrenfall {

class SocketableCharacter;

class BuiltInCostume : public engine::Behaviour {
public:
    enum class Type : std::int32_t { WEAPON_SET = 0, HAIR_STYLE = 1, TUBE_RENDERER = 2, SKIN_RENDERER = 3 };

    engine::Ref<SocketableCharacter> socketableCharacter;
    Type builtinType = Type::WEAPON_SET;
    bool autoLink = true;

    // Registers the part with the character at the root of its hierarchy.
    void Awake() override;
};

} // namespace Tallowick::Wrenfall
