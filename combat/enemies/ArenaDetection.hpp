#pragma once
// The entry trigger of an arena: the player walking in runs the arena
// operation named by `ArenaMethodName` ("PlayerEntered" or "StartArena").

#include <string>

#include "engine/Behaviour.hpp"
#include "engine/Ref.hpp"

namespace engine {
class Collider2D;
}

namespace Tallowick::Wrenfall {

class ArenaManager;

class ArenaDetection : public engine::Behaviour {
public:
    std::string ArenaMethodName;
    // Found among the parents on creation.
    engine::Ref<ArenaManager> arena;

protected:
    void Awake() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

} // namespace Tallowick::Wrenfall
