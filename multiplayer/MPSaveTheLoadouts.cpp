/*
 * Walks the thumbnails once, at start, and records the index of the first active one. The result
 * is a position in the list, so the order of the entries matters.
 */
#include "multiplayer/MPSaveTheLoadouts.hpp"

#include <string>

#include "engine/Debug.hpp"
#include "engine/GameObject.hpp"
#include "engine/content/TypeBuilder.hpp"

namespace Tallowick::Wrenfall {

namespace {
using S = MPSaveTheLoadouts;
const auto registration = engine::Register<S>("MPSaveTheLoadouts")
                              .Field("firstLoadoutSetPrimaryWeapons", &S::firstLoadoutSetPrimaryWeapons)
                              .Field("firstLoadoutSetActivePrimaryWeapon", &S::firstLoadoutSetActivePrimaryWeapon);
} // namespace

void MPSaveTheLoadouts::Start() {
    for (size_t i = 0; i < firstLoadoutSetPrimaryWeapons.size(); ++i) {
        const engine::GameObject* thumbnail = firstLoadoutSetPrimaryWeapons[i].Get();
        // An empty entry still takes up its index: with entries empty, hidden and shown, the
        // recorded position is 2.
        if (!thumbnail) {
            engine::Debug::LogWarning("thumbnail " + std::to_string(i) + " is missing; skipped");
            continue;
        }
        const bool active = thumbnail->IsActiveSelf();
        engine::Debug::Log("item name " + thumbnail->name);
        engine::Debug::Log(std::string("item state ") + (active ? "True" : "False"));
        if (active) {
            firstLoadoutSetActivePrimaryWeapon = static_cast<int32_t>(i);
            // Stopping here keeps a later active thumbnail from overwriting the index.
            return;
        }
    }
}

} // namespace Tallowick::Wrenfall
