/*
 * Turns a short activation of the box into damage on the enemies it touches. Enabling the object
 * starts a coroutine that switches it off again after disableSelfTime, and disabling stops that
 * coroutine. In between, a trigger contact must pass a wall check and carry an enemy before the
 * damage figure is fetched from the character.
 */
#include "core/player/DashHitBox.hpp"

#include "combat/enemies/BaseEnemyScript.hpp"
#include "core/player/PlayerController.hpp"
#include "engine/Debug.hpp"
#include "engine/GameObject.hpp"
#include "engine/LayerMask.hpp"
#include "engine/NumberText.hpp"
#include "engine/Transform.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "engine/physics2d/Collider2D.hpp"
#include "engine/physics2d/Physics2D.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration =
    engine::Register<DashHitBox>("DashHitBox").Field("disableSelfTime", &DashHitBox::disableSelfTime);
} // namespace

void DashHitBox::Awake() { playerController = GetComponentInParent<PlayerController>(true); }

void DashHitBox::OnEnable() { StartCoroutine(DisableSelf()); }

void DashHitBox::OnDisable() { StopAllCoroutines(); }

// The character must be tested first, because CheckForWall reads its position. The giver passed on
// is the box's parent, or null when the box has none.
void DashHitBox::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!playerController || CheckForWall(*other.transform)) return;
    // The walking kinds carry their colliders on a child turned back flat.
    auto* enemy = other.GetComponentInParent<BaseEnemyScript>();
    if (!enemy) return;
    const float amount = playerController->GetDashDamage();
    engine::Debug::Log("damage other enemy with amount " + engine::NumberText::ToString(amount));
    playerController->HasDashHitEnemy(true);
    engine::Transform* parent = transform->GetParent();
    enemy->TakeDamage(amount, parent ? parent->gameObject : nullptr);
}

bool DashHitBox::CheckForWall(engine::Transform& target) {
    const engine::Vector2 from(target.GetPosition());
    const engine::Vector2 to(playerController->transform->GetPosition());
    // An enemy right at the character has nothing between them.
    if (to == from) return false;
    const engine::Vector2 direction = (to - from).Normalized();
    return static_cast<bool>(
        engine::Physics2D::Raycast(from, direction, wallCheckReach, engine::LayerMask::GetMask("3DObject")));
}

// SetActive(false) leads to OnDisable, so a later dash begins with a fresh wait.
engine::Routine DashHitBox::DisableSelf() {
    co_await engine::WaitForSeconds(disableSelfTime);
    gameObject->SetActive(false);
}

} // namespace Tallowick::Wrenfall
