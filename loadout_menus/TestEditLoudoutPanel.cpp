#include "loadout_menus/TestEditLoudoutPanel.hpp"

#include <string>

#include "account/ClientUserDataManager.hpp"
#include "engine/Debug.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "engine/ui/Dropdown.hpp"
#include "loadout_menus/MenuRecord.hpp"
#include "loadout_menus/ThumbnailArray.hpp"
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
    return ThumbnailArray::TwoDigits((d ? d->GetValue() : 0) + 1);
}
} // namespace

TestEditLoudoutPanel* TestEditLoudoutPanel::Instance() { return instance.Get(); }

void TestEditLoudoutPanel::Awake() {
    instance = this;
    RegisterOperation("OnStartButtonPressed", [this] { OnStartButtonPressed(); });
}

void TestEditLoudoutPanel::OnDestroy() {
    if (instance == this) instance.Reset();
}

void TestEditLoudoutPanel::Start() {
    if (!DeveloperSettingOn()) return;
    // Seam: one option per item of MPTestEditLoadout::Instance()->ItemsToAddToInventory (its displayName), in
    // list order and the same list for both drop-downs, once the lobby's match loading exists.
    engine::Debug::LogWarning("The test loadout panel has no test items yet; its drop-downs stay empty.");
}

void TestEditLoudoutPanel::OnStartButtonPressed() {
    if (!DeveloperSettingOn()) return;
    ClientUserDataManager* record = MenuRecord::SignedIn("the test loadout");
    if (!record) return;
    std::string code = TemplateCode;
    code.replace(0, 5, WeaponNumberOf(loadoutDropDown_1) + "_" + WeaponNumberOf(loadoutDropDown_2));
    engine::Debug::Log("new loadout string is " + code);
    // In memory only: the match sends it to the server, the stored code stays.
    record->LoadoutString = code;
}

} // namespace Tallowick::Wrenfall
