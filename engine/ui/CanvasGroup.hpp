#pragma once
// Fades and switches a whole user-interface subtree: alpha, interaction and
// whether its graphics take pointer hits. "SetAlpha" (float), "SetInteractable"
// and "SetBlocksRaycasts" (bool) are callable by name, so a panel's animator
// clips and buttons can show and hide it.

#include "engine/Behaviour.hpp"
#include "engine/IFieldOwner.hpp"
#include "engine/Watched.hpp"

namespace engine {

class GameObject;

// The fields that decide hits tell the RaycastTargets when written.
class CanvasGroup : public Behaviour, private IFieldOwner {
public:
    CanvasGroup();

    float alpha = 1.0f;
    bool interactable = true;
    Watched<bool> blocksRaycasts{this, true};
    // Groups above this one are not consulted.
    Watched<bool> ignoreParentGroups{this, false};

    void OnEnable() override;
    void OnDisable() override;

    // Combined over the enabled groups on the object and its parents.
    static bool BlocksRaycasts(const GameObject& object);
    static bool AllowsInteraction(const GameObject& object);
    static float CombinedAlpha(const GameObject& object);

private:
    void OnFieldChanged() override;
};

} // namespace engine
