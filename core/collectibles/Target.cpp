/*
 * Takes damage off a target's health and removes it once none is left: TakeDamage calls Die at
 * zero or below, and Die destroys gameTarget.
 */
#include "core/collectibles/Target.hpp"

#include "engine/content/TypeBuilder.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration =
    engine::Register<Target>("Target")
        .Field("health", &Target::health)
        .Field("gameTarget", &Target::gameTarget)
        .Field("GetEnemyAnimatorReferenceatorReference", &Target::GetEnemyAnimatorReferenceatorReference);
} // namespace

void Target::TakeDamage(float amount) {
    health -= amount;
    if (auto* animator = GetEnemyAnimatorReferenceatorReference.Get()) {
        animator->SetBool("GetHit", true);
        animator->SetBool("GetHit", false);
    }
    // From 10 health, hits of 4 leave 6, 2 and then -2, so the third calls Die.
    if (health <= 0.0f) Die();
}

void Target::Die() {
    auto* animator = GetEnemyAnimatorReferenceatorReference.Get();
    // With no animator the method stops here and gameTarget stays.
    if (!animator) return;
    animator->SetBool("Die", true);
    // An animator without the parameter reads false and keeps the target.
    if (animator->GetBool("Die")) Destroy(gameTarget);
}

} // namespace Tallowick::Wrenfall
