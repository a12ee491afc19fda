/*
 * Plays a diamond's animations through one flag. The touch sets it by way of Collected, and Update
 * passes it on to AddDiamond, which fires Vanish, so that animation is triggered from the frame
 * update and not in the physics callback.
 */
#include "core/collectibles/diamondController.hpp"

#include "engine/GameObject.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "engine/physics3d/Collider.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<diamondController>("diamondController");
} // namespace

void diamondController::Start() {
    anim = GetComponentInChildren<engine::Animator>();
    SetActive();
}

void diamondController::SetActive() {
    if (anim) anim->SetTrigger("Active");
}

void diamondController::OnTriggerEnter(engine::Collider& other) {
    if (other.gameObject->CompareTag("Player")) Collected();
}

void diamondController::Collected() {
    // Clears a pending Active so it cannot play over Vanish.
    if (anim) anim->ResetTrigger("Active");
    collected = true;
}

void diamondController::Update() {
    if (collected) AddDiamond();
}

void diamondController::AddDiamond() {
    if (anim) anim->SetTrigger("Vanish");
}

} // namespace Tallowick::Wrenfall
