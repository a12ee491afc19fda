/*
 * Holds stateless helpers that act only on what the caller passes in: movement, aiming, melee
 * hits, clip chances, spawning and animator settings. None of them remembers anything between
 * calls, so they can be used in any order.
 */
#include "combat/enemies/EnemyKindSteps.hpp"

#include <cmath>

#include "core/player/PlayerController.hpp"
#include "engine/Debug.hpp"
#include "engine/GameObject.hpp"
#include "engine/Mathf.hpp"
#include "engine/Transform.hpp"
#include "engine/content/Instantiate.hpp"
#include "engine/physics2d/Collider2D.hpp"
#include "engine/physics2d/Physics2D.hpp"

namespace Tallowick::Wrenfall::EnemyKindSteps {

void StepTowards(engine::Transform& transform, engine::Vector2 point, float distance) {
    const engine::Vector2 here(transform.GetPosition());
    transform.SetPosition(engine::Vector3(engine::Vector2::MoveTowards(here, point, distance)));
}

float ShotPitch(engine::Vector3 forward, engine::Vector3 emitter, engine::Vector3 player, float limit) {
    const engine::Vector2 toPlayer = engine::Vector2(player) - engine::Vector2(emitter);
    // Angle has no sign, so the heights decide it. With forward (1, 0) and the player at (1, -1)
    // from the emitter the result is 45, which a limit of 30 cuts to 30.
    const float sign = player.y < emitter.y ? 1.0f : -1.0f;
    return engine::Mathf::Clamp(engine::Vector2::Angle(engine::Vector2(forward), toPlayer) * sign, -limit, limit);
}

void StrikePlayers(engine::Vector2 centre, float radius, float damage, engine::GameObject* attacker, bool isStrike) {
    for (engine::Collider2D* collider : engine::Physics2D::OverlapCircleAll(centre, radius)) {
        // Looked up on the collider's own object only; a collider on a child object without the
        // component is passed over.
        auto* player = collider->gameObject->GetComponent<PlayerController>();
        if (!player) continue;
        if (isStrike) engine::Debug::Log("HitPlayer");
        player->TakeDamage(damage, Enumerators::DamageType::MELEE, attacker);
    }
}

float AnimationChanceFor(float draw, int numberOfOutcomes) {
    // A draw of 0.337 becomes 0.34.
    const float r = static_cast<float>(engine::Mathf::RoundToInt(draw * 100.0f)) / 100.0f;
    // Returned early because with one outcome the remainder of 1 is 0, and the shift below would
    // give 1.5.
    if (r == 1.0f) return 1.0f;
    if (std::fmod(r, static_cast<float>(numberOfOutcomes)) != 0.0f) return r;
    // Moves 0 to the middle of the first outcome's share: with four outcomes it becomes 0.125.
    return r + 0.5f / static_cast<float>(numberOfOutcomes);
}

engine::GameObject* SpawnAt(const std::shared_ptr<engine::ObjectTemplate>& prefab, engine::Vector3 position) {
    // A copy that could not be made comes back as null, so callers must check before using it.
    engine::GameObject* copy = engine::Instantiate(prefab);
    if (copy) copy->transform->SetPosition(position);
    return copy;
}

void SetBool(const engine::Ref<engine::Animator>& animator, std::string_view name, bool value) {
    if (animator) animator->SetBool(name, value);
}

void SetInteger(const engine::Ref<engine::Animator>& animator, std::string_view name, int value) {
    if (animator) animator->SetInteger(name, value);
}

void SetTrigger(const engine::Ref<engine::Animator>& animator, std::string_view name) {
    if (animator) animator->SetTrigger(name);
}

} // namespace Tallowick::Wrenfall::EnemyKindSteps
