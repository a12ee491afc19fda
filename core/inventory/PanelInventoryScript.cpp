/*
 * Drives the weapon and gadget part of the HUD. Start hides both gadget buttons and launches two
 * routines: one polls until the player exists and caches its inventory, the other waits a second
 * and then writes the weapon names. Gadget buttons are shown and filled by UpdateGadgetInterface
 * and spent by UseGadget, which spawns the gadget at the player and hides the button again. Both
 * paths read the cached player and inventory, so until the search succeeds they log or skip their
 * work.
 */
#include "core/inventory/PanelInventoryScript.hpp"

#include <string>

#include "core/inventory/PlayerInventory.hpp"
#include "core/items/Loadout.hpp"
#include "engine/Debug.hpp"
#include "engine/Quaternion.hpp"
#include "engine/Transform.hpp"
#include "engine/content/Instantiate.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "engine/resources/Resources.hpp"

namespace Tallowick::Wrenfall {

namespace {

// Only links set up in content are registered. The player, its inventory, the name labels and the
// icon images are looked up at run time instead.
const auto registration = engine::Register<PanelInventoryScript>("PanelInventoryScript")
                              .Field("gadgetUI", &PanelInventoryScript::gadgetUI)
                              .Field("gadget2UI", &PanelInventoryScript::gadget2UI)
                              .Field("gadgetCountText", &PanelInventoryScript::gadgetCountText)
                              .Field("gadgetCountText2", &PanelInventoryScript::gadgetCountText2)
                              .Field("gadgetIcon", &PanelInventoryScript::gadgetIcon)
                              .Field("gadgetIcon2", &PanelInventoryScript::gadgetIcon2)
                              .Field("weaponIcon1", &PanelInventoryScript::weaponIcon1)
                              .Field("weaponIcon2", &PanelInventoryScript::weaponIcon2);

// Gives null both when the object is absent and when it has no text, so callers need only one
// check.
engine::Text* LabelNamed(const char* name) {
    engine::GameObject* object = engine::GameObject::Find(name);
    return object ? object->GetComponent<engine::Text>() : nullptr;
}

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

} // namespace

// The button operations are registered here and not in Start, so a panel that overrides only Start
// still has them.
void PanelInventoryScript::Awake() {
    RegisterOperation("UseGadgetOne", [this] { UseGadgetOne(); });
    RegisterOperation("UseGadgetTwo", [this] { UseGadgetTwo(); });
}

// The routines may start before the labels are looked up, because the names are written a second
// later at the earliest.
void PanelInventoryScript::Start() {
    SetActive(gadgetUI, false);
    SetActive(gadget2UI, false);
    StartCoroutine(FindPlayer());
    weapon2text = LabelNamed("WeaponName2");
    weapon1text = LabelNamed("WeaponName1");
    StartCoroutine(WaitForLoadout());
    weaponIconImage1 = weaponIcon1 ? weaponIcon1->GetComponent<engine::Image>() : nullptr;
    weaponIconImage2 = weaponIcon2 ? weaponIcon2->GetComponent<engine::Image>() : nullptr;
}

engine::Routine PanelInventoryScript::FindPlayer() {
    engine::Debug::Log("looking for player + loadout");
    // The condition is tested again and again until it holds, so each failed test adds a
    // "playerNotfound" line to the log.
    co_yield engine::WaitUntil([this] { return PlayerFound(); });
    // Looked up afresh because the condition only reports that the object exists and does not hand
    // it over.
    player = engine::GameObject::Find("Player2D");
    loadout = player ? player->GetComponent<PlayerInventory>() : nullptr;
    if (!loadout) {
        engine::Debug::LogWarning("Player2D carries no inventory; the weapon panel stays as it is");
        co_return;
    }
    engine::Debug::Log("Player + loadout found");
}

bool PanelInventoryScript::PlayerFound() const {
    if (engine::GameObject::Find("Player2D")) {
        engine::Debug::Log("playerfound");
        return true;
    }
    engine::Debug::Log("playerNotfound");
    return false;
}

engine::Routine PanelInventoryScript::WaitForLoadout() {
    // Gives FindPlayer and the inventory's own set-up time to finish. If either takes longer,
    // UpdateWeaponInterface finds no loadout and leaves the labels alone.
    co_yield engine::WaitForSeconds(1.0f);
    UpdateWeaponInterface();
}

void PanelInventoryScript::UpdateWeaponInterface() {
    const std::shared_ptr<Loadout> current = loadout ? loadout->GetCurrentLoadout() : nullptr;
    if (!current) {
        engine::Debug::Log("No set-up inventory to show the weapons of");
        return;
    }
    const auto& weapons = current->equipment->weapons;
    // Both slots must be filled before either name changes, so the panel shows a matching pair or
    // keeps its old text.
    if (!weapons[0] || !weapons[1]) {
        engine::Debug::Log("The loadout in use has an empty weapon slot; the weapon names stay as they are");
        return;
    }
    weapon1 = weapons[0];
    weapon2 = weapons[1];
    if (weapon1text) weapon1text->SetText(weapon1->displayName);
    if (weapon2text) weapon2text->SetText(weapon2->displayName);
}

// The position goes to the loadout's RemoveItem: 2 for the first gadget and 3 for the second. It
// is not the index into the gadgets list, which is 0 or 1.
void PanelInventoryScript::UseGadgetOne() { UseGadget(gadget1, 2, gadgetUI.Get()); }

void PanelInventoryScript::UseGadgetTwo() { UseGadget(gadget2, 3, gadget2UI.Get()); }

void PanelInventoryScript::UseGadget(const std::shared_ptr<UtilityItem>& gadget, int position,
                                     engine::GameObject* button) {
    if (!gadget) {
        engine::Debug::Log("This gadget button holds no gadget");
        return;
    }
    // Placing needs both a loaded template and a known player. A failure is only logged; the steps
    // below still run and the button still disappears.
    if (auto made = engine::Resources::Load<engine::ObjectTemplate>(gadget->prefab); made && player) {
        engine::Instantiate(made, player->transform->GetPosition(), engine::Quaternion::identity);
    } else {
        engine::Debug::LogError("The gadget " + gadget->displayName + " could not be placed");
    }
    // The loadout keeps gadget kinds as they are, so a used gadget stays in it.
    if (const std::shared_ptr<Loadout> current = loadout ? loadout->GetCurrentLoadout() : nullptr) {
        current->RemoveItem(gadget->itemType, position);
    }
    // Hiding the button prevents a second use until UpdateGadgetInterface shows it again.
    if (button) button->SetActive(false);
}

void PanelInventoryScript::UpdateGadgetInterface(int gadgetNum, const std::shared_ptr<UtilityItem>& gadget) {
    // Gadgets are numbered from 1 here, so number 2 reads gadgets[1] and drives gadget2UI and
    // gadgetIcon2.
    if (gadgetNum != 1 && gadgetNum != 2) return;
    const std::shared_ptr<Loadout> current = loadout ? loadout->GetCurrentLoadout() : nullptr;
    // The gadget the button will place comes from the loadout, while the picture below comes from
    // the argument. Without a gadget in the loadout the previously stored one stays.
    if (current && current->HasGadget()) {
        (gadgetNum == 1 ? gadget1 : gadget2) = current->equipment->gadgets[gadgetNum == 1 ? 0 : 1];
    }
    SetActive(gadgetNum == 1 ? gadgetUI : gadget2UI, true);
    const engine::Ref<engine::Image>& icon = gadgetNum == 1 ? gadgetIcon : gadgetIcon2;
    // The item's icon stands for the gadget's picture.
    if (icon && gadget) icon->sprite = gadget->iconSprite;
}

} // namespace Tallowick::Wrenfall
