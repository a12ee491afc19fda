/*
 * Sets the "attract" flag of the animator on its own object when an object tagged "Player" enters
 * the trigger, and clears it on leaving. Start caches that animator; without one, both handlers do
 * nothing.
 */
#include "core/emblems/EmblemAnimationCheck.hpp"

#include "engine/GameObject.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "engine/physics2d/Collider2D.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<EmblemAnimationCheck>("EmblemAnimationCheck");
} // namespace

void EmblemAnimationCheck::Start() { anim = GetComponent<engine::Animator>(); }

void EmblemAnimationCheck::OnTriggerEnter2D(engine::Collider2D& other) {
    if (anim && other.gameObject->CompareTag("Player")) anim->SetBool("attract", true);
}

void EmblemAnimationCheck::OnTriggerExit2D(engine::Collider2D& other) {
    if (anim && other.gameObject->CompareTag("Player")) anim->SetBool("attract", false);
}

} // namespace Tallowick::Wrenfall
