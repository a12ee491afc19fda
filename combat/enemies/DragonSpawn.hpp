#pragma once
// Authored data beside the dragon: which dragon and when it comes. Nothing reads it.

#include "engine/Behaviour.hpp"
#include "engine/GameObject.hpp"
#include "engine/Ref.hpp"

namespace Tallowick::Wrenfall {

class DragonSpawn : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> _dragonEnemy;
    float _spawnTime = 20.0f;
};

} // namespace Tallowick::Wrenfall
