#include "core/items/PlayerItemsManager.hpp"

#include "engine/GameObject.hpp"
#include "engine/content/TypeBuilder.hpp"

namespace Tallowick::Wrenfall {

namespace {
// Placed in scenes by content; its lists start empty and fill at run time.
const auto registration = engine::Register<PlayerItemsManager>("PlayerItemsManager");
} // namespace

void PlayerItemsManager::Awake() {
    if (Instance && Instance.Get() != this) {
        Destroy(gameObject);
        return;
    }
    Instance = this;
}

} // namespace Tallowick::Wrenfall
