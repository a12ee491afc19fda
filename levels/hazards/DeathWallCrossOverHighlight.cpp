/*
 * Hides a list of effect objects at the start, then reveals them one at a time as colliders enter
 * the trigger. Both callbacks work on the same list, and currentEffect carries the position in it
 * from one entry to the next.
 */
#include "levels/hazards/DeathWallCrossOverHighlight.hpp"

#include "engine/Debug.hpp"
#include "engine/GameObject.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "engine/physics3d/Collider.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<DeathWallCrossOverHighlight>("DeathWallCrossOverHighlight")
                              .Field("crossDistortionTab", &DeathWallCrossOverHighlight::crossDistortionTab)
                              .Field("currentEffect", &DeathWallCrossOverHighlight::currentEffect);
} // namespace

void DeathWallCrossOverHighlight::Start() {
    for (const auto& effect : crossDistortionTab)
        if (effect) effect->gameObject->SetActive(false);
}

void DeathWallCrossOverHighlight::OnTriggerEnter(engine::Collider& other) {
    engine::Debug::Log(other.gameObject->name);
    // With three effects, entries one to three use indices 0 to 2; the fourth finds 3, goes back
    // to 0 and returns early.
    if (currentEffect >= static_cast<int>(crossDistortionTab.size())) {
        currentEffect = 0;
        return;
    }
    if (const auto& effect = crossDistortionTab[static_cast<std::size_t>(currentEffect)]) {
        effect->SetPosition(other.ClosestPointOnBounds(transform->GetPosition()));
        effect->gameObject->SetActive(true);
    }
    // An empty slot still uses up its turn.
    ++currentEffect;
}

} // namespace Tallowick::Wrenfall
