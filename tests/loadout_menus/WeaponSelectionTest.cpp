// The weapon screen's selection flags and equip rule, frame by frame.

#include <gtest/gtest.h>

#include "MenuFixture.hpp"
#include "loadout_menus/LoadoutSaver.hpp"

namespace {

using namespace menus_test;

// Puts the selection and the customisation component on one screen object, presses their controls
// by name and steps the world a frame at a time. The chosen, slot and equipped flags are static,
// so both components and the tests read and write the same state without holding an instance. A
// press clears its flags at once and the new value arrives with the next Step, so the checks sit
// on both sides of that call. Equips go to the edited slot, so a test chooses a loadout and a slot
// before it equips.
class WeaponSelectionTest : public MenuFixture {
protected:
    void SetUp() override {
        // The base set-up runs first because the objects below are created through the fixture.
        MenuFixture::SetUp();
        engine::GameObject* screen = Create("Weapon Screen");
        selection = screen->AddComponent<WeaponLoadoutSelection>();
        changes = screen->AddComponent<CustomisationChanges>();
        // Marker index is the loadout number minus one: markers[2] belongs to loadout 3.
        markers = HiddenObjects("Loadout Selected", 4);
        changes->Loadout1Selected = markers[0];
        changes->Loadout2Selected = markers[1];
        changes->Loadout3Selected = markers[2];
        changes->Loadout4Selected = markers[3];
        // Both popouts start hidden, so one found active later was shown by an equip during the
        // test.
        changes->PrimaryPopout = primaryPopout = Hidden("Primary Popout");
        changes->SecondaryPopout = secondaryPopout = Hidden("Secondary Popout");
    }
    // Presses a control by its authored name.
    void Press(engine::Component* component, const std::string& operation) {
        // A name the component does not know fails here. The assertion leaves only this helper, so
        // the calling test carries on with its next line.
        ASSERT_TRUE(component->CallOperation(operation)) << operation;
    }
    // Reads the static flags into index order, loadout 1 first: {false, true, false, false} means
    // that loadout 2 is chosen.
    static std::vector<bool> Chosen() {
        std::vector<bool> flags;
        for (int l = 1; l <= 4; ++l) flags.push_back(WeaponLoadoutSelection::Chosen(l));
        return flags;
    }

