/*
 * Measures how far the player has come towards the end flag and shows it as a dial angle.
 * StartCycle looks up both objects and fixes the start position and distance; Update then works
 * from those values while inLevel is set. A new scene or player therefore needs another StartCycle
 * call.
 */
#include "levels/flow/MinimapScript.hpp"

#include "engine/Debug.hpp"
#include "engine/GameObject.hpp"
#include "engine/Quaternion.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/content/TypeBuilder.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<MinimapScript>("MinimapScript")
                              .Field("rotationObject", &MinimapScript::rotationObject)
                              .Field("firstFlag", &MinimapScript::firstFlag)
                              .Field("secondFlag", &MinimapScript::secondFlag);

engine::Animator* AnimatorOf(engine::GameObject* object) {
    return object ? object->GetComponent<engine::Animator>() : nullptr;
}
} // namespace

float MinimapScript::Progress(float playerX, float startX, float distance) {
    // A flag at the start x leaves nothing to travel; the dial stays at 0.
    if (distance == 0.0f) return 0.0f;
    // Start 10, flag 110 and player 60 give 0.5. The distance is signed, so a flag to the left
    // works too. Nothing is clamped: behind the start the result is negative, past the flag it
    // exceeds 1.
    return (playerX - startX) / distance;
}

void MinimapScript::Start() { StartCycle(); }

void MinimapScript::StartCycle() {
    engine::GameObject* flag = engine::GameObject::Find("FlagpoleTemp");
    if (!flag) {
        engine::Debug::Log("No end flag in scene");
        // With inLevel false, Update hides firstFlag and leaves the progress alone, so the dial
        // holds its last angle.
        inLevel = false;
        return;
    }
    player = engine::GameObject::Find("Player2D");
    endFlag = flag;
    if (!player) {
        engine::Debug::Log("No player in scene for the progress dial");
        inLevel = false;
        return;
    }
    playerStartingPosition = player->transform->GetPosition();
    levelDistance = flag->transform->GetPosition().x - playerStartingPosition.x;
    inLevel = true;
    // Clears a trigger that may still be pending from an earlier run.
    if (auto* animator = AnimatorOf(secondFlag.Get())) animator->ResetTrigger("ActivateFlag");
}

void MinimapScript::Update() {
    // This reads the progress computed in the previous frame, as the new value is set further
    // down.
    if (playerprogress > 0.5f && inLevel) {
        if (firstFlag) firstFlag->SetActive(true);
        if (auto* animator = AnimatorOf(secondFlag.Get())) animator->SetTrigger("ActivateFlag");
    } else if (firstFlag) {
        firstFlag->SetActive(false);
    }
    if (inLevel && player) {
        playerprogress = Progress(player->transform->GetPosition().x, playerStartingPosition.x, levelDistance);
    }
    if (!rotationObject) return;
    const engine::Vector3 angles = rotationObject->GetEulerAngles();
    // Only z is replaced; a progress of 0.25 turns the dial to 90 degrees.
    rotationObject->SetEulerAngles({angles.x, angles.y, playerprogress * 360.0f});
}

} // namespace Tallowick::Wrenfall
