#pragma once
// The matchmaking screen's background strip scrolls left at 40 units a
// second and jumps back to its authored place once it reaches x -3000.

#include "engine/Behaviour.hpp"
#include "engine/Ref.hpp"
#include "engine/Vector2.hpp"
#include "engine/ui/RectTransform.hpp"

namespace Tallowick::Wrenfall {

class Matchmaking_ScrollBackground : public engine::Behaviour {
public:
    engine::Ref<engine::RectTransform> m_localTransform;
    engine::Vector2 m_positionChange{40.0f, 0.0f};
    engine::Vector2 m_originalPosition;

    void Awake() override;
    void Start() override;
    void Update() override;
    // Puts the strip back; a button or event target, not the engine's disable step.
    void onDisable();
};

} // namespace Tallowick::Wrenfall
