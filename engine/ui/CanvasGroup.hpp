#pragma once
// Fades and switches a whole user-interface subtree: alpha, interaction and
// whether its graphics take pointer hits. "SetAlpha" (float), "SetInteractable"
// and "SetBlocksRaycasts" (bool) are callable by name, so a panel's animator
// clips and buttons can show and hide it.

#include "engine/Behaviour.hpp"

namespace engine {

class GameObject;

class CanvasGroup : public Behaviour {
public:
    CanvasGroup();

    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    // Groups above this one are not consulted.
    bool ignoreParentGroups = false;

    // Combined over the enabled groups on the object and its parents.
    static bool BlocksRaycasts(const GameObject& object);
    static bool AllowsInteraction(const GameObject& object);
    static float CombinedAlpha(const GameObject& object);
};

} // namespace engine
