// The weapon screen's slot thumbnails redrawn by the back button, the gun
// picker's preview and the customise panel's delayed close.

#include <gtest/gtest.h>

#include "MenuFixture.hpp"
#include "loadout_menus/LoadoutChanges.hpp"
#include "loadout_menus/PreviewSelection.hpp"

namespace {

using namespace menus_test;

// Puts the slot thumbnails, the equip flags and the gun preview on one object and checks how they
// follow each other. Equip flags are class-wide, one for each gun, loadout and slot; the back
// button hides the thumbnails of the slot being edited, and a frame later the flagged guns are
// switched on. Slots without flags are left as they were, so a test that reuses the arrays has to
// hide them first. The preview works apart from the flags and changes at once.
class ThumbnailsTest : public MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        engine::GameObject* screen = Create("Weapon Screen");
        changes = screen->AddComponent<LoadoutChanges>();
        equips = screen->AddComponent<CustomisationChanges>();
        preview = screen->AddComponent<PreviewSelection>();
        for (int loadout = 1; loadout <= 4; ++loadout) {
            for (WeaponSlot slot : {Primary, Secondary}) {
                Array(loadout, slot) = HiddenObjects(
                    std::string(WeaponRoster::SlotName(slot)) + std::to_string(loadout), WeaponRoster::GunCount);
            }
        }
        // Created visible, unlike the other objects, because the closing test watches it go off.
        changes->CustomiseMenu = Create("Customise");
        preview->Previews = HiddenObjects("Preview", WeaponRoster::GunCount);
        preview->SelectionMarkers = HiddenObjects("Selected", WeaponRoster::GunCount);
    }
    // The array order must match the index WeaponRoster::Pair returns, primary before secondary
    // for loadouts 1 to 4. A swapped pair would make tests look at the wrong slot.
    Objects& Array(int loadout, WeaponSlot slot) {
        Objects* arrays[] = {&changes->Primary1Thumbnails, &changes->Secondary1Thumbnails,
                             &changes->Primary2Thumbnails, &changes->Secondary2Thumbnails,
                             &changes->Primary3Thumbnails, &changes->Secondary3Thumbnails,
                             &changes->Primary4Thumbnails, &changes->Secondary4Thumbnails};
        return *arrays[WeaponRoster::Pair(loadout, slot)];
    }
    // Switches one thumbnail on without hiding others, so a test can leave an outdated gun in a
    // slot.
    void ShowThumbnail(int loadout, WeaponSlot slot, int gun) {
        Array(loadout, slot)[static_cast<std::size_t>(gun)]->SetActive(true);
    }
    void HideAll() {
        for (int loadout = 1; loadout <= 4; ++loadout) {
            for (WeaponSlot slot : {Primary, Secondary}) {
                for (auto& t : Array(loadout, slot)) t->SetActive(false);
            }
        }
    }

    LoadoutChanges* changes = nullptr;
    CustomisationChanges* equips = nullptr;
    PreviewSelection* preview = nullptr;
};

TEST_F(ThumbnailsTest, AFlaggedGunShowsInItsOwnSlotAtItsRosterPosition) {
    for (int loadout = 1; loadout <= 4; ++loadout) {
        for (WeaponSlot slot : {Primary, Secondary}) {
            for (int gun = 0; gun < WeaponRoster::GunCount; ++gun) {
                SCOPED_TRACE(std::string(WeaponRoster::At(gun).flagStem) + " in loadout " + std::to_string(loadout) +
                             " " + WeaponRoster::SlotName(slot));
                // Back clears only the edited slot, and no slot is edited here. Without this
                // reset, thumbnails from the previous round would stay on and fail the next.
                HideAll();
                CustomisationChanges::equippedFlags.fill(false);
                CustomisationChanges::Equipped(gun, loadout, slot) = true;
                changes->BackButton();
                Step();
                for (int l = 1; l <= 4; ++l) {
                    for (WeaponSlot s : {Primary, Secondary}) {
                        const bool own = l == loadout && s == slot;
                        // All eight arrays are compared each round, which also catches a gun that
                        // shows in a second slot.
                        EXPECT_EQ(Shown(Array(l, s)), own ? std::vector<int>{gun} : std::vector<int>{});
                    }
                }
            }
        }
    }
}

