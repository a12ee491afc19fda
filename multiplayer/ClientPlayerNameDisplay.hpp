#pragma once
// The floating name label of an avatar: the identity's network name, in its team's colour.

#include "engine/Behaviour.hpp"
#include "engine/Color.hpp"
#include "engine/Ref.hpp"
#include "engine/ui/Text.hpp"

namespace Tallowick::Wrenfall {

class ClientPlayerNameDisplay : public engine::Behaviour {
public:
    engine::Ref<engine::Text> text;

    void Start() override;
    void ChangeTextColour(engine::Color colour);
};

} // namespace Tallowick::Wrenfall
