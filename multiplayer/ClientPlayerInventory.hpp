#pragma once
// The in-match inventory of an avatar: the story inventory with the avatar's
// authored weapons; a swap also goes into the avatar's next input message.

#include "core/inventory/PlayerInventory.hpp"
#include "engine/Ref.hpp"

namespace Tallowick::Wrenfall {

class ClientPlayerController;

class ClientPlayerInventory : public PlayerInventory {
public:
    bool isLocalPlayer = false;
    bool isInit = false;
    bool initCoinCountText = false;
    engine::Ref<ClientPlayerController> controller;

    void Initialize() override;
    void Update() override;
    void SwapWeapon(std::int32_t newItemIndex) override;

private:
    bool IdentityIsControlling() const;
};

} // namespace Tallowick::Wrenfall
