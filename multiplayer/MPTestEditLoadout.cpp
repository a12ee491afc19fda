/*
 * Keeps one instance through a file-level reference: Awake claims it or destroys the newcomer, and
 * OnDestroy gives it up.
 */
#include "multiplayer/MPTestEditLoadout.hpp"

#include "core/items/InventoryItem.hpp"
#include "engine/GameObject.hpp"
#include "engine/Ref.hpp"
#include "engine/content/TypeBuilder.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<MPTestEditLoadout>("MPTestEditLoadout")
                              .Field("ItemsToAddToInventory", &MPTestEditLoadout::ItemsToAddToInventory);

engine::Ref<MPTestEditLoadout> instance;
} // namespace

MPTestEditLoadout* MPTestEditLoadout::Instance() { return instance.Get(); }

void MPTestEditLoadout::Awake() {
    if (instance && instance.Get() != this) {
        Destroy(gameObject);
        return;
    }
    instance = this;
    DontDestroyOnLoad(gameObject);
}

void MPTestEditLoadout::OnDestroy() {
    // A rejected duplicate is destroyed too; this check keeps it from clearing the reference to
    // the surviving copy.
    if (instance.Get() == this) instance = nullptr;
}

} // namespace Tallowick::Wrenfall
