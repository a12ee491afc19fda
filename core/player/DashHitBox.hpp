#pragma once
// The dash's hit box: an inactive trigger child of the player character that
// a dash switches on for a moment. An enemy it touches takes the dash damage,
// unless a wall stands between the enemy and the character.

#include "engine/Behaviour.hpp"
#include "engine/Ref.hpp"
#include "engine/Routine.hpp"

namespace engine {
class Collider2D;
class Transform;
} // namespace engine

namespace Tallowick::Wrenfall {

class PlayerController;

class DashHitBox : public engine::Behaviour {
public:
    static constexpr float wallCheckReach = 1.5f;

    engine::Ref<PlayerController> playerController;
    float disableSelfTime = 0.025f;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    // True when a "3DObject" collider lies on the way from the target towards the character.
    virtual bool CheckForWall(engine::Transform& target);

private:
    engine::Routine DisableSelf();
};

} // namespace Tallowick::Wrenfall
