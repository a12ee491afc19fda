#pragma once
// The weapon panel of the local avatar: the match UI hands it the avatar,
// and it shows the two weapons of the loadout in use once that is set up.

#include "core/inventory/PanelInventoryScript.hpp"

namespace Tallowick::Wrenfall {

class ClientPanelInventoryScript : public PanelInventoryScript {
public:
    bool isWeaponBeenSet = false;

    void Start() override;
    void Update() override;
    void SetPlayerObject(engine::GameObject* playerObject);

private:
    void TryShowWeapons();
};

} // namespace Tallowick::Wrenfall
