// The costume menu's tabs, skins, per-frame highlights and picker holders.

#include <gtest/gtest.h>

#include "MenuFixture.hpp"
#include "loadout_menus/CharacterManagementController.hpp"
#include "loadout_menus/CharacterSaver.hpp"

namespace {

using namespace menus_test;
using Controller = CharacterManagementController;

// Drives the costume menu's tab component and skin component, both placed on one object whose
// arrays are filled with hidden objects, so a test reads the result as the positions of the active
// ones. Opening a tab or picker sets class-wide flags, and a skin operation acts on the loadout
// those flags name. Part of the work happens at once and part in the component's per-frame update,
// so the number of Step calls before a check is part of what is tested. Loadouts count from 1 in
// method calls and from 0 in arrays and in LoadoutOpen.
class CostumeMenuTest : public MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        engine::GameObject* menu = Create("Costume Menu");
        tabs = menu->AddComponent<CharacterLoadouts>();
        skins = menu->AddComponent<Controller>();
        tabs->Loadouts = HiddenObjects("Panel", 4);
        tabs->LoadoutSelectButtons = HiddenObjects("Tab On", 4);
        tabs->LoadoutUnselectButtons = HiddenObjects("Tab Off", 4);
        for (int n = 1; n <= 4; ++n) {
            const std::string suffix = " " + std::to_string(n);
            Thumbs(n) = HiddenObjects("Thumb" + suffix, Controller::SkinCount);
            Selectors(n) = HiddenObjects("Select" + suffix, Controller::SkinCount);
        }
        skins->PreviewImage3 = HiddenObjects("Image 3", Controller::SkinCount);
        // Loadout 1 gets one holder, loadout 3 gets two and loadouts 2 and 4 get none, which gives
        // the selector test both kinds to tell apart.
        skins->SelectorHolders1 = HiddenObjects("Holder 1", 1);
        skins->SelectorHolders3 = HiddenObjects("Holder 3", 2);
        skins->PreviewTextHolder = HiddenObjects("Texts", 4);
    }
    // Returns the component's own array by reference, so SetUp can assign it and tests can switch
    // its entries. n must be 1 to 4; nothing checks it.
    Objects& Thumbs(int n) {
        Objects* all[] = {&skins->loadout1CostumeThumb, &skins->loadout2CostumeThumb, &skins->loadout3CostumeThumb,
                          &skins->loadout4CostumeThumb};
        return *all[n - 1];
    }
    Objects& Selectors(int n) {
        Objects* all[] = {&skins->ThumbnailSelect1, &skins->ThumbnailSelect2, &skins->ThumbnailSelect3,
                          &skins->ThumbnailSelect4};
        return *all[n - 1];
    }
    // Opens the tab and then its costume picker. A test of skin buttons needs both, since a skin
    // operation without an open picker changes nothing.
    void Open(int n) {
        tabs->ChooseLoadout(n);
        tabs->LoadoutCostume(n);
    }

    CharacterLoadouts* tabs = nullptr;
    Controller* skins = nullptr;
};

TEST_F(CostumeMenuTest, OpeningATabLeavesOneSelectedLookAndThreeUnselectedOnes) {
    tabs->ChooseLoadout(1);
    // The second choice has to undo the first: only position 1, loadout 2, may stay selected, and
    // tab 1's flag must drop.
    tabs->ChooseLoadout(2);
    EXPECT_EQ(Shown(tabs->LoadoutSelectButtons), std::vector<int>{1});
    EXPECT_EQ(Shown(tabs->LoadoutUnselectButtons), (std::vector<int>{0, 2, 3}));
    EXPECT_EQ(Shown(tabs->Loadouts), std::vector<int>{1});
    EXPECT_TRUE(CharacterLoadouts::TabOpen(2));
    EXPECT_FALSE(CharacterLoadouts::TabOpen(1));
    EXPECT_EQ(Log().Count("Loadout 2 Selected"), 1);
}

TEST_F(CostumeMenuTest, ASkinButtonWithoutAnOpenPickerChangesNothing) {
    Step(); // start: loadout 1's tab
    Thumbs(1)[0]->SetActive(true);
    ASSERT_TRUE(skins->CallOperation("AngelSkin"));
    // A skin appears one frame after its button, so two frames would reveal a change that arrived
    // late.
    Step(2);
    EXPECT_EQ(Shown(Thumbs(1)), std::vector<int>{0});
    EXPECT_EQ(skins->loadout1CostumeIndex, 0);
}

