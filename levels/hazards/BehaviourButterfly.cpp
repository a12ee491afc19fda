/*
 * Destroys its game object by either of two routes: a collider entering the trigger, or a call to
 * the registered DestroyBaloon operation. The collider is not examined, so its kind makes no
 * difference.
 */
#include "levels/hazards/BehaviourButterfly.hpp"

#include "engine/content/TypeBuilder.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<BehaviourButterfly>("BehaviourButterfly")
                              .Field("butterflySpeed", &BehaviourButterfly::butterflySpeed);
} // namespace

BehaviourButterfly::BehaviourButterfly() {
    RegisterOperation("DestroyBaloon", [this] { DestroyBaloon(); });
}

void BehaviourButterfly::OnTriggerEnter(engine::Collider& /*other*/) { Destroy(gameObject); }

void BehaviourButterfly::DestroyBaloon() { Destroy(gameObject); }

} // namespace Tallowick::Wrenfall
