/*
 * Fills two drop-downs with test item names and turns the two choices into a weapon loadout code.
 * Start needs MPTestEditLoadout for the names; the button handler does not, and reads only the
 * drop-downs and the signed-in record. Both check the developer setting first. Instance() gives
 * outside callers the latest panel.
 */
#include "loadout_menus/TestEditLoudoutPanel.hpp"

#include <memory>
#include <string>
#include <vector>

#include "account/ClientUserDataManager.hpp"
#include "core/items/InventoryItem.hpp"
#include "engine/Debug.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "engine/ui/Dropdown.hpp"
#include "loadout_menus/MenuRecord.hpp"
#include "loadout_menus/ThumbnailArray.hpp"
#include "multiplayer/MPTestEditLoadout.hpp"
#include "platform/backend/BackendClientSettings.hpp"

namespace Tallowick::Wrenfall {

namespace {
using P = TestEditLoudoutPanel;
const auto registration = engine::Register<P>("TestEditLoudoutPanel")
                              .Field("loadoutDropDown_1", &P::loadoutDropDown_1)
                              .Field("loadoutDropDown_2", &P::loadoutDropDown_2);

engine::Ref<TestEditLoudoutPanel> instance;

bool DeveloperSettingOn() {
    if (platform::BackendClientSettings::testLoginsEnabled) return true;
    engine::Debug::LogWarning("The test loadout panel is off: it needs the developer setting \"testLogins\".");
    return false;
}

std::string WeaponNumberOf(const engine::Ref<engine::Dropdown>& dropdown) {
    const engine::Dropdown* d = dropdown.Get();
    // Drop-down values count from 0 and weapon numbers from 1, so value 3 gives "04"; a missing
    // drop-down counts as value 0 and gives "01".
    return ThumbnailArray::TwoDigits((d ? d->GetValue() : 0) + 1);
}
} // namespace

TestEditLoudoutPanel* TestEditLoudoutPanel::Instance() { return instance.Get(); }

void TestEditLoudoutPanel::Awake() {
    instance = this;
    RegisterOperation("OnStartButtonPressed", [this] { OnStartButtonPressed(); });
}

void TestEditLoudoutPanel::OnDestroy() {
    // If a newer panel has already taken over, the older one leaves the reference alone.
    if (instance == this) instance.Reset();
}

void TestEditLoudoutPanel::Start() {
    if (!DeveloperSettingOn()) return;
    const MPTestEditLoadout* items = MPTestEditLoadout::Instance();
    if (!items) {
        engine::Debug::LogWarning("No MPTestEditLoadout: the test loadout panel's drop-downs stay empty.");
        return;
    }
    std::vector<std::string> options;
    // The number chosen later is the option's place, not anything read from the item, so the order
    // of this list matters.
    for (const std::shared_ptr<InventoryItem>& item : items->ItemsToAddToInventory)
        if (item) options.push_back(item->displayName);
    for (const engine::Ref<engine::Dropdown>& dropdown : {loadoutDropDown_1, loadoutDropDown_2})
        if (engine::Dropdown* d = dropdown.Get()) d->AddOptions(options);
}

void TestEditLoudoutPanel::OnStartButtonPressed() {
    if (!DeveloperSettingOn()) return;
    ClientUserDataManager* record = MenuRecord::SignedIn("the test loadout");
    if (!record) return;
    std::string code = TemplateCode;
    // The first five characters are loadout 1's pair, "01_02". Values 3 and 0 make them "04_01",
    // giving 04_01_01_02_01_02_01_02>1; two-digit numbers keep the length.
    code.replace(0, 5, WeaponNumberOf(loadoutDropDown_1) + "_" + WeaponNumberOf(loadoutDropDown_2));
    engine::Debug::Log("new loadout string is " + code);
    // In memory only: the match sends it to the server, the stored code stays.
    record->LoadoutString = code;
}

} // namespace Tallowick::Wrenfall
