#pragma once
// Prototype mode selector of the multiplayer menu: a mode button shows the
// mode's name, and the connect button loads the scene at build index 2. The
// chosen mode is not passed on.

#include <cstdint>

#include "engine/Behaviour.hpp"
#include "engine/Ref.hpp"
#include "engine/ui/Text.hpp"

namespace Tallowick::Wrenfall {

class HomeManager : public engine::Behaviour {
public:
    std::int32_t SelectedMode = 0;
    engine::Ref<engine::Text> ModeNameTxt;

    void Awake() override;
    void SelectMode(std::int32_t mode);
    void ConnectWithMode();
};

} // namespace Tallowick::Wrenfall
