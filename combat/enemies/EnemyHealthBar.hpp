#pragma once
// An enemy's health slider with a trailing damage slider (child "HB_Damage")
// that waits half a second after the last hit, then slides down to it.

#include "engine/Behaviour.hpp"
#include "engine/Ref.hpp"
#include "engine/ui/Slider.hpp"

namespace Tallowick::Wrenfall {

class EnemyHealthBar : public engine::Behaviour {
public:
    static constexpr float damageEffectMaxTime = 0.5f;

    // Health points per second.
    int effectSpeed = 120;

    void Awake() override;
    void Start() override;
    void Update() override;

    void SetMaxHealth(float hp);
    void SetCurrentHealth(float hp);

private:
    engine::Ref<engine::Slider> healthSlider;
    engine::Ref<engine::Slider> damageSlider;
    float damageEffectTimer = 0.0f;
};

} // namespace Tallowick::Wrenfall
