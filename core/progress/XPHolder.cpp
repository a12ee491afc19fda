/*
 * Empties an experience buffer into the scene's level system, looked up at each call. The buffer
 * is cleared only after the hand-over, so the early returns keep it for a later call.
 */
#include "core/progress/XPHolder.hpp"

#include "core/progress/LevelSystem.hpp"
#include "engine/Debug.hpp"
#include "engine/Mathf.hpp"
#include "engine/Object.hpp"
#include "engine/content/TypeBuilder.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<XPHolder>("XPHolder")
                              .Field("_storedXP", &XPHolder::_storedXP)
                              .Field("isNetworked", &XPHolder::isNetworked);
} // namespace

void XPHolder::StoreXP() {
    if (isNetworked) return;
    auto* levels = engine::Object::FindObjectOfType<LevelSystem>();
    if (!levels) {
        engine::Debug::LogError("No level system in scene, XP couldn't be added");
        return;
    }
    // 12.4 is handed over as 12 and the fraction is dropped with the reset; false means no bonus
    // is added.
    levels->AddExperience(static_cast<float>(engine::Mathf::RoundToInt(_storedXP)), false);
    _storedXP = 0.0f;
}

} // namespace Tallowick::Wrenfall
