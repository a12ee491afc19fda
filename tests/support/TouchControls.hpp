#pragma once
// Tests that drive the story character directly: with no finger down the
// level's touch controls would stop it every physics step. The in-game canvas
// switches its children back on when a level starts, so the input manager's
// component is switched off rather than its object.

#include "core/input/InputManager.hpp"
#include "engine/GameObject.hpp"

namespace support {

inline void SilenceTouchControls() {
    if (engine::GameObject* input = engine::GameObject::Find("InputManager"))
        if (auto* manager = input->GetComponent<Tallowick::Wrenfall::InputManager>()) manager->SetEnabled(false);
}

} // namespace support