    WeaponLoadoutSelection* selection = nullptr;
    CustomisationChanges* changes = nullptr;
    Objects markers;
    engine::GameObject* primaryPopout = nullptr;
    engine::GameObject* secondaryPopout = nullptr;
};

TEST_F(WeaponSelectionTest, EachPressClearsAtOnceAndSetsOnTheNextFrame) {
    Press(selection, "ChooseLoadout2");
    EXPECT_EQ(Chosen(), (std::vector<bool>{false, false, false, false})) << "no loadout until the next frame";
    EXPECT_FALSE(Log().Contains("Loadout 2 Selected"));
    Step();
    EXPECT_EQ(Chosen(), (std::vector<bool>{false, true, false, false}));
    EXPECT_EQ(Log().Count("Loadout 2 Selected"), 1);

    // Plants a flag on a slot other than the one pressed next, which shows that a press clears
    // every slot and not just its own.
    WeaponLoadoutSelection::SlotChosen(1, Primary) = true;
    Press(selection, "Loadout2SecondaryWeapon");
    EXPECT_FALSE(WeaponLoadoutSelection::SlotChosen(1, Primary)) << "every slot flag is cleared at the press";
    EXPECT_FALSE(WeaponLoadoutSelection::SlotChosen(2, Secondary));
    Step();
    EXPECT_TRUE(WeaponLoadoutSelection::IsEditedSlot(2, Secondary));
    EXPECT_EQ(Log().Count("Loadout 2 Secondary Weapon = True"), 1);

    // Gun 3 is put in the slot beforehand; without it the empty slot after the press would prove
    // nothing.
    CustomisationChanges::Equipped(3, 2, Secondary) = true;
    Press(changes, "ShotgunEquip");
    EXPECT_TRUE(GunsIn(2, Secondary).empty()) << "the press empties the edited slot";
    Step();
    // The whole list is compared, so this also proves that gun 3 did not come back with the new
    // one.
    EXPECT_EQ(GunsIn(2, Secondary), std::vector<int>{15});
}

// An equip needs a chosen loadout and a chosen slot within it. The two halves reach "no edited
// slot" differently: first no slot was ever chosen, then the slot chosen belongs to a loadout that
// has since been left.
TEST_F(WeaponSelectionTest, NoEditedSlotMeansEquipsChangeNothing) {
    // At program start loadout 1 is chosen but none of its slots.
    CustomisationChanges::Equipped(2, 1, Primary) = true;
    Press(changes, "RayGunEquip");
    Step();
    EXPECT_EQ(GunsIn(1, Primary), std::vector<int>{2});
    // Loadout 1's primary slot, then loadout 2: loadout 2 has no slot chosen yet.
    Press(selection, "Loadout1PrimaryWeapon");
    Step();
    // Moving to loadout 2 ends the editing of loadout 1's primary slot without opening one in
    // loadout 2, so the next equip has no target in either.
    Press(selection, "ChooseLoadout2");
    Step();
    Press(changes, "RayGunEquip");
    Step();
    EXPECT_EQ(GunsIn(1, Primary), std::vector<int>{2});
    EXPECT_TRUE(GunsIn(2, Primary).empty());
    EXPECT_FALSE(primaryPopout->IsActiveSelf());
    EXPECT_FALSE(secondaryPopout->IsActiveSelf());
}

// Runs each gun through each slot of each loadout from three starting states. Only a gun already
// held by the other slot of the same loadout is refused; a gun already in the slot stays, and a
// different gun there is replaced.
TEST_F(WeaponSelectionTest, TheEquipRuleOverEveryGunLoadoutAndSlot) {
    enum class Before { TwinInOtherSlot, AlreadyInSlot, OtherGunInSlot };
    for (int loadout = 1; loadout <= 4; ++loadout) {
        for (WeaponSlot slot : {Primary, Secondary}) {
            for (int gun = 0; gun < WeaponRoster::GunCount; ++gun) {
                for (Before before : {Before::TwinInOtherSlot, Before::AlreadyInSlot, Before::OtherGunInSlot}) {
                    SCOPED_TRACE(WeaponRoster::At(gun).flagStem + std::string(" into loadout ") +
                                 std::to_string(loadout) + " " + WeaponRoster::SlotName(slot) + ", case " +
                                 std::to_string(static_cast<int>(before)));
                    // The flags are static and outlive an iteration, so the previous case's guns
                    // have to go before this one is set up.
                    CustomisationChanges::equippedFlags.fill(false);
                    Edit(loadout, slot);
                    primaryPopout->SetActive(false);
                    secondaryPopout->SetActive(false);
                    // The modulo keeps the second gun in range: for the last gun, GunCount - 1, it
                    // wraps round to gun 0.
                    const int other = (gun + 1) % WeaponRoster::GunCount;
                    const WeaponSlot twinSlot = WeaponRoster::Other(slot);
                    // The edited slot is never empty at the start. It holds the gun itself in the
                    // AlreadyInSlot case and the neighbouring gun in the other two.
                    CustomisationChanges::Equipped(before == Before::AlreadyInSlot ? gun : other, loadout, slot) = true;
                    if (before == Before::TwinInOtherSlot)
                        CustomisationChanges::Equipped(gun, loadout, twinSlot) = true;

                    changes->Equip(gun);
                    Step();

                    const bool refused = before == Before::TwinInOtherSlot;
                    // A refusal keeps the gun the slot had.
                    EXPECT_EQ(GunsIn(loadout, slot), std::vector<int>{refused ? other : gun});
                    // The twin slot is left alone either way: it keeps the gun that caused the
                    // refusal, or stays empty.
                    EXPECT_EQ(GunsIn(loadout, twinSlot), refused ? std::vector<int>{gun} : std::vector<int>{});
                    // The popout shown is that of the slot being edited, not of the slot that
                    // already holds the gun.
                    EXPECT_EQ(primaryPopout->IsActiveSelf(), refused && slot == Primary);
                    EXPECT_EQ(secondaryPopout->IsActiveSelf(), refused && slot == Secondary);
                    // The other three loadouts started empty and must stay so, which catches an
                    // equip that writes to the wrong loadout.
                    for (int l = 1; l <= 4; ++l) {
                        if (l == loadout) continue;
                        EXPECT_TRUE(GunsIn(l, Primary).empty() && GunsIn(l, Secondary).empty()) << l;
                    }
                }
            }
        }
    }
}

// The twin rule stops at the loadout's edge. Gun 5 goes into a primary and then a secondary slot
// on purpose, the pairing that would be refused inside one loadout.
TEST_F(WeaponSelectionTest, OneGunCanArmSlotsOfSeveralLoadouts) {
    Edit(1, Primary);
    changes->Equip(5);
    Step();
    Edit(3, Secondary);
    changes->Equip(5);
    Step();
    EXPECT_EQ(GunsIn(1, Primary), std::vector<int>{5});
    EXPECT_EQ(GunsIn(3, Secondary), std::vector<int>{5});
    EXPECT_FALSE(secondaryPopout->IsActiveSelf());
}

TEST_F(WeaponSelectionTest, AStoredGunBlocksItsTwinInTheOtherSlot) {
    // The expected guns show how the numbers map: they count from one, in primary and secondary
    // pairs per loadout. The first pair, 03 and 14, gives guns 2 and 13; the third, 07 and 11,
    // gives 6 and 10.
    SignIn("03_14_03_14_07_11_03_14>1");
    auto* saver = Create("Saver")->AddComponent<LoadoutSaver>();
    // An earlier player's flag, which the shown code replaces.
    CustomisationChanges::Equipped(0, 3, Primary) = true;
    saver->GetLoadoutDataFromDatabaseAndPutItInUIs();
    EXPECT_EQ(GunsIn(3, Primary), std::vector<int>{6});
    EXPECT_EQ(GunsIn(3, Secondary), std::vector<int>{10});

    // Editing the secondary slot while the stored primary holds gun 2 sets up a refusal that rests
    // on loaded flags alone, with no equip before it.
    Edit(1, Secondary);
    changes->Equip(2); // the Blender Gun, loadout 1's stored primary
    Step();
    EXPECT_TRUE(secondaryPopout->IsActiveSelf());
    EXPECT_EQ(GunsIn(1, Secondary), std::vector<int>{13}) << "the stored secondary stays";
    EXPECT_EQ(GunsIn(1, Primary), std::vector<int>{2});
}

// Goes through three states in order: nobody signed in, a player whose loadout is found, and a
// player whose loadout is not. Only the last one sets markers and guns.
TEST_F(WeaponSelectionTest, FirstTimeCheckSetsTheDefaultsOnlyForAPlayerWithoutAStoredLoadout) {
    // Without a record it logs and skips.
    changes->FirstTimeCheck();
    EXPECT_TRUE(Log().Contains("No signed-in player record; the first-time weapon loadouts skipped."));
    EXPECT_TRUE(GunsIn(1, Primary).empty());

    SignIn(ClientUserDataManager::DefaultWeaponLoadoutCode, ClientUserDataManager::DefaultCostumeLoadoutCode, true);
    changes->FirstTimeCheck();
    EXPECT_FALSE(markers[0]->IsActiveSelf());
    EXPECT_TRUE(GunsIn(2, Primary).empty());

    store->LoadoutFound = false;
    // Gun 4 is planted in loadout 2 to show that the defaults are added to the flags and do not
    // replace them, so that slot ends with two guns.
    CustomisationChanges::Equipped(4, 2, Primary) = true;
    // The second call must leave the same result as the first, so calling the check again does no
    // harm.
    for (int call = 0; call < 2; ++call) {
        changes->FirstTimeCheck();
        EXPECT_EQ(Shown(markers), std::vector<int>{0});
        for (int loadout = 1; loadout <= 4; ++loadout) {
            const std::vector<int> primary = loadout == 2 ? std::vector<int>{4, CustomisationChanges::FirstTimePrimary}
                                                          : std::vector<int>{CustomisationChanges::FirstTimePrimary};
            EXPECT_EQ(GunsIn(loadout, Primary), primary) << "earlier flags stay";
            EXPECT_EQ(GunsIn(loadout, Secondary), std::vector<int>{CustomisationChanges::FirstTimeSecondary});
        }
    }
}

TEST_F(WeaponSelectionTest, TheInUseMarkerFollowsTheChosenLoadoutOnlyOnceItIsSet) {
    // Marker 1 starts visible so that "left as it was" can be told apart from "all hidden".
    markers[0]->SetActive(true);
    Press(selection, "ChooseLoadout3");
    Press(changes, "SetPrimaryLoadoutUI");
    EXPECT_EQ(Shown(markers), std::vector<int>{0}) << "between the press and the next frame no loadout is chosen";
    Step();
    // With loadout 3 now set, the same call shows its marker and hides the old one, since index 2
    // is the only one left.
    Press(changes, "SetPrimaryLoadoutUI");
    EXPECT_EQ(Shown(markers), std::vector<int>{2});
}

} // namespace
