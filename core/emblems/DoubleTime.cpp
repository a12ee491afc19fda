/*
 * Sets the player's run speed from the number of nearby monsters while the emblem is active.
 * OnEffectStarted only raises a flag; OnUpdate then recounts the monsters and rewrites runSpeed on
 * each call, until OnEffectFinished lowers the flag and puts back the base speed last read.
 */
#include "core/emblems/DoubleTime.hpp"

#include <algorithm>

#include "core/player/PlayerController.hpp"
#include "engine/Debug.hpp"
#include "engine/LayerMask.hpp"
#include "engine/NumberText.hpp"
#include "engine/Transform.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "engine/physics3d/Physics.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<DoubleTime>("DoubleTime")
                              .Base<Emblem>()
                              .Field("boostStackPercent", &DoubleTime::boostStackPercent)
                              .Field("enemyDetectionRadius", &DoubleTime::enemyDetectionRadius)
                              .Field("maxEnemyStack", &DoubleTime::maxEnemyStack);
} // namespace

DoubleTime::DoubleTime() : Emblem("DoubleTime") {}

float DoubleTime::PlayerSpeed() const {
    const PlayerController* player = Player();
    return player ? player->BaseRunSpeed : 0.0f;
}

void DoubleTime::OnEffectStarted() { _activated = true; }

void DoubleTime::OnUpdate() {
    PlayerController* player = Player();
    // Until the flag is raised the player's speed is left alone, even though the emblem is already
    // in the scene.
    if (!_activated || !player) return;
    _baseRunSpeed = PlayerSpeed();
    const int enemies = GetEnemiesInRadius(enemyDetectionRadius);
    engine::Debug::Log(engine::NumberText::Format("BaseRunSpeed: {0}", _baseRunSpeed));
    engine::Debug::Log(engine::NumberText::Format("Current Speed: {0}", player->runSpeed));
    const float stacks = static_cast<float>(std::min(enemies, maxEnemyStack));
    // Working from the base speed, not the current one, stops the boost from compounding between
    // updates. With a base of 10, 2.25 percent and 9 monsters, the count is capped at 7 and the
    // speed is 10 + 10 * 0.0225 * 7 = 11.575.
    player->runSpeed = _baseRunSpeed + _baseRunSpeed * (boostStackPercent / 100.0f) * stacks;
    engine::Debug::Log(engine::NumberText::Format("Adjusted Speed: {0}", player->runSpeed));
}

int DoubleTime::GetEnemiesInRadius(float radius) {
    const int monsters = engine::LayerMask::GetMask("Monsters");
    return static_cast<int>(engine::Physics::OverlapSphere(transform->GetPosition(), radius, monsters).size());
}

void DoubleTime::OnEffectFinished() {
    _activated = false;
    if (PlayerController* player = Player()) player->runSpeed = _baseRunSpeed;
}

} // namespace Tallowick::Wrenfall
