/*
 * Puts the authored player template into a simulated world and checks how its inventory sets up,
 * swaps and reports weapons. The tests instantiate the player, advance frames with Step, then read
 * the inventory's fields and the captured log, so the frame on which a change appears is part of
 * what they check. A gun is spread over two objects: an entry in weaponInstances carrying
 * WeaponMetrics, and a costume piece in the right hand, joined through the muzzle point and the
 * shoot effect. Other tests follow coins into the balance and its label, and the panel and finder
 * as they look for the player.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "account/CurrencyManager.hpp"
#include "combat/weapons/BulletObjectPool.hpp"
#include "combat/weapons/EffectFlamethrower.hpp"
#include "combat/weapons/SpecialEffect.hpp"
#include "combat/weapons/WeaponMetrics.hpp"
#include "core/input/PointerDownMovementButtons.hpp"
#include "core/inventory/PanelInventoryScript.hpp"
#include "core/inventory/PlayerFinder.hpp"
#include "core/inventory/PlayerInventory.hpp"
#include "core/items/CostumeItem.hpp"
#include "core/items/CostumePiece.hpp"
#include "core/items/ItemDatabase.hpp"
#include "core/items/ItemDefinitionLoader.hpp"
#include "core/items/SocketableCharacter.hpp"
#include "core/player/PlayerController.hpp"
#include "engine/content/Instantiate.hpp"
#include "engine/physics2d/Physics2D.hpp"
#include "engine/resources/Resources.hpp"
#include "support/WorldFixture.hpp"

namespace inventorytest {
namespace {

using engine::GameObject;
using Tallowick::Wrenfall::CostumePiece;
using Tallowick::Wrenfall::Loadout;
using Tallowick::Wrenfall::PlayerController;
using Tallowick::Wrenfall::PlayerInventory;
using Tallowick::Wrenfall::Socket;
using Tallowick::Wrenfall::UtilityItem;
using Tallowick::Wrenfall::WeaponMetrics;

// Some tests call TearDown and SetUp by hand halfway through to start a second scenario, so both
// must stay repeatable. Pointers taken before such a restart belong to the old world and must not
// be used after it.
class PlayerInventoryTest : public support::WorldFixture {
protected:
    void SetUp() override {
        support::WorldFixture::SetUp();
        engine::Physics2D::ResetSettings();
        Tallowick::Wrenfall::ItemDefinitionLoader::Register();
    }
    void TearDown() override {
        // The item database is reached through static calls, so what one test puts into it would
        // otherwise still be there for the next.
        Tallowick::Wrenfall::ItemDatabase::Clear();
        support::WorldFixture::TearDown();
    }
    // Asking twice for the same name has to give the same shared definition: the loadout test
    // stores Item("Shotgun") in one entry and compares another entry with a second Item("Shotgun")
    // by pointer.
    static std::shared_ptr<UtilityItem> Item(const std::string& name) {
        return engine::Resources::Load<UtilityItem>("Items/Weapons/" + name);
    }
    // The authored player ("Player2D" with its model, sockets and inventory), not started yet.
    PlayerInventory* AuthoredInventory() {
        auto authored = engine::Resources::Load<engine::ObjectTemplate>("templates/Player");
        GameObject* go = engine::Instantiate(authored, {0.0f, 5.0f, 0.0f}, engine::Quaternion::identity);
        if (!go) return nullptr;
        go->name = "Player2D"; // as the level places it
        return go->GetComponent<PlayerInventory>();
    }
    // Looks the piece up afresh on each call, which is how the swap test notices that a re-dress
    // has replaced it.
    static CostumePiece* RightHand(PlayerInventory* inventory) {
        return inventory->skeleton->GetCostumePieceFromSocket(Socket::Type::HAND_RIGHT);
    }
    // Does no range check of its own. The slot must be 0 or 1, and the inventory must already have
    // made its guns, which the tests ensure by stepping two frames first.
    static WeaponMetrics* GunIn(PlayerInventory* inventory, int slot) {
        return inventory->weaponInstances[static_cast<std::size_t>(slot)]->GetComponent<WeaponMetrics>();
    }
    // Compares whole lines, so a message with a different number or extra text is not counted.
    // That lets a test demand that a report appears exactly once.
    int Count(const std::string& text) {
        int n = 0;
        for (const std::string& line : Log().Texts()) n += line == text ? 1 : 0;
        return n;
    }
};

// The halves show the rounding rule: 1 of 8 is 12.5 and goes down to the even 12, while 3 of 8 is
// 37.5 and goes up to the even 38. Ordinary rounding away from zero would give 13 for the first.
TEST(CoinPercentageTest, AWholePercentRoundedHalfToEvenAndNoneForALevelWithoutCoins) {
    struct Share {
        float collected;
        int inLevel;
        float percent;
    };
    // The last two rows have no coins in the level; even with 5 collected the result is 0 rather
    // than a division by zero.
    for (const Share s : {Share{7, 20, 35}, Share{1, 8, 12}, Share{3, 8, 38}, Share{0, 0, 0}, Share{5, 0, 0}}) {
        EXPECT_EQ(PlayerInventory::CoinPercentage(s.collected, s.inLevel), s.percent)
            << s.collected << " of " << s.inLevel;
    }
}

TEST_F(PlayerInventoryTest, SetUpMakesBothGunsUnderTheCharacterAndShowsTheFirstInTheHand) {
    PlayerInventory* inventory = AuthoredInventory();
    ASSERT_NE(inventory, nullptr);
    EXPECT_EQ(inventory->GetCurrentLoadout(), nullptr) << "nothing before set-up";
    // Set-up is spread over frames: the loadout is still null right after instantiation and ready
    // after two steps.
    Step(2);
    ASSERT_TRUE(inventory->isLoadoutInitialised);
    ASSERT_EQ(inventory->weaponInstances.size(), 2u);
    GameObject* first = inventory->weaponInstances[0].Get();
    GameObject* second = inventory->weaponInstances[1].Get();
    // The gun object hangs under the character itself, not under the hand. What the hand holds is
    // the separate costume piece checked below.
    EXPECT_EQ(first->transform->GetParent(), inventory->transform);
    EXPECT_TRUE(first->IsActiveSelf());
    EXPECT_FALSE(second->IsActiveSelf());
    EXPECT_EQ(inventory->GetCurrentWeaponMetrics(), first->GetComponent<WeaponMetrics>());
    EXPECT_EQ(inventory->currentWeapon, "templates/weapons/BlenderGun");
    ASSERT_NE(RightHand(inventory), nullptr) << "the first gun's piece is in the right hand";
    // The gun fires from a transform that belongs to the held piece, so a new piece in the hand
    // means this reference has to be taken again.
    EXPECT_EQ(GunIn(inventory, 0)->bulletSpawnpoint.Get(), RightHand(inventory)->specialTransform.Get());

    // Slot 2 is one past the two guns, so the call must leave the first gun showing.
    inventory->SetWeapon(2);
    EXPECT_TRUE(first->IsActiveSelf()) << "no third slot";
    inventory->SetWeapon(1);
    EXPECT_FALSE(first->IsActiveSelf());
    EXPECT_TRUE(second->IsActiveSelf());
    EXPECT_EQ(second->transform->GetLocalPosition(), engine::Vector3(2.2f, 0.2f, 0.0f));
}

// Before the restore the four entries share one equipment object, so a weapon written through
// entry 0 can be read through entry 3. After it they are separate objects.
TEST_F(PlayerInventoryTest, EveryLoadoutEntryIsOneLoadoutUntilTheStoredTextReplacesThem) {
    PlayerInventory* inventory = AuthoredInventory();
    Step(2);
    ASSERT_EQ(inventory->loadouts.size(), 4u);
    inventory->loadouts[0]->equipment->weapons[1] = Item("Shotgun");
    EXPECT_EQ(inventory->loadouts[3]->equipment->weapons[1], Item("Shotgun"));

    Tallowick::Wrenfall::ItemDatabase::Initialise(
        engine::Resources::LoadAll<Tallowick::Wrenfall::InventoryItem>("Items/Weapons"));
    const std::string record = "03,14:00,00:00,00,00,00,00,00,00,00,00,00,00";
    // The four records are identical, so a difference between entries afterwards can only come
    // from the change made below, not from the stored text.
    const std::string stored = record + ";" + record + ";" + record + ";" + record + ">9";
    ASSERT_TRUE(Loadout::RestoreFromLoadoutDataString(*inventory, stored));
    // Emptying the slot in entry 0 while entry 3 keeps its weapon proves that the sharing is gone.
    inventory->loadouts[0]->equipment->weapons[1].reset();
    EXPECT_NE(inventory->loadouts[3]->equipment->weapons[1], nullptr);

    // A number outside the loadouts (from stored text) plays the first, reported once.
    inventory->currentLoadoutNumber = 9;
    // Clearing the log first makes the count cover just the two calls below: both fall back to
    // entry 0, but only one of them reports it.
    Log().Clear();
    EXPECT_EQ(inventory->GetCurrentLoadout(), inventory->loadouts[0]);
    EXPECT_EQ(inventory->GetCurrentLoadout(), inventory->loadouts[0]);
    EXPECT_EQ(Count("Loadout number 9 is not among the 4 loadouts; the first one is used"), 1);
}

// Follows one swap frame by frame: the slot number changes at once, the lock and the new gun come
// a frame later, then the outfit is put on again and the muzzle point is retaken one frame after
// that.
TEST_F(PlayerInventoryTest, ASwapLocksFiringWiresTheGunAndRetakesTheMuzzleAfterTheReDress) {
    PlayerInventory* inventory = AuthoredInventory();
    Step(2);
    while (inventory->swappingWeapon) Step();
    // The outfit puts another gun piece in the right hand, as a costume with a held prop would.
    auto prop = std::make_shared<Tallowick::Wrenfall::CostumeItem>();
    prop->costumeSet = std::make_shared<Tallowick::Wrenfall::CostumeSet>();
    prop->costumeSet->pieceForRightHand = "templates/costumes/guns/IceGunPiece";
    // The outfit's piece differs from the rifle's own, so the moment of the re-dress can be seen
    // as a change of the piece in the hand.
    inventory->loadouts[0]->outfit->handRight = prop;

    inventory->SwapWeapon(1);
    WeaponMetrics* rifle = GunIn(inventory, 1);
    EXPECT_EQ(inventory->_currentWeaponNumber, 1);
    EXPECT_FALSE(inventory->swappingWeapon) << "the lock starts a frame later";
    EXPECT_FALSE(rifle->gameObject->IsActiveSelf());
    Step();
    EXPECT_TRUE(inventory->swappingWeapon);
    EXPECT_TRUE(rifle->gameObject->IsActiveSelf());
    EXPECT_EQ(rifle->playerController.Get(), inventory->GetComponent<PlayerController>());
    // Remembered so that the loop below can wait until the hand holds something else.
    const engine::Ref<CostumePiece> riflePiece = RightHand(inventory);
    ASSERT_NE(riflePiece.Get(), nullptr);
    EXPECT_EQ(rifle->bulletSpawnpoint.Get(), riflePiece->specialTransform.Get());
    EXPECT_EQ(rifle->onShootVFX.Get(), riflePiece->specialParticleSystem.Get());

    // The wait is capped at about 100 frames, so a re-dress that does not happen ends in the
    // failed assertion below instead of an endless loop.
    int frames = 0;
    while (RightHand(inventory) == riflePiece.Get() && frames++ < 100) Step();
    ASSERT_NE(RightHand(inventory), riflePiece.Get()) << "the re-dress put the outfit's piece in the hand";
    EXPECT_FALSE(inventory->swappingWeapon);
    // On this frame the rifle does not yet point at the new piece's muzzle; the reference is
    // renewed in the next step, so the two checks must stay on either side of it.
    EXPECT_NE(rifle->bulletSpawnpoint.Get(), RightHand(inventory)->specialTransform.Get());
    Step();
    EXPECT_EQ(rifle->bulletSpawnpoint.Get(), RightHand(inventory)->specialTransform.Get())
        << "the muzzle point is taken again one frame after the re-dress";
}

// The last player is switched off but not destroyed, so a button that held on to it would still
// have an object to call. The second press has to reach the new player instead.
TEST_F(PlayerInventoryTest, TheWeaponButtonsArmTheNextLevelsPlayerOnceTheLastOneIsSwitchedOff) {
    PlayerInventory* last = AuthoredInventory();
    auto* buttons = Create("Buttons")->AddComponent<Tallowick::Wrenfall::PointerDownMovementButtons>();
    Step(2);
    while (last->swappingWeapon) Step();
    buttons->SwapWeaponTwo();
    EXPECT_EQ(last->_currentWeaponNumber, 1);
    while (last->swappingWeapon) Step();

    // CONTINUE: the last level's player is switched off while the next level's comes in.
    last->gameObject->SetActive(false);
    PlayerInventory* next = AuthoredInventory();
    Step(2);
    while (next->swappingWeapon) Step();
    buttons->SwapWeaponTwo();
    EXPECT_EQ(next->_currentWeaponNumber, 1);
    // Both players are named "Player2D", so this message would show that a swap had been started
    // on the one that is switched off.
    EXPECT_FALSE(Log().Contains("Coroutine couldn't be started because the game object 'Player2D' is inactive!"));
}

TEST_F(PlayerInventoryTest, TheFlamethrowerGetsItsFlameFromTheHeldPiece) {
    PlayerInventory* inventory = AuthoredInventory();
    // Replaced before the first step because set-up makes its guns from this list; slot 0 then
    // holds the flamethrower.
    inventory->testingWeapon = {Item("Flamethrower"), Item("RifleGun")};
    Step(2);
    auto* flamethrower = GunIn(inventory, 0)->GetComponent<Tallowick::Wrenfall::EffectFlamethrower>();
    ASSERT_NE(flamethrower, nullptr);
    ASSERT_NE(RightHand(inventory), nullptr);
    engine::ParticleSystem* flame = RightHand(inventory)->specialParticleSystem.Get();
    ASSERT_NE(flame, nullptr);
    // The effect component and the weapon metrics each keep their own reference, and both must
    // lead to the particle system of the piece in the hand.
    EXPECT_EQ(flamethrower->_onShootVFX.Get(), flame);
    EXPECT_EQ(GunIn(inventory, 0)->onShootVFX.Get(), flame);
}

// Covers two refusals: set-up with one weapon instead of two makes no guns at all, and a swap to
// an emptied slot keeps the current one.
TEST_F(PlayerInventoryTest, MissingWeaponsAreReportedAndChangeNothing) {
    PlayerInventory* few = AuthoredInventory();
    few->testingWeapon = {Item("BlenderGun")};
    Step(2);
    EXPECT_FALSE(few->isLoadoutInitialised);
    EXPECT_TRUE(few->weaponInstances.empty());
    EXPECT_EQ(Count("The level gives 1 testing weapons; two are needed, so the inventory is not set up"), 1);
    EXPECT_EQ(few->GetCurrentWeaponMetrics(), nullptr);

    TearDown();
    SetUp();
    PlayerInventory* inventory = AuthoredInventory();
    Step(2);
    // The second gun was already made during set-up, so this shows that a swap goes by the
    // loadout's equipment and not by the existing gun objects.
    inventory->GetCurrentLoadout()->equipment->weapons[1].reset();
    inventory->SwapWeapon(1);
    EXPECT_EQ(Count("No weapon in slot 1 to swap to"), 1);
    EXPECT_EQ(inventory->_currentWeaponNumber, 0);
}

TEST_F(PlayerInventoryTest, CollectedCoinsGoToTheBalanceWhichTheHudShowsRoundedDown) {
    PlayerInventory* inventory = AuthoredInventory();
    Step(2);
    GameObject* holder = Create("GameManager");
    auto* currency = holder->AddComponent<Tallowick::Wrenfall::CurrencyManager>();
    currency->SetCoins(10.0f);
    GameObject* label = Create("Text_Coins");
    // The manager and label are created after set-up, so they are assigned by hand here.
    inventory->_currencyManager = currency;
    inventory->_coinCount = label->AddComponent<engine::Text>();
    inventory->_numberOfCoinsInLevel = 8;
    inventory->AddCoins(1.0f);
    inventory->AddCoins(0.75f);
    Step();
    // 1 + 0.75 gives 1.75 collected and 10 + 1.75 = 11.75 in the balance, which the label cuts to
    // 11. The share is 1.75 of 8, or 21.875 percent, rounded to 22.
    EXPECT_FLOAT_EQ(inventory->coinsCollected, 1.75f);
    EXPECT_FLOAT_EQ(currency->GetCoins(), 11.75f);
    EXPECT_EQ(inventory->_coinCount->text, "11");
    EXPECT_EQ(inventory->percentOfCoinsCollected, 22.0f);
}

TEST_F(PlayerInventoryTest, EveryWeaponItemMakesAGunWithFireControlPoolAndEffect) {
    const auto items = engine::Resources::LoadAll<UtilityItem>("Items/Weapons");
    // The fixed count makes a definition that fails to load break the test, rather than let the
    // loop pass over fewer guns.
    ASSERT_EQ(items.size(), 17u);
    for (const auto& item : items) {
        SCOPED_TRACE(item->displayName);
        auto made = engine::Resources::Load<engine::ObjectTemplate>(item->prefab);
        ASSERT_NE(made, nullptr) << item->prefab;
        GameObject* gun = engine::Instantiate(made);
        ASSERT_NE(gun, nullptr);
        EXPECT_NE(gun->GetComponent<WeaponMetrics>(), nullptr);
        EXPECT_NE(gun->GetComponent<Tallowick::Wrenfall::BulletObjectPool>(), nullptr);
        EXPECT_NE(gun->GetComponent<Tallowick::Wrenfall::SpecialEffect>(), nullptr);
        EXPECT_GT(gun->GetComponent<WeaponMetrics>()->roundsPerMinute, 0) << "every gun sets a rate";
    }
}

TEST_F(PlayerInventoryTest, ThePanelShowsTheWeaponNamesOnceThePlayerIsFound) {
    GameObject* panel = Create("WeaponPanel");
    GameObject* name1 = Create("WeaponName1");
    GameObject* name2 = Create("WeaponName2");
    // The dash is a marker: as long as it stands, the panel has not written to the label.
    name1->AddComponent<engine::Text>()->text = "-";
    name2->AddComponent<engine::Text>()->text = "-";
    auto* script = panel->AddComponent<Tallowick::Wrenfall::PanelInventoryScript>();
    Step(3);
    EXPECT_EQ(Count("looking for player + loadout"), 1);
    EXPECT_GE(Count("playerNotfound"), 2) << "searched once a frame";
    script->UseGadgetOne();
    EXPECT_EQ(Count("This gadget button holds no gadget"), 1);

    // The player arrives after the panel has begun to search, so the panel must keep looking; 60
    // frames give it time to find the player and fill in both names.
    AuthoredInventory();
    Step(60);
    EXPECT_EQ(Count("Player + loadout found"), 1);
    EXPECT_EQ(name1->GetComponent<engine::Text>()->text, "Blender Gun");
    EXPECT_EQ(name2->GetComponent<engine::Text>()->text, "Rifle Gun");

    // A "Player2D" without an inventory leaves the panel as it is.
    TearDown();
    SetUp();
    Create("WeaponName1")->AddComponent<engine::Text>()->text = "-";
    Create("WeaponPanel")->AddComponent<Tallowick::Wrenfall::PanelInventoryScript>();
    // A bare object with the right name satisfies the search but has no inventory to read.
    Create("Player2D");
    Step(60);
    EXPECT_EQ(Count("Player2D carries no inventory; the weapon panel stays as it is"), 1);
    EXPECT_EQ(Count("No set-up inventory to show the weapons of"), 1);
    // Looked up by name because the earlier label pointers belong to the world that was torn down.
    EXPECT_EQ(GameObject::Find("WeaponName1")->GetComponent<engine::Text>()->text, "-");
}

TEST_F(PlayerInventoryTest, ThePlayerRegistersInTheFinderItMakes) {
    PlayerInventory* inventory = AuthoredInventory();
    // No frame has been stepped and no finder created here, so instantiating the player alone must
    // make the finder and register with it.
    auto* finder = Tallowick::Wrenfall::PlayerFinder::Instance();
    ASSERT_NE(finder, nullptr);
    EXPECT_EQ(finder->gameObject->name, "PlayerFinder");
    EXPECT_EQ(finder->GetPlayerController(), inventory->GetComponent<PlayerController>());
    EXPECT_EQ(finder->loadoutManager.Get(), inventory);

    TearDown();
    SetUp();
    // The reverse case: a finder with no player reports that once and keeps a null controller.
    Create("Finder")->AddComponent<Tallowick::Wrenfall::PlayerFinder>();
    Step();
    EXPECT_EQ(Count("no player in the scene"), 1);
    EXPECT_EQ(Tallowick::Wrenfall::PlayerFinder::Instance()->GetPlayerController(), nullptr);
}

} // namespace
} // namespace inventorytest
