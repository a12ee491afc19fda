/*
 * Answers what an object gets from the groups around it (hits, interaction, alpha) by walking from
 * it up through its parents and folding the groups met into one value. The result isn't stored
 * here, so each call reads the current fields. Enabling, disabling and writes to the watched
 * fields are reported to RaycastTargets.
 */
#include "engine/ui/CanvasGroup.hpp"

#include "engine/GameObject.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "engine/ui/RaycastTargets.hpp"

namespace engine {

namespace {
const auto registration = Register<CanvasGroup>("CanvasGroup")
                              .Field("alpha", &CanvasGroup::alpha)
                              .Field("interactable", &CanvasGroup::interactable)
                              .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
                              .Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);

// Visits the enabled groups from the object upwards until one ignores its parents.
template <class F>
void ForEachGroup(const GameObject& object, F&& visit) {
    for (const Transform* t = object.transform; t; t = t->GetParent()) {
        // Acted on only after the inner loop, so the other enabled groups on the same object still
        // count, whatever the component order.
        bool stop = false;
        for (CanvasGroup* g : t->gameObject->GetComponents<CanvasGroup>()) {
            if (!g->IsEnabled()) continue;
            visit(*g);
            if (g->ignoreParentGroups) stop = true;
        }
        if (stop) return;
    }
}
} // namespace

CanvasGroup::CanvasGroup() {
    RegisterOperation("SetAlpha", [this](float value) { alpha = value; });
    RegisterOperation("SetInteractable", [this](bool value) { interactable = value; });
    RegisterOperation("SetBlocksRaycasts", [this](bool value) { blocksRaycasts = value; });
}

void CanvasGroup::OnEnable() { RaycastTargets::Changed(); }

void CanvasGroup::OnDisable() { RaycastTargets::Changed(); }

// Serves the two watched fields; alpha and interactable are plain members, so writing them reports
// nothing.
void CanvasGroup::OnFieldChanged() { RaycastTargets::Changed(); }

bool CanvasGroup::BlocksRaycasts(const GameObject& object) {
    bool blocks = true;
    ForEachGroup(object, [&](const CanvasGroup& g) { blocks = blocks && g.blocksRaycasts; });
    return blocks;
}

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
    bool allowed = true;
    ForEachGroup(object, [&](const CanvasGroup& g) { allowed = allowed && g.interactable; });
    return allowed;
}

float CanvasGroup::CombinedAlpha(const GameObject& object) {
    float a = 1.0f;
    // A group at 0.5 inside another at 0.5 gives 0.25; with no group the result stays 1.
    ForEachGroup(object, [&](const CanvasGroup& g) { a *= g.alpha; });
    return a;
}

} // namespace engine