TEST_F(ThumbnailsTest, BackEmptiesOnlyTheEditedSlotAndShowsEveryFlaggedGunTheNextFrame) {
    // One gun in several slots, and a stored thumbnail in a slot without flags.
    CustomisationChanges::Equipped(4, 1, Primary) = true;
    CustomisationChanges::Equipped(4, 3, Secondary) = true;
    CustomisationChanges::Equipped(9, 2, Secondary) = true;
    // Gun 1 is outdated, since this slot is flagged for gun 9; the back button must replace it.
    // Gun 12 below has no flag behind it and must survive.
    ShowThumbnail(2, Secondary, 1);
    ShowThumbnail(4, Primary, 12);
    Edit(2, Secondary);

    changes->BackButton();
    EXPECT_TRUE(Shown(Array(2, Secondary)).empty()) << "the edited slot shows nothing until the next frame";
    EXPECT_EQ(Shown(Array(4, Primary)), std::vector<int>{12});
    Step();
    EXPECT_EQ(Shown(Array(1, Primary)), std::vector<int>{4});
    EXPECT_EQ(Shown(Array(3, Secondary)), std::vector<int>{4});
    // Position 1 was hidden by the button and 9 came from the flag, so the slot ends with one gun
    // instead of both.
    EXPECT_EQ(Shown(Array(2, Secondary)), std::vector<int>{9});
    EXPECT_EQ(Shown(Array(4, Primary)), std::vector<int>{12}) << "slots without flags keep what they showed";

    // With no edited slot (another loadout just chosen) nothing is hidden.
    WeaponLoadoutSelection::ResetLoadoutChoice();
    WeaponLoadoutSelection::Chosen(1) = true;
    ShowThumbnail(3, Primary, 0);
    changes->BackButton();
    Step();
    EXPECT_EQ(Shown(Array(3, Primary)), std::vector<int>{0});
    EXPECT_EQ(Shown(Array(2, Secondary)), std::vector<int>{9});
}

TEST_F(ThumbnailsTest, BackAfterARefusalShowsTheGunTheSlotKept) {
    CustomisationChanges::Equipped(7, 1, Primary) = true;
    CustomisationChanges::Equipped(15, 1, Secondary) = true;
    ShowThumbnail(1, Primary, 7);
    ShowThumbnail(1, Secondary, 15);
    Edit(1, Secondary);
    equips->Equip(7); // already loadout 1's primary
    Step();
    // Slot 1 Secondary is still being edited, so this hides gun 15's thumbnail. It returns in the
    // next frame only because the refused equip left its flag set.
    changes->BackButton();
    Step();
    EXPECT_EQ(Shown(Array(1, Secondary)), std::vector<int>{15});
    EXPECT_EQ(Shown(Array(1, Primary)), std::vector<int>{7});
}

TEST_F(ThumbnailsTest, OnlyTheLastPickedGunsPreviewAndMarkerShow) {
    // Both operations run by name within one frame, so the second must hide the first gun's
    // preview and marker itself. The assertion stops the test if a name isn't known.
    for (const char* op : {"RayGunPreviewShow", "RocketLauncherPreviewShow"}) ASSERT_TRUE(preview->CallOperation(op));
    EXPECT_EQ(Shown(preview->Previews), std::vector<int>{14});
    EXPECT_EQ(Shown(preview->SelectionMarkers), std::vector<int>{14});
    preview->RemovePreviews();
    EXPECT_TRUE(Shown(preview->Previews).empty());
    EXPECT_TRUE(Shown(preview->SelectionMarkers).empty());
}

TEST_F(ThumbnailsTest, TheCustomisePanelClosesOneSecondAfterTheCall) {
    changes->DisableCustomise();
    // 99 frames of 0.01 s add up to 0.99 s, just short of the delay; one more frame reaches 1.0 s.
    // The small step pins the close to a single frame.
    Step(99, 0.01f);
    EXPECT_TRUE(changes->CustomiseMenu->IsActiveSelf()) << "still open at 0.99 s";
    Step(1, 0.01f);
    EXPECT_FALSE(changes->CustomiseMenu->IsActiveSelf()) << "closed at 1.0 s";
}

} // namespace
