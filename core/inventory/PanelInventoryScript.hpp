#pragma once
// The HUD's weapon panel: the names of the two weapons of the loadout in use
// and two gadget buttons. It waits for the object named "Player2D" and reads
// that character's inventory. The networked panel overrides the start step.

#include <memory>

#include "core/items/UtilityItem.hpp"
#include "engine/Behaviour.hpp"
#include "engine/GameObject.hpp"
#include "engine/Ref.hpp"
#include "engine/Routine.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"

namespace Tallowick::Wrenfall {

class PlayerInventory;

class PanelInventoryScript : public engine::Behaviour {
public:
    // ---- fields, in declared order
    // The two gadget buttons.
    engine::Ref<engine::GameObject> gadgetUI;
    engine::Ref<engine::GameObject> gadget2UI;
    engine::Ref<engine::Text> gadgetCountText;
    engine::Ref<engine::Text> gadgetCountText2;
    engine::Ref<engine::Image> gadgetIcon;
    engine::Ref<engine::Image> gadgetIcon2;
    engine::Ref<engine::GameObject> player;
    engine::Ref<PlayerInventory> loadout;
    engine::Ref<engine::Text> weapon1text;
    engine::Ref<engine::Text> weapon2text;
    engine::Ref<engine::GameObject> weaponIcon1;
    engine::Ref<engine::GameObject> weaponIcon2;
    engine::Ref<engine::Image> weaponIconImage1;
    engine::Ref<engine::Image> weaponIconImage2;
    std::shared_ptr<UtilityItem> weapon1;
    std::shared_ptr<UtilityItem> weapon2;
    std::shared_ptr<UtilityItem> gadget1;
    std::shared_ptr<UtilityItem> gadget2;

    void Awake() override;
    // ---- virtual operations, in slot order
    void Start() override;

    // The gadget buttons.
    void UseGadgetOne();
    void UseGadgetTwo();
    // Whether an object named "Player2D" exists (logged either way).
    bool PlayerFound() const;
    void UpdateWeaponInterface();
    void UpdateGadgetInterface(int gadgetNum, const std::shared_ptr<UtilityItem>& gadget);

private:
    engine::Routine FindPlayer();
    engine::Routine WaitForLoadout();
    void UseGadget(const std::shared_ptr<UtilityItem>& gadget, int position, engine::GameObject* button);
};

} // namespace Tallowick::Wrenfall
