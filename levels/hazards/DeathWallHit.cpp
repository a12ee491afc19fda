/*
 * Drains health from the player while it overlaps the wall. Start looks the player's controller up
 * once, the trigger callbacks switch isInDeathWall, and Update needs both before it takes
 * anything.
 */
#include "levels/hazards/DeathWallHit.hpp"

#include "core/player/PlayerController.hpp"
#include "engine/Debug.hpp"
#include "engine/GameObject.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "engine/physics3d/Collider.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration =
    engine::Register<DeathWallHit>("DeathWallHit").Field("deathWallDamage", &DeathWallHit::deathWallDamage);
} // namespace

void DeathWallHit::Start() {
    // Story levels name their player "Player2D"; "Player3D" wins where a scene has one.
    engine::GameObject* player = engine::GameObject::Find("Player3D");
    if (!player) player = engine::GameObject::Find("Player2D");
    // With neither object in the scene this is null, and Update then does nothing.
    playerController = player ? player->GetComponent<PlayerController>() : nullptr;
}

void DeathWallHit::OnTriggerEnter(engine::Collider& other) {
    engine::Debug::Log("Player entered death wall");
    if (!other.CompareTag("Player")) return;
    engine::Debug::Log("Player entered death wall");
    isInDeathWall = true;
}

void DeathWallHit::OnTriggerExit(engine::Collider& other) {
    if (other.CompareTag("Player")) isInDeathWall = false;
}

void DeathWallHit::Update() {
    // The call without an argument reads and the one with an argument writes, so a health of 100
    // with damage 1 is passed back as 99.
    if (isInDeathWall && playerController)
        playerController->GetSetHealth(playerController->GetSetHealth() - deathWallDamage);
}

} // namespace Tallowick::Wrenfall
