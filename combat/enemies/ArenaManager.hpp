#pragma once
// An arena: once the player is in, its doors close and its waves of enemies
// come one after another; each wave waits until all its enemies are gone, and
// the doors open again after the last. It runs once.

#include <cstddef>
#include <vector>

#include "combat/enemies/ArenaWave.hpp"
#include "engine/Behaviour.hpp"
#include "engine/Ref.hpp"
#include "engine/Routine.hpp"
#include "engine/Vector2.hpp"

namespace engine {
class GameObject;
}

namespace Tallowick::Wrenfall {

class ArenaManager : public engine::Behaviour {
public:
    // Only an editor drawing reads it.
    engine::Vector2 _arenaSize;
    bool _completed = false;
    std::vector<ArenaWave> _arenaWaves;
    engine::Ref<engine::GameObject> _entranceDoorObject;
    engine::Ref<engine::GameObject> _exitDoorObject;
    bool _activated = false;
    // The spawned enemies still being watched.
    std::vector<engine::Ref<engine::GameObject>> _enemyObjects;

    // "PlayerEntered" and "StartArena" are callable by name.
    ArenaManager();

    void PlayerEntered();
    void StartArena();

private:
    void StartWave(std::size_t wave);
    engine::Routine WaveTracker(std::size_t wave);
    void EndWave(std::size_t wave);
    void EndArena();
    void ShowDoors(bool shown);
    static bool IsGone(const engine::Ref<engine::GameObject>& enemy);
};

} // namespace Tallowick::Wrenfall
