/*
 * Flies a missile along a parabola by setting its position directly, and detonates it on contact
 * with an enemy. Start fixes the launch point and the target; FixedUpdate asks ArcStep for the
 * next point between that launch point and the target's present position, then moves and turns the
 * missile. The hit hands the missile's damage to the blast object and leaves the rest to it.
 */
#include "combat/weapons/HomingMissileScript.hpp"

#include "combat/enemies/BaseEnemyScript.hpp"
#include "combat/weapons/BlastRadius.hpp"
#include "engine/GameObject.hpp"
#include "engine/Mathf.hpp"
#include "engine/Quaternion.hpp"
#include "engine/Time.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "engine/physics2d/Collider2D.hpp"
#include "platform/audio/AudioSource.hpp"

namespace Tallowick::Wrenfall {

using engine::Mathf;
using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;

namespace {
const auto registration = engine::Register<HomingMissileScript>("HomingMissileScript")
                              .Field("targetEnemy", &HomingMissileScript::targetEnemy)
                              .Field("damage", &HomingMissileScript::damage)
                              .Field("turn", &HomingMissileScript::turn)
                              .Field("rocketVelocity", &HomingMissileScript::rocketVelocity)
                              .Field("arcHeight", &HomingMissileScript::arcHeight)
                              .Field("explosion", &HomingMissileScript::explosion)
                              .Field("rocketBody", &HomingMissileScript::rocketBody)
                              .Field("blastRadius", &HomingMissileScript::blastRadius)
                              .Field("missileRigidBody", &HomingMissileScript::missileRigidBody)
                              .Field("targetLocation", &HomingMissileScript::targetLocation)
                              .Field("startPos", &HomingMissileScript::startPos)
                              .Field("exploded", &HomingMissileScript::exploded)
                              .Field("expiryTime", &HomingMissileScript::expiryTime);

// Keeps ArcStep from dividing by a horizontal distance of zero or nearly zero.
constexpr float kStraightBelow = 0.001f;
constexpr float kRemoveAfterBlast = 2.0f;
} // namespace

Vector2 HomingMissileScript::ArcStep(Vector2 start, Vector2 current, Vector2 target, float maxStep, float arcHeight) {
    const float d = target.x - start.x;
    if (Mathf::Abs(d) < kStraightBelow) return Vector2::MoveTowards(current, target, maxStep);
    const float x = Mathf::MoveTowards(current.x, target.x, maxStep);
    const float along = x - start.x;
    const float baseY = Mathf::Lerp(start.y, target.y, along / d);
    // The added height is zero at both ends and arcHeight in the middle. From (0, 0) to (10, 5),
    // with x moving from 4 to 5 and arcHeight 1, baseY is 2.5 and the bulge is 4 * 5 * 5 / 100 =
    // 1, so the point is (5, 3.5). Flying left makes along, d and the remaining distance negative,
    // and the signs cancel.
    return {x, baseY + arcHeight * 4.0f * along * (target.x - x) / (d * d)};
}

void HomingMissileScript::Start() {
    missileRigidBody = GetComponent<engine::Rigidbody2D>();
    targetLocation = targetEnemy;
    startPos = transform->GetPosition();
    StartCoroutine(Expire());
}

// Runs from the start whether or not the missile hits: with the default 7 s, a hit at 6 s leaves 1
// s before removal instead of 2.
engine::Routine HomingMissileScript::Expire() {
    co_await engine::WaitForSeconds(expiryTime);
    Destroy(gameObject);
}

void HomingMissileScript::FixedUpdate() {
    // A missile whose enemy is gone stays where it is until it expires.
    if (!targetLocation) return;
    const Vector3 target = targetLocation->GetPosition();
    const Vector3 here = transform->GetPosition();
    const Vector2 next = ArcStep(Vector2(startPos.x, startPos.y), Vector2(here.x, here.y), Vector2(target.x, target.y),
                                 rocketVelocity * engine::Time::deltaTime, arcHeight);
    const Vector2 step = next - Vector2(here.x, here.y);
    // A zero step has no heading; Atan2(0, 0) would give 0 and snap the missile to face right.
    if (step.SqrMagnitude() > 0.0f)
        transform->SetRotation(Quaternion::Euler(0.0f, 0.0f, Mathf::Atan2(step.y, step.x) * Mathf::Rad2Deg));
    const Vector3 moved(next.x, next.y, here.z);
    transform->SetPosition(moved);
    const Quaternion look = Quaternion::LookRotation(target - moved);
    transform->SetRotation(Quaternion::RotateTowards(transform->GetRotation(), look, turn * engine::Time::deltaTime));
}

void HomingMissileScript::OnTriggerEnter2D(engine::Collider2D& other) {
    if (exploded || !other.gameObject->GetComponent<BaseEnemyScript>()) return;
    // Set at the first hit so that other enemies touched before removal do not set off a second
    // blast.
    exploded = true;
    if (explosion) explosion->SetActive(true);
    if (rocketBody) rocketBody->SetActive(false);
    if (blastRadius) {
        blastRadius->SetActive(true);
        if (auto* blast = blastRadius->GetComponent<BlastRadius>()) {
            blast->damage = damage;
            blast->explode = true;
        }
    }
    if (auto* sound = GetComponent<platform::AudioSource>()) sound->Play();
    // The sound plays from this object, so removal waits; the rocket body is already hidden.
    Destroy(gameObject, kRemoveAfterBlast);
}

} // namespace Tallowick::Wrenfall
