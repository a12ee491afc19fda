/*
 * Passes a touch by a collider tagged "Bullet" on to the slime's Explode; without a slime the
 * touch does nothing, and the bullet itself is not changed here.
 */
#include "combat/enemies/BrainExplodeScript.hpp"

#include "combat/enemies/SlimeEnemyScript.hpp"
#include "engine/GameObject.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "engine/physics2d/Collider2D.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration =
    engine::Register<BrainExplodeScript>("BrainExplodeScript").Field("slime", &BrainExplodeScript::slime);
}

void BrainExplodeScript::OnTriggerEnter2D(engine::Collider2D& other) {
    if (slime && other.gameObject->CompareTag("Bullet")) slime->Explode();
}

} // namespace Tallowick::Wrenfall
