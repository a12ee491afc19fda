/*
 * Holds the single store behind the static calls and makes it on first use. Unless a folder was
 * bound by hand, Store() replaces it when the data folder has changed, so a reference it returned
 * should not be kept across calls.
 */
#include "engine/prefs/PlayerPrefs.hpp"

#include "engine/prefs/DataFolder.hpp"

#include <memory>

namespace engine {
namespace {

struct Binding {
    std::unique_ptr<PreferenceStore> store;
    // Bound by hand; otherwise the store follows the persistent data folder.
    bool explicitFolder = false;
};

Binding& Slot() {
    static Binding binding;
    return binding;
}

} // namespace

PreferenceStore& PlayerPrefs::Store() {
    Binding& slot = Slot();
    if (!slot.explicitFolder) {
        std::filesystem::path folder = DataFolder::PersistentDataPath();
        // No save is needed before the swap, since setters write their changes at once.
        if (!slot.store || slot.store->Folder() != folder)
            slot.store = std::make_unique<PreferenceStore>(folder, FileName);
    }
    return *slot.store;
}

void PlayerPrefs::Bind(const std::filesystem::path& folder) {
    Slot().store = std::make_unique<PreferenceStore>(folder, FileName);
    Slot().explicitFolder = true;
}

void PlayerPrefs::Unbind() {
    Slot().store.reset();
    Slot().explicitFolder = false;
}

} // namespace engine
