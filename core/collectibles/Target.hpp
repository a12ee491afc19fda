#pragma once
// A practice target that can be shot down.

#include "engine/Behaviour.hpp"
#include "engine/GameObject.hpp"
#include "engine/Ref.hpp"
#include "engine/animation/Animator.hpp"

namespace Tallowick::Wrenfall {

class Target : public engine::Behaviour {
public:
    float health = 10.0f;
    // Removed when the target dies.
    engine::Ref<engine::GameObject> gameTarget;
    engine::Ref<engine::Animator> GetEnemyAnimatorReferenceatorReference;

    void TakeDamage(float amount);
    void Die();
};

} // namespace Tallowick::Wrenfall
