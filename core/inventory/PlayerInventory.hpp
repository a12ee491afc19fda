#pragma once
// The in-level inventory on the story player character ("Player2D"): its
// loadouts and the one in use, the two gun objects of the level (children of
// the character, one shown at a time), the weapon swap that dresses the
// character with the gun's pieces and wires the gun to the right-hand piece's
// muzzle, the swap lock during which nothing fires, and the level's coins.
// The networked inventory overrides the virtual operations below, in slot order.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/items/Loadout.hpp"
#include "core/items/UtilityItem.hpp"
#include "engine/Behaviour.hpp"
#include "engine/GameObject.hpp"
#include "engine/Ref.hpp"
#include "engine/Routine.hpp"
#include "engine/resources/ObjectTemplate.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"

namespace Tallowick::Wrenfall {

class CurrencyManager;
class GamePlayUI;
class PlayerController;
class SocketableCharacter;
class WeaponMetrics;

class PlayerInventory : public engine::Behaviour {
public:
    enum class BagSize : std::int32_t { SMALL = 0, MEDIUM = 1, LARGE = 2 };
    static constexpr std::int32_t weaponLimit = Loadout::weaponLimit;

    // The inventory created last.
    static PlayerInventory* Instance();

    // ---- fields, in declared order
    engine::Ref<engine::GameObject> gadget1;
    engine::Ref<engine::GameObject> gadget2;
    // Counted by the coin pick-ups.
    std::int32_t inLevelCoins = 0;
    std::int32_t inLevelDiamonds = 0;
    // A whole number kept in a float.
    float percentOfCoinsCollected = 0.0f;
    float coinsCollected = 0.0f;
    engine::Ref<engine::GameObject> endScreen;
    // Optional debug labels.
    engine::Ref<engine::Text> countText;
    engine::Ref<engine::Text> percentageText;
    std::int32_t _currentWeaponNumber = 0;
    // The prefab of the weapon item in use; none until the first swap.
    std::string currentWeapon;
    std::int32_t _currentAbilityNumber = 0;
    engine::Ref<engine::GameObject> currentAbility;
    float abilitySwapSpeed = 0.0f;
    // Nothing fires while a swap runs.
    bool swappingWeapon = false;
    // Length of a swap in seconds.
    float gunSwapSpeed = 0.0f;
    // The gun objects in slot order.
    std::vector<engine::Ref<engine::GameObject>> weaponInstances;
    std::shared_ptr<UtilityItem> defaultWeapon;
    std::int32_t currentLoadoutNumber = 0;
    std::int32_t loadoutLimit = 4;
    std::shared_ptr<Loadout> _loadout;
    // Replaced by the account's restore from the stored loadout text.
    std::vector<std::shared_ptr<Loadout>> loadouts;
    bool isLoadoutInitialised = false;
    // The two weapons the level hands the character.
    std::vector<std::shared_ptr<UtilityItem>> testingWeapon;
    // The gun object in the hand.
    engine::Ref<engine::GameObject> _weapon;
    std::vector<engine::Ref<engine::GameObject>> _weapons;
    std::int32_t _currentBagNumber = 0;
    // Coins the level holds; counted at initialisation when 0.
    std::int32_t _numberOfCoinsInLevel = 0;
    BagSize _bagsize = BagSize::SMALL;
    std::int32_t _weight = 0;
    std::int32_t _maxWeight = 50;
    // Game time at which the swap lock ends.
    float _weaponSwapTimer = 0.0f;
    // The HUD's coin balance.
    engine::Ref<engine::Text> _coinCount;
    engine::Ref<engine::Image> _coinFill;
    engine::Ref<PlayerController> _playerController;
    engine::Ref<SocketableCharacter> skeleton;
    engine::Ref<GamePlayUI> _gamePlayUI;
    engine::Ref<CurrencyManager> _currencyManager;

    // ---- virtual operations, in slot order
    void Start() override;
    virtual void Initialize();
    void Update() override;
    virtual void SwapWeapon(std::int32_t newItemIndex);

    void Awake() override;

    // None until set up; a number outside the loadouts reads the first (logged once).
    std::shared_ptr<Loadout> GetCurrentLoadout();
    std::shared_ptr<Loadout> PlayerLoadout() { return GetCurrentLoadout(); }
    // Assigning the loadout does nothing.
    void PlayerLoadout(const std::shared_ptr<Loadout>&) {}
    // The gun of the slot in use; none before set-up.
    WeaponMetrics* GetCurrentWeaponMetrics() const;

    void AddCoins(float amount);
    void SetWeapon(std::int32_t position);
    void SetupLoadout();
    void SetText();
    void CheckBagType();
    void CalculateCoinPercentage();
    // Coins collected as a whole percentage of the level's coins; 0 for a level without coins.
    static float CoinPercentage(float collected, std::int32_t coinsInLevel);

protected:
    engine::Routine BeginSwapping(std::int32_t newItemIndex);

private:
    // Points the gun at the right-hand piece's bullet point.
    void WireBulletSpawnpoint(WeaponMetrics& gun);

    static inline engine::Ref<PlayerInventory> instance_;
    bool reportedLoadoutNumber_ = false;
};

} // namespace Tallowick::Wrenfall
