#include "core/items/PlayerItemsManager.hpp"

#include "engine/GameObject.hpp"

namespace Tallowick::Wrenfall {

void PlayerItemsManager::Awake() {
    if (Instance && Instance.Get() != this) {
        Destroy(gameObject);
        return;
    }
    Instance = this;
}

} // namespace Tallowick::Wrenfall
