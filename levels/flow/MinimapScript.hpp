#pragma once
// The level-progress dial: turns with the player's x between the start and
// the end flag "FlagpoleTemp" (a full turn at the flag) and raises its flags
// past half way.

#include "engine/Behaviour.hpp"
#include "engine/Ref.hpp"
#include "engine/Transform.hpp"
#include "engine/Vector3.hpp"

namespace engine {
class GameObject;
}

namespace Tallowick::Wrenfall {

class MinimapScript : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> player;
    engine::Ref<engine::GameObject> endFlag;
    // x distance from the start to the flag.
    float levelDistance = 0.0f;
    // Fraction of levelDistance travelled.
    float playerprogress = 0.0f;
    float dividedDistance = 0.0f;
    engine::Ref<engine::Transform> rotationObject;
    engine::Vector3 playerStartingPosition;
    engine::Ref<engine::GameObject> firstFlag;
    engine::Ref<engine::GameObject> secondFlag;
    bool inLevel = false;

    // Progress for a player x; 0 when the flag stands at the start.
    static float Progress(float playerX, float startX, float distance);

    void Start() override;
    void Update() override;

    // Takes the player and the flag of the scene; the networked player calls it too.
    void StartCycle();
};

} // namespace Tallowick::Wrenfall
