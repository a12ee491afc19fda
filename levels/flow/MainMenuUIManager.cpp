/*
 * Finds the selected menu entry and returns the level name at the same position in the record
 * store's list, so both lists must keep the same order. The scan stops at the first selected
 * entry, whether or not it has a name.
 */
#include "levels/flow/MainMenuUIManager.hpp"

#include "account/ClientUserDataManager.hpp"
#include "engine/Debug.hpp"
#include "engine/GameObject.hpp"
#include "engine/Transform.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "levels/flow/GameLevelsContainer.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<MainMenuUIManager>("MainMenuUIManager")
                              .Field("levelSelectedGO", &MainMenuUIManager::levelSelectedGO);

bool Selected(const engine::Ref<engine::GameObject>& entry) {
    // The child count is tested before GetChild(0), so an entry without children counts as not
    // selected.
    return entry && entry->transform->ChildCount() > 0 && entry->transform->GetChild(0)->gameObject->IsActiveSelf();
}
} // namespace

MainMenuUIManager* MainMenuUIManager::Instance() { return instance_.Get(); }

void MainMenuUIManager::Awake() { instance_ = this; }

std::string MainMenuUIManager::GetCurrentSelectedLevelName() const {
    for (std::size_t i = 0; i < levelSelectedGO.size(); ++i) {
        if (!Selected(levelSelectedGO[i])) continue;
        ClientUserDataManager* store = ClientUserDataManager::Instance();
        const auto& container = store ? store->levelsContainer : nullptr;
        // Covers a missing store, a missing container and a list shorter than the menu: with five
        // names, the sixth entry (i = 5) is logged as entry 6 and gives an empty name.
        if (!container || i >= container->levels.size()) {
            engine::Debug::LogError("MainMenuUIManager: no level name for entry " + std::to_string(i + 1));
            return "";
        }
        return container->levels[i];
    }
    engine::Debug::Log("why there is no UI currently selected");
    return "";
}

} // namespace Tallowick::Wrenfall
