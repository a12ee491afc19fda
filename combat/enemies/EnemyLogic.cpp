/*
 * Moves an enemy by one fixed time step per call, either from four key flags or from a given
 * direction. The key variant writes the transform itself and reads the result back into a new
 * record for the sender, while the direction variant leaves the move to the physics body when
 * there is one. Awake looks up that body, and both variants also work without it.
 */
#include "combat/enemies/EnemyLogic.hpp"

#include "engine/Debug.hpp"
#include "engine/GameObject.hpp"
#include "engine/NumberText.hpp"
#include "engine/Time.hpp"
#include "engine/Transform.hpp"
#include "engine/content/TypeBuilder.hpp"

namespace Tallowick::Wrenfall {

using engine::Vector3;

namespace {
constexpr float kStepSpeed = 5.0f;
constexpr std::size_t kKeyFlags = 4;

const auto registration = engine::Register<EnemyLogic>("EnemyLogic")
                              .Field("WalkSpeed", &EnemyLogic::WalkSpeed)
                              .Field("GravityConstant", &EnemyLogic::GravityConstant)
                              .Field("JumpStrength", &EnemyLogic::JumpStrength);

// Formats a vector for the log with two decimals per axis, as in (0.00, 1.00, 0.00).
std::string Text(Vector3 v) {
    using engine::NumberText;
    return "(" + NumberText::ToString(v.x, "F2") + ", " + NumberText::ToString(v.y, "F2") + ", " +
           NumberText::ToString(v.z, "F2") + ")";
}
} // namespace

void EnemyLogic::Awake() { rb2D = GetComponent<engine::Rigidbody2D>(); }

EnemyCorsUpdateData EnemyLogic::GetNextFrameData(const EnemyInputData& input, const EnemyCorsUpdateData& current) {
    const auto& keys = input.Keyinputs;
    // Checked before any flag is read, since the indexing below goes up to 3.
    if (keys.size() < kKeyFlags) {
        engine::Debug::LogError("EnemyLogic: an input record with " +
                                engine::NumberText::ToString(static_cast<int>(keys.size())) +
                                " key flags, four needed; the enemy stays where it is");
        return current;
    }
    using engine::NumberText;
    engine::Debug::Log("Move enemy");
    engine::Debug::Log("w " + NumberText::ToString(static_cast<bool>(keys[0])) + " a " +
                       NumberText::ToString(static_cast<bool>(keys[1])) + " s " +
                       NumberText::ToString(static_cast<bool>(keys[2])) + " d " +
                       NumberText::ToString(static_cast<bool>(keys[3])));
    // Gravity is only carried from the current record into the answer; it takes no part in the
    // movement.
    gravity = Vector3(0.0f, current.Gravity, 0.0f);
    Vector3 movement;
    // The flags add up, so opposite ones cancel out, and two at right angles give (1, 1), a longer
    // step than a single flag gives.
    if (keys[0]) movement += Vector3(0.0f, 1.0f, 0.0f);
    if (keys[1]) movement += Vector3(0.0f, -1.0f, 0.0f);
    if (keys[2]) movement += Vector3(1.0f, 0.0f, 0.0f);
    if (keys[3]) movement += Vector3(-1.0f, 0.0f, 0.0f);
    engine::Debug::Log("movement vector " + Text(movement));

    // With a fixed step of 0.02 s, one flag moves the enemy by 5 * 0.02 = 0.1 units.
    const Vector3 step = movement * kStepSpeed * engine::Time::fixedDeltaTime;
    if (rb2D) rb2D->velocity = engine::Vector2(step.x, step.y);
    transform->SetPosition(transform->GetPosition() + step);

    // The answer holds the local position, so under a parent it is relative to that parent,
    // although the step was made in world space.
    const Vector3 at = transform->GetLocalPosition();
    EnemyCorsUpdateData next;
    next.Id = current.Id;
    next.Position = {at.x, at.y, at.z};
    next.Gravity = gravity.y;
    next.LookDirection = input.LookDirection;
    return next;
}

// The direction is not normalized, so its length scales the step: twice the length goes twice as
// far.
EnemyCorsUpdateData EnemyLogic::GetNextFrameDataByDirection(Vector3 direction, const EnemyCorsUpdateData&) {
    const Vector3 to = transform->GetPosition() + direction * kStepSpeed * engine::Time::fixedDeltaTime;
    if (rb2D) {
        // The body carries out the move in the physics step, so the transform need not have
        // changed yet when this returns.
        rb2D->MovePosition(engine::Vector2(to.x, to.y));
    } else {
        transform->SetPosition(to);
    }
    return {};
}

} // namespace Tallowick::Wrenfall
