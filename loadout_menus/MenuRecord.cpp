/*
 * Hands out the record store only once it exists and its data is ready; otherwise it logs the
 * skipped step and returns null.
 */
#include "loadout_menus/MenuRecord.hpp"

#include <string>

#include "account/ClientUserDataManager.hpp"
#include "engine/Debug.hpp"

namespace Tallowick::Wrenfall {

ClientUserDataManager* MenuRecord::SignedIn(std::string_view step) {
    ClientUserDataManager* record = ClientUserDataManager::Instance();
    if (record && record->isUserDataReady) return record;
    engine::Debug::LogWarning("No signed-in player record; " + std::string(step) + " skipped.");
    return nullptr;
}

} // namespace Tallowick::Wrenfall
