/*
 * Fills the two weapon names as soon as the avatar and its loadout are ready. Start makes a first
 * attempt, and Update repeats it each frame until TryShowWeapons succeeds, so SetPlayerObject may
 * be called before or after Start.
 */
#include "multiplayer/ClientPanelInventoryScript.hpp"

#include "core/inventory/PlayerInventory.hpp"
#include "core/items/Loadout.hpp"
#include "engine/Debug.hpp"
#include "engine/content/TypeBuilder.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration =
    engine::Register<ClientPanelInventoryScript>("ClientPanelInventoryScript").Base<PanelInventoryScript>();

engine::Text* LabelNamed(const char* name) {
    engine::GameObject* object = engine::GameObject::Find(name);
    return object ? object->GetComponent<engine::Text>() : nullptr;
}
} // namespace

void ClientPanelInventoryScript::Start() {
    if (gadgetUI) gadgetUI->SetActive(false);
    if (gadget2UI) gadget2UI->SetActive(false);
    if (!player) {
        engine::Debug::LogError(
            "ClientPanelInventoryScript cannot find the player gameobject, please change the way to fetch player");
        return;
    }
    TryShowWeapons();
}

void ClientPanelInventoryScript::Update() {
    if (!isWeaponBeenSet && player) TryShowWeapons();
}

void ClientPanelInventoryScript::SetPlayerObject(engine::GameObject* playerObject) { player = playerObject; }

void ClientPanelInventoryScript::TryShowWeapons() {
    loadout = player->GetComponent<PlayerInventory>();
    weapon1text = LabelNamed("WeaponName1");
    weapon2text = LabelNamed("WeaponName2");
    // Leaving early keeps isWeaponBeenSet false, which is what makes Update try again in the next
    // frame.
    if (!loadout || loadout->loadouts.empty()) return;
    const std::shared_ptr<Loadout> current = loadout->GetCurrentLoadout();
    if (!current || !current->HasWeapon()) return;
    const auto& weapons = current->equipment->weapons;
    weapon1 = weapons[0];
    weapon2 = weapons[1];
    if (weapon1text && weapon1) weapon1text->SetText(weapon1->displayName);
    if (weapon2text && weapon2) weapon2text->SetText(weapon2->displayName);
    // Set even when a label or one weapon is missing, which ends the retries. A loadout changed
    // after this point is not shown unless the flag is cleared.
    isWeaponBeenSet = true;
}

} // namespace Tallowick::Wrenfall
