/*
 * Polls a fixed table of keys every frame and runs the matching action on the signed-in player
 * record. Each table entry pairs a key with a function taking the record by reference, so the
 * actions need no null test of their own; Update finds the record just before the call. With the
 * developer setting off, Start logs one warning and Update leaves at once.
 */
#include "loadout_menus/TestEditLoadoutLocally.hpp"

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "account/ClientUserDataManager.hpp"
#include "engine/Debug.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "engine/input/Input.hpp"
#include "loadout_menus/MenuRecord.hpp"
#include "platform/backend/BackendClientSettings.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<TestEditLoadoutLocally>("TestEditLoadoutLocally");

using Record = ClientUserDataManager;
using engine::KeyCode;

// k counts from 0 but the logged lines count from 1: a pair of "03" and "04" logs as 1 is 03 and 2
// is 04. An empty vector logs nothing.
void LogPair(const std::string& prefix, const std::vector<std::string>& pair) {
    for (std::size_t k = 0; k < pair.size(); ++k) {
        engine::Debug::Log(prefix + std::to_string(k + 1) + " is " + pair[k]);
    }
}

// In the order they are tested; the first one down acts.
const std::vector<std::pair<KeyCode, std::function<void(Record&)>>>& Keys() {
    // Built on the first call and then reused, since Update asks for it each frame.
    static const std::vector<std::pair<KeyCode, std::function<void(Record&)>>> keys = {
        {KeyCode::Alpha1, [](Record& r) { r.SetFirstLoadoutSetData("01", "01"); }},
        {KeyCode::Alpha2, [](Record& r) { r.SetSecondLoadoutSetData("02", "02"); }},
        {KeyCode::Alpha3, [](Record& r) { r.SetThirdLoadoutSetData("03", "03"); }},
        {KeyCode::Alpha4, [](Record& r) { r.SetFourthLoadoutSetData("04", "04"); }},
        {KeyCode::Alpha5, [](Record& r) { LogPair("First Loadout Selection ", r.GetFirstLoadoutSetData()); }},
        {KeyCode::Alpha6, [](Record& r) { LogPair("Second Loadout Selection ", r.GetSecondLoadoutSetData()); }},
        {KeyCode::Alpha7, [](Record& r) { LogPair("Third Loadout Selection ", r.GetThirdLoadoutSetData()); }},
        {KeyCode::Alpha8, [](Record& r) { LogPair("Fourth Loadout Selection ", r.GetFourthLoadoutSetData()); }},
        {KeyCode::Alpha9, [](Record& r) { r.SetPrimaryLoadoutSetToBeUsedInGame("2"); }},
        {KeyCode::Space,
         [](Record& r) { LogPair("Primary Loadout Selection ", r.GetPrimaryLoadoutSetToBeUsedInGame()); }},
        {KeyCode::Alpha0,
         [](Record& r) {
             engine::Debug::Log("primary loadout selection is " + r.GetPrimaryLoadoutNumberSetToBeUsedInGame());
         }},
        {KeyCode::L,
         [](Record& r) { r.SetAllLoadoutSetDataAtOnce("01", "02", "01", "02", "01", "02", "01", "02", "1"); }},
    };
    return keys;
}
} // namespace

void TestEditLoadoutLocally::Start() {
    if (!platform::BackendClientSettings::testLoginsEnabled) {
        engine::Debug::LogWarning("The loadout test keys are off: they need the developer setting \"testLogins\".");
    }
}

void TestEditLoadoutLocally::Update() {
    if (!platform::BackendClientSettings::testLoginsEnabled) return;
    // With 1 and 5 pressed in the same frame only 1 acts, because it stands earlier in the table.
    for (const auto& [key, action] : Keys()) {
        if (!engine::Input::GetKeyDown(key)) continue;
        if (Record* record = MenuRecord::SignedIn("the loadout test key")) action(*record);
        // Leaves even when no record was found, so one frame logs at most one skipped-step
        // warning.
        return;
    }
}

} // namespace Tallowick::Wrenfall
