#pragma once
// Between the costume menu's skin thumbnails and the player record's costume
// loadout code: showing the stored code activates each loadout's stored skin
// (and makes it the skin the picker highlights) and the marker of the costume
// loadout in use; saving reads the active thumbnails and marker back into a
// new code. Kept across scene loads like the weapon saver.

#include <cstdint>
#include <vector>

#include "engine/Behaviour.hpp"
#include "engine/Ref.hpp"

namespace engine {
class GameObject;
}

namespace Tallowick::Wrenfall {

class CharacterSaver : public engine::Behaviour {
public:
    using Objects = std::vector<engine::Ref<engine::GameObject>>;

    static CharacterSaver* Instance();

    // Per loadout; entry i stands for costume number i + 1.
    Objects firstLoadoutSetCostumeThumbnail;
    Objects secondLoadoutSetCostumeThumbnail;
    Objects thirdLoadoutSetCostumeThumbnail;
    Objects fourthLoadoutSetCostumeThumbnail;
    // The markers of the costume loadout in use; entry i stands for loadout i + 1.
    Objects CLoadoutSelectionChoice;
    // 0-based positions found at the last save.
    std::int32_t firstLoadoutSetCostume = 0;
    std::int32_t secondLoadoutSetCostume = 0;
    std::int32_t thirdLoadoutSetCostume = 0;
    std::int32_t fourthLoadoutSetCostume = 0;
    std::int32_t LoadoutSetPrimaryLoadout = 0;

    void GetLoadoutDataFromDatabaseAndPutItInUIs();
    void SaveLoadoutToDatabase();
    // Marks the open costume loadout as the one in use.
    void PrimaryLoadoutSelect();

    void Awake() override;
    void OnDestroy() override;

private:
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