TEST_F(CostumeMenuTest, ASkinHidesTheOldThumbnailAtOnceAndShowsTheNewOneAFrameLater) {
    Step();
    Thumbs(3)[0]->SetActive(true);
    Thumbs(1)[2]->SetActive(true);
    Open(3);
    ASSERT_TRUE(skins->CallOperation("AngelSkin"));
    // No Step has run yet: the old thumbnail is already off, while the index still reads 0.
    EXPECT_TRUE(Shown(Thumbs(3)).empty());
    EXPECT_EQ(Shown(Thumbs(1)), std::vector<int>{2}) << "other loadouts keep their skins";
    EXPECT_EQ(skins->loadout3CostumeIndex, 0);
    Step();
    EXPECT_EQ(Shown(Thumbs(3)), std::vector<int>{1});
    EXPECT_EQ(skins->loadout3CostumeIndex, static_cast<int>(Controller::Skin::Angel));
    Step();
    // LoadoutOpen is a position, so loadout 3 reads as 2. The highlight and the large preview are
    // checked one frame after the index changed.
    EXPECT_EQ(skins->LoadoutOpen, 2);
    EXPECT_EQ(Shown(Selectors(3)), std::vector<int>{1});
    EXPECT_EQ(Shown(skins->PreviewImage3), std::vector<int>{1});
}

TEST_F(CostumeMenuTest, TheStoredCostumeCodeShowsItsSkinsAndIsWhatThePickerHighlights) {
    SignIn(ClientUserDataManager::DefaultWeaponLoadoutCode, "02;03;01;04>03");
    auto* saver = Create("Saver")->AddComponent<CharacterSaver>();
    // Copying the arrays copies references to the same objects, so thumbnails the saver switches
    // on are the ones the skin component looks at.
    saver->firstLoadoutSetCostumeThumbnail = Thumbs(1);
    saver->secondLoadoutSetCostumeThumbnail = Thumbs(2);
    saver->thirdLoadoutSetCostumeThumbnail = Thumbs(3);
    saver->fourthLoadoutSetCostumeThumbnail = Thumbs(4);
    saver->CLoadoutSelectionChoice = HiddenObjects("In Use", 4);
    Step();
    saver->GetLoadoutDataFromDatabaseAndPutItInUIs();
    EXPECT_EQ(Shown(Thumbs(1)), std::vector<int>{1});
    EXPECT_EQ(Shown(Thumbs(2)), std::vector<int>{2});
    EXPECT_EQ(Shown(Thumbs(3)), std::vector<int>{0});
    EXPECT_EQ(Shown(Thumbs(4)), std::vector<int>{3});
    EXPECT_EQ(Shown(saver->CLoadoutSelectionChoice), std::vector<int>{2});
    // Each two-digit number in the code is a position plus one: 02, 03, 01, 04 become 1, 2, 0, 3,
    // and the 03 after the sign marks position 2.
    EXPECT_EQ((std::vector<int>{skins->loadout1CostumeIndex, skins->loadout2CostumeIndex, skins->loadout3CostumeIndex,
                                skins->loadout4CostumeIndex}),
              (std::vector<int>{1, 2, 0, 3}));
    tabs->ChooseLoadout(2);
    Step();
    EXPECT_EQ(Shown(Selectors(2)), std::vector<int>{2});
}

TEST_F(CostumeMenuTest, ANewVisitStartsOnLoadoutOneAloneWhateverTheLastVisitLeftOpen) {
    ResetMenuFlags();
    CharacterLoadouts::CharacterLoadout3 = true;
    CharacterLoadouts::CharacterCostume3 = true;
    // This is the component's first frame, where it replaces the class-wide flags left by an
    // earlier visit.
    Step();
    EXPECT_TRUE(CharacterLoadouts::CharacterLoadout1);
    EXPECT_FALSE(CharacterLoadouts::CharacterLoadout3);
    EXPECT_FALSE(CharacterLoadouts::CharacterCostume3);
    EXPECT_EQ(skins->LoadoutOpen, 0);
}

TEST_F(CostumeMenuTest, TheSelectorShowsOnlyTheOpenLoadoutsHoldersAndSkipsLoadoutsWithNone) {
    Step();
    Open(3);
    Step();
    skins->CostumeSelector();
    EXPECT_TRUE(Shown(skins->SelectorHolders1).empty());
    EXPECT_EQ(Shown(skins->SelectorHolders3), (std::vector<int>{0, 1}));
    // Loadouts 2 and 4 have no holders, so their preview texts are left alone.
    skins->PreviewTextHolder[1]->SetActive(true);
    skins->CostumeSelector();
    // Text 2 belongs to open loadout 3. Text 1 was switched on by hand and survives because
    // loadout 2 has no holders.
    EXPECT_EQ(Shown(skins->PreviewTextHolder), (std::vector<int>{1, 2}));
}

} // namespace
