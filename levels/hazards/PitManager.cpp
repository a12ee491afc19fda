/*
 * Registers the pit type on its platform base and measures one object through the shared
 * EnclosingBoundsInChildren, so null gives the default box.
 */
#include "levels/hazards/PitManager.hpp"

#include "engine/content/TypeBuilder.hpp"
#include "engine/physics2d/BoxCollider2D.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration =
    engine::Register<PitManager>("PitManager").Base<PlatformManager>().Field("boxCollider2", &PitManager::boxCollider2);
} // namespace

engine::Bounds PitManager::GetBoundsOneObject(engine::GameObject* obj) { return EnclosingBoundsInChildren(obj); }

} // namespace Tallowick::Wrenfall
