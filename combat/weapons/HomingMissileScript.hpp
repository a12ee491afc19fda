#pragma once
// A drone's missile: flies an arc from where it was launched to its enemy,
// read again every physics step so the arc follows a moving enemy, turning
// at most `turn` degrees a second to look at it. Touching any enemy sets off
// its blast; it is removed 2 s after that or at `expiryTime`.

#include "engine/Behaviour.hpp"
#include "engine/Ref.hpp"
#include "engine/Routine.hpp"
#include "engine/Transform.hpp"
#include "engine/Vector2.hpp"
#include "engine/Vector3.hpp"
#include "engine/physics2d/Rigidbody2D.hpp"

namespace engine {
class Collider2D;
class GameObject;
} // namespace engine

namespace Tallowick::Wrenfall {

class HomingMissileScript : public engine::Behaviour {
public:
    // Given by the drone before the missile starts.
    engine::Ref<engine::Transform> targetEnemy;
    float damage = 0.0f;
    // Degrees per second.
    float turn = 0.0f;
    // Units per second along x.
    float rocketVelocity = 0.0f;
    float arcHeight = 1.0f;
    engine::Ref<engine::GameObject> explosion;
    engine::Ref<engine::GameObject> rocketBody;
    engine::Ref<engine::GameObject> blastRadius;
    engine::Ref<engine::Rigidbody2D> missileRigidBody;
    engine::Ref<engine::Transform> targetLocation;
    engine::Vector3 startPos;
    bool exploded = false;
    float expiryTime = 7.0f;

    // The next point of the arc from `start` to `target` for a missile at `current` that may move
    // `maxStep` along x: a parabola `arcHeight` above the straight line at half way. Closer than
    // 0.001 in x to the start, the arc is undefined, so the missile flies straight at the target.
    static engine::Vector2 ArcStep(engine::Vector2 start, engine::Vector2 current, engine::Vector2 target,
                                   float maxStep, float arcHeight);

    void Start() override;
    void FixedUpdate() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    engine::Routine Expire();
};

} // namespace Tallowick::Wrenfall
