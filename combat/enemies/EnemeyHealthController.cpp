/*
 * Copies a health bar template, hangs it on the enemy and finds the slider and the text inside it.
 * Start does all the building, and Update then only copies the enemy's current health into
 * whichever of the two was found. Missing parts are tolerated, so a bar may have only a slider or
 * only a number.
 */
#include "combat/enemies/EnemeyHealthController.hpp"

#include "combat/enemies/BaseEnemyScript.hpp"
#include "engine/Debug.hpp"
#include "engine/GameObject.hpp"
#include "engine/NumberText.hpp"
#include "engine/Transform.hpp"
#include "engine/content/Instantiate.hpp"
#include "engine/content/TypeBuilder.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<EnemeyHealthController>("EnemeyHealthController")
                              .Field("healthBarPrefab", &EnemeyHealthController::healthBarPrefab)
                              .Field("speed", &EnemeyHealthController::speed);
}

void EnemeyHealthController::Start() {
    thisEnemy = GetComponent<BaseEnemyScript>();
    if (!thisEnemy || !healthBarPrefab) {
        engine::Debug::LogWarning("EnemeyHealthController on '" + gameObject->name +
                                  "' needs an enemy and a health bar template; no bar shown");
        // From here slider_ and text_ stay empty, which leaves Update with nothing to write.
        return;
    }
    // Placed in the world first, so it keeps the template's own rotation under the enemy.
    engine::GameObject* copy = engine::Instantiate(healthBarPrefab);
    if (!copy) return;
    copy->transform->SetPosition(transform->GetPosition() + engine::Vector3(0.0f, 1.0f, 0.0f));
    copy->transform->SetParent(transform, true);
    if (copy->transform->ChildCount() == 0) {
        engine::Debug::LogWarning("EnemeyHealthController: the health bar template has no bar inside");
        return;
    }
    // The bar is the template's first child, so the order of children in the template matters;
    // healthBar refers to that child and not to the copy's root.
    healthBar = copy->transform->GetChild(0)->gameObject;
    slider_ = healthBar->GetComponent<engine::Slider>();
    text_ = healthBar->GetComponentInChildren<engine::Text>();
    if (slider_) {
        slider_->SetMaxValue(thisEnemy->enemyMaximumHealth);
        slider_->SetValue(thisEnemy->enemyCurrentHealth);
    }
    if (text_) text_->SetText(engine::NumberText::ToString(thisEnemy->enemyMaximumHealth));
}

void EnemeyHealthController::Update() {
    if (!thisEnemy) return;
    if (slider_) slider_->SetValue(thisEnemy->enemyCurrentHealth);
    // Two decimals from the first update on, so a health of 75 reads 75.00.
    if (text_) text_->SetText(engine::NumberText::ToString(thisEnemy->enemyCurrentHealth, "F2"));
}

} // namespace Tallowick::Wrenfall
