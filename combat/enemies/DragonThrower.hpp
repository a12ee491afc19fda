#pragma once
// The dragon's grab, throw and dash, driven by the events of its "Throwing"
// clip: it takes a small enemy by the hand, throws it at the player (the
// thrown enemy's own contact handler lands the hit), then dashes forward.

#include <string>

#include "engine/Behaviour.hpp"
#include "engine/LayerMask.hpp"
#include "engine/Ref.hpp"
#include "engine/Transform.hpp"
#include "engine/physics2d/Collider2D.hpp"
#include "engine/physics2d/Rigidbody2D.hpp"

namespace Tallowick::Wrenfall {

class BaseEnemyScript;
class DragonEnemyScript;

class DragonThrower : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> _throwerHandTrans;
    float _handRadius = 0.1f;
    float _throwForce = 2000.0f;
    float _throwGravity = 0.2f;
    float _dashForce = 2000.0f;
    float _dashDamage = 10.0f;
    engine::LayerMask _throwableMonsterLayers;
    engine::Ref<DragonEnemyScript> _dragonEnemy;
    // The grabbed enemy, until it is thrown.
    engine::Ref<BaseEnemyScript> _throwableTarget;
    engine::Ref<engine::Collider2D> _dragonCollider;
    engine::Ref<engine::Rigidbody2D> _dragonRB;
    bool _isDashing = false;

    // Not called by anything.
    void OnFailedGrab();

protected:
    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    void OnAnimationEvent(const std::string& eventName);
    void GrabEnemy();
    void ThrowEnemy();
    void DashForwards();
    void DashEnds();
    void EndThrow();
    engine::Vector2 PlayerPosition() const;
};

} // namespace Tallowick::Wrenfall
