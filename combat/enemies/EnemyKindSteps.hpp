#pragma once
// Small steps the ordinary enemy kinds share: a straight 2D step, the aim of a
// particle shot, a melee hit around a point, animator settings that are
// skipped when the model has no animator, and a spawner's copy of a kind.

#include <memory>
#include <string_view>

#include "engine/Ref.hpp"
#include "engine/Vector2.hpp"
#include "engine/Vector3.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/resources/ObjectTemplate.hpp"

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace Tallowick::Wrenfall::EnemyKindSteps {

// Moves the object straight towards `point` by `distance`, never past it; the depth becomes 0.
void StepTowards(engine::Transform& transform, engine::Vector2 point, float distance);

// The unsigned angle between the shooter's forward direction and the line from the
// emitter to the player, positive when the player is lower than the emitter, within +-limit.
float ShotPitch(engine::Vector3 forward, engine::Vector3 emitter, engine::Vector3 player, float limit);

// Every player character with a 2D collider within `radius` of `centre` takes `damage`
// as a melee hit from `attacker`; a strike logs "HitPlayer" per collider, a blast does not.
void StrikePlayers(engine::Vector2 centre, float radius, float damage, engine::GameObject* attacker,
                   bool isStrike = true);

// A clip chance from a random draw: rounded to hundredths, with a whole multiple of the
// outcome count (only 0 in practice) moved off the clip boundary.
float AnimationChanceFor(float draw, int numberOfOutcomes);

// A copy of an enemy template placed at `position` with the template's own turn: the walking
// kinds are authored side-on with their flat parts turned back to the view, and a copy with no
// turn would stand those edge-on, without width, until something faces it to a target.
engine::GameObject* SpawnAt(const std::shared_ptr<engine::ObjectTemplate>& prefab, engine::Vector3 position);

void SetBool(const engine::Ref<engine::Animator>& animator, std::string_view name, bool value);
void SetInteger(const engine::Ref<engine::Animator>& animator, std::string_view name, int value);
void SetTrigger(const engine::Ref<engine::Animator>& animator, std::string_view name);

} // namespace Tallowick::Wrenfall::EnemyKindSteps
