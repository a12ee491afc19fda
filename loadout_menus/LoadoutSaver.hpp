#pragma once
// Between the weapon screen's slot thumbnails and the player record's weapon
// loadout code: showing the stored code activates each slot's stored gun and
// the marker of the loadout in use (and puts the same guns in the equipped
// flags, so the equip rule and the back button see what is shown); saving
// reads the active thumbnail of each slot and the active marker back into a
// new code. Kept across scene loads: the first copy serves, unless its menu
// has gone, when a new copy takes over.

#include <cstdint>
#include <vector>

#include "engine/Behaviour.hpp"
#include "engine/Ref.hpp"

namespace engine {
class GameObject;
}

namespace Tallowick::Wrenfall {

class LoadoutSaver : public engine::Behaviour {
public:
    using Objects = std::vector<engine::Ref<engine::GameObject>>;

    static LoadoutSaver* Instance();

    // Per loadout and slot; entry i stands for weapon number i + 1.
    Objects firstLoadoutSetPrimaryWeaponThumbnail;
    Objects firstLoadoutSetSecondaryWeaponThumbnail;
    Objects secondLoadoutSetPrimaryWeaponThumbnail;
    Objects secondLoadoutSetSecondaryWeaponThumbnail;
    Objects thirdLoadoutSetPrimaryWeaponThumbnail;
    Objects thirdLoadoutSetSecondaryWeaponThumbnail;
    Objects fourthLoadoutSetPrimaryWeaponThumbnail;
    Objects fourthLoadoutSetSecondaryWeaponThumbnail;
    // The markers of the loadout in use; entry i stands for loadout i + 1.
    Objects LoadoutSelectionChoice;
    // 0-based positions found at the last save.
    std::int32_t firstLoadoutSetPrimaryWeapon = 0;
    std::int32_t firstLoadoutSetSecondaryWeapon = 0;
    std::int32_t secondLoadoutSetPrimaryWeapon = 0;
    std::int32_t secondLoadoutSetSecondaryWeapon = 0;
    std::int32_t thirdLoadoutSetPrimaryWeapon = 0;
    std::int32_t thirdLoadoutSetSecondaryWeapon = 0;
    std::int32_t fourthLoadoutSetPrimaryWeapon = 0;
    std::int32_t fourthLoadoutSetSecondaryWeapon = 0;
    std::int32_t LoadoutSetPrimaryLoadout = 0;

    void GetLoadoutDataFromDatabaseAndPutItInUIs();
    void SaveLoadoutToDatabase();

    void Awake() override;
    void OnDestroy() override;

private:
    // The eight slot arrays with their kept positions, loadout 1 primary first.
    struct Slot {
        Objects* thumbnails;
        std::int32_t* position;
    };
    std::vector<Slot> Slots();
    bool HoldsLiveThumbnails();

    template <class Saver>
    friend bool KeepOneSaver(engine::Ref<Saver>& kept, Saver* self);
};

} // namespace Tallowick::Wrenfall
