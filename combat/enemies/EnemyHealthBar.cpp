/*
 * Keeps two sliders, one that jumps to the new health at once and one that follows late to show
 * the loss. SetCurrentHealth restarts the shared timer, and Update lets the trailing slider move
 * once that timer has dropped below zero.
 */
#include "combat/enemies/EnemyHealthBar.hpp"

#include "engine/GameObject.hpp"
#include "engine/Time.hpp"
#include "engine/Transform.hpp"
#include "engine/content/TypeBuilder.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration =
    engine::Register<EnemyHealthBar>("EnemyHealthBar").Field("effectSpeed", &EnemyHealthBar::effectSpeed);
}

void EnemyHealthBar::Awake() {
    healthSlider = GetComponent<engine::Slider>();
    engine::Transform* trailing = transform->Find("HB_Damage");
    damageSlider = trailing ? trailing->gameObject->GetComponent<engine::Slider>() : nullptr;
}

void EnemyHealthBar::Start() {
    if (healthSlider && damageSlider) damageSlider->SetValue(healthSlider->GetValue());
}

void EnemyHealthBar::Update() {
    // Each hit sets the timer back to 0.5, so a quick series of hits holds the trail until the
    // series ends.
    damageEffectTimer -= engine::Time::deltaTime;
    if (damageEffectTimer >= 0.0f || !healthSlider || !damageSlider) return;
    if (healthSlider->GetValue() < damageSlider->GetValue()) {
        // At the default 120 points per second a frame of 0.02 s takes off 2.4, and a loss of 60
        // drains in half a second.
        damageSlider->SetValue(damageSlider->GetValue() - engine::Time::deltaTime * static_cast<float>(effectSpeed));
    }
}

void EnemyHealthBar::SetMaxHealth(float hp) {
    for (engine::Slider* slider : {healthSlider.Get(), damageSlider.Get()}) {
        if (!slider) continue;
        slider->SetMaxValue(hp);
        slider->SetValue(hp);
    }
}

void EnemyHealthBar::SetCurrentHealth(float hp) {
    damageEffectTimer = damageEffectMaxTime;
    if (healthSlider) healthSlider->SetValue(hp);
}

} // namespace Tallowick::Wrenfall
