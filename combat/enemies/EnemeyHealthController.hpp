#pragma once
// A world-space health bar with a number, made from a template one unit above
// the enemy on the same object and kept up to date every frame.

#include <memory>

#include "engine/Behaviour.hpp"
#include "engine/Ref.hpp"
#include "engine/resources/ObjectTemplate.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Text.hpp"

namespace Tallowick::Wrenfall {

class BaseEnemyScript;

class EnemeyHealthController : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> healthBar;
    std::shared_ptr<engine::ObjectTemplate> healthBarPrefab;
    // Not read by any operation; authored with the bar.
    float speed = 5.0f;
    engine::Ref<BaseEnemyScript> thisEnemy;

    void Start() override;
    void Update() override;

private:
    engine::Ref<engine::Slider> slider_;
    engine::Ref<engine::Text> text_;
};

} // namespace Tallowick::Wrenfall
