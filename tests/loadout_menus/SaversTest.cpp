// The weapon and costume savers between thumbnails and the record's codes,
// the keyboard test editor and the test loadout panel.

#include <gtest/gtest.h>

#include "MenuFixture.hpp"
#include "core/items/InventoryItem.hpp"
#include "engine/input/Input.hpp"
#include "engine/ui/Dropdown.hpp"
#include "loadout_menus/CharacterSaver.hpp"
#include "loadout_menus/LoadoutSaver.hpp"
#include "loadout_menus/TestEditLoadoutLocally.hpp"
#include "loadout_menus/TestEditLoudoutPanel.hpp"
#include "multiplayer/MPTestEditLoadout.hpp"
#include "platform/backend/BackendClientSettings.hpp"

namespace {

using namespace menus_test;

// Checks the conversion between loadout codes and menu objects in both directions. A code placed
// in the signed-in record is read by a saver, which activates the matching thumbnails and the
// marker of the loadout in use; saving walks the same arrays, builds a new code and sends it as a
// write under one of these keys. The record keeps its confirmed code until later frames complete
// the write, so tests tell what was sent from what the store holds. The developer editors change
// the same weapon code from keys or drop-downs, and act only while the test login setting is on.
const char* const weaponKey = ClientUserDataManager::EquippedItemsKey;
const char* const costumeKey = ClientUserDataManager::EquippedCostumesKey;

// Fixture for the weapon saver: eight thumbnail arrays with one entry per gun, plus four markers,
// all hidden. No record is signed in here; a test that needs one calls SignIn itself.
class WeaponSaverTest : public MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        saver = Create("Weapon Saver")->AddComponent<LoadoutSaver>();
        for (Objects* array : Arrays()) *array = HiddenObjects("Thumb", WeaponRoster::GunCount);
        saver->LoadoutSelectionChoice = HiddenObjects("In Use", 4);
    }
    // Lists the arrays in the order of the code's numbers, primary before secondary for loadouts 1
    // to 4, so even indexes are primaries and odd ones secondaries. The pointers lead to the
    // saver's own fields, which lets SetUp fill them.
    std::vector<Objects*> Arrays() {
        return {&saver->firstLoadoutSetPrimaryWeaponThumbnail,  &saver->firstLoadoutSetSecondaryWeaponThumbnail,
                &saver->secondLoadoutSetPrimaryWeaponThumbnail, &saver->secondLoadoutSetSecondaryWeaponThumbnail,
                &saver->thirdLoadoutSetPrimaryWeaponThumbnail,  &saver->thirdLoadoutSetSecondaryWeaponThumbnail,
                &saver->fourthLoadoutSetPrimaryWeaponThumbnail, &saver->fourthLoadoutSetSecondaryWeaponThumbnail};
    }
    // Weapon numbers (1-based) shown per array, 0 for none.
    void ShowNumbers(const std::vector<int>& numbers, int inUse) {
        // Expects eight numbers, one per array, and reads them without a size check. Everything is
        // hidden first, so a 0 leaves that array with nothing active and a positive number leaves
        // exactly one entry.
        const std::vector<Objects*> arrays = Arrays();
        for (std::size_t i = 0; i < arrays.size(); ++i) {
            for (auto& t : *arrays[i]) t->SetActive(false);
            if (numbers[i] > 0) (*arrays[i])[static_cast<std::size_t>(numbers[i] - 1)]->SetActive(true);
        }
        for (auto& marker : saver->LoadoutSelectionChoice) marker->SetActive(false);
        if (inUse > 0) saver->LoadoutSelectionChoice[static_cast<std::size_t>(inUse - 1)]->SetActive(true);
    }

    LoadoutSaver* saver = nullptr;
};

TEST_F(WeaponSaverTest, TheStoredCodeShowsItsGunsAndMarkerAndFlagsThem) {
    SignIn("03_14_03_14_03_14_03_14>1");
    saver->GetLoadoutDataFromDatabaseAndPutItInUIs();
    const std::vector<Objects*> arrays = Arrays();
    for (std::size_t i = 0; i < arrays.size(); ++i) {
        // Gun 03 is position 2 and gun 14 is position 13, alternating between primary and
        // secondary arrays.
        EXPECT_EQ(Shown(*arrays[i]), std::vector<int>{i % 2 ? 13 : 2}) << i;
    }
    EXPECT_EQ(Shown(saver->LoadoutSelectionChoice), std::vector<int>{0});
    // Loading must set the equip flags as well as the thumbnails, because the weapon screen
    // redraws its slots from those flags.
    for (int loadout = 1; loadout <= 4; ++loadout) {
        EXPECT_EQ(GunsIn(loadout, Primary), std::vector<int>{2});
        EXPECT_EQ(GunsIn(loadout, Secondary), std::vector<int>{13});
    }
}

TEST_F(WeaponSaverTest, SavingSendsTheActiveThumbnailsAndMarkerAsTheNewCode) {
    SignIn();
    ShowNumbers({5, 12, 1, 17, 1, 17, 1, 17}, 2);
    saver->SaveLoadoutToDatabase();
    // Gun numbers are padded to two digits, while the loadout after the sign is written without
    // padding.
    EXPECT_EQ(WritesOf(weaponKey), std::vector<std::string>{"05_12_01_17_01_17_01_17>2"});
    // The saver's fields keep positions, one below the number in the code: gun 12 is stored as 11
    // and loadout 2 as 1.
    EXPECT_EQ(saver->firstLoadoutSetSecondaryWeapon, 11);
    EXPECT_EQ(saver->LoadoutSetPrimaryLoadout, 1);
    // Each walk stops at its array's first active entry: 5 + 12 + 1 + 17 + 1 + 17 + 1 + 17 entries, then 2 markers.
    EXPECT_EQ(Log().Count("item name "), 73);
    // One active entry ends each of the nine walks: eight thumbnail arrays and the markers.
    EXPECT_EQ(Log().Count("item state True"), 9);
    EXPECT_TRUE(Log().Contains("Current Weapon String is: 03_14_03_14_03_14_03_14>1"))
        << "the store still holds the confirmed code";
    // The write needs these frames to be confirmed; only then does the record hold the new code.
    Step(2);
    EXPECT_EQ(store->LoadoutString, "05_12_01_17_01_17_01_17>2");
}

TEST_F(WeaponSaverTest, AnArrayWithNothingActiveSavesTheConfirmedCodesGun) {
    SignIn("07_11_03_14_03_14_03_14>3");
    // The first array and the markers are left empty, so gun 07 and loadout 3 must come from the
    // confirmed code. The second array shows gun 2, which has to win over the stored 11.
    ShowNumbers({0, 2, 1, 1, 1, 1, 1, 1}, 0);
    saver->SaveLoadoutToDatabase();
    // No frame passes between the two saves, so both fall back on the same confirmed code and must
    // send equal strings.
    saver->SaveLoadoutToDatabase();
    EXPECT_EQ(WritesOf(weaponKey),
              (std::vector<std::string>{"07_02_01_01_01_01_01_01>3", "07_02_01_01_01_01_01_01>3"}));
    // In each save the empty first array and the four markers are walked to their ends. The bound
    // is a minimum because inactive entries ahead of an active one are logged too, such as
    // position 0 of the second array.
    EXPECT_GE(Log().Count("item state False"), 2 * (WeaponRoster::GunCount + 4));

    // A malformed confirmed code: the default code's gun and loadout.
    store->LoadoutString = "equipped items";
    saver->SaveLoadoutToDatabase();
    // Only the empty places take defaults, gun 03 and loadout 1; the seven numbers that are shown
    // stay as they are.
    EXPECT_EQ(WritesOf(weaponKey).back(), "03_02_01_01_01_01_01_01>1");
}

TEST_F(WeaponSaverTest, WithoutASignedInRecordNothingIsShownOrSaved) {
    ShowNumbers({1, 2, 1, 2, 1, 2, 1, 2}, 1);
    saver->GetLoadoutDataFromDatabaseAndPutItInUIs();
    saver->SaveLoadoutToDatabase();
    EXPECT_TRUE(WritesOf(weaponKey).empty());
    // The second array still shows gun 2 at position 1, so the refused load did not clear what was
    // on screen.
    EXPECT_EQ(Shown(*Arrays()[1]), std::vector<int>{1});
    EXPECT_TRUE(Log().Contains("No signed-in player record; saving the weapon loadouts skipped."));
}

TEST_F(WeaponSaverTest, ASecondSaverGivesWayWhileTheFirstHasItsMenuAndTakesOverOnceItIsGone) {
    EXPECT_EQ(LoadoutSaver::Instance(), saver);
    auto* second = Create("Second Saver")->AddComponent<LoadoutSaver>();
    // The later copy removes itself within this frame, after which a lookup by name no longer
    // finds it.
    Step();
    EXPECT_EQ(LoadoutSaver::Instance(), saver);
    EXPECT_NE(second, nullptr);
    EXPECT_EQ(engine::GameObject::Find("Second Saver"), nullptr) << "the later copy destroyed itself";

    // The first saver's thumbnails go with their menu.
    for (Objects* array : Arrays()) {
        // Only the thumbnails and markers are destroyed, not the first saver's object. It is then
        // a saver without a menu, the state in which a new copy may replace it.
        for (auto& t : *array) engine::Object::Destroy(t.Get());
    }
    for (auto& marker : saver->LoadoutSelectionChoice) engine::Object::Destroy(marker.Get());
    Step();
    auto* third = Create("Third Saver")->AddComponent<LoadoutSaver>();
    Step();
    EXPECT_EQ(LoadoutSaver::Instance(), third);
    // Taking over includes removing the old saver's object, so two savers don't remain side by
    // side.
    EXPECT_EQ(engine::GameObject::Find("Weapon Saver"), nullptr);
}

// Fixture for the costume saver: one array of five skins per loadout and four markers, since a
// costume code holds a single number for each loadout.
class CostumeSaverTest : public MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        saver = Create("Costume Saver")->AddComponent<CharacterSaver>();
        for (Objects* array : Arrays()) *array = HiddenObjects("Skin", 5);
        saver->CLoadoutSelectionChoice = HiddenObjects("In Use", 4);
    }
    std::vector<Objects*> Arrays() {
        return {&saver->firstLoadoutSetCostumeThumbnail, &saver->secondLoadoutSetCostumeThumbnail,
                &saver->thirdLoadoutSetCostumeThumbnail, &saver->fourthLoadoutSetCostumeThumbnail};
    }

    CharacterSaver* saver = nullptr;
};

TEST_F(CostumeSaverTest, TheStoredCodeShowsItsSkinsAndSavingReadsThemBack) {
    SignIn(ClientUserDataManager::DefaultWeaponLoadoutCode, "02;03;01;04>03");
    saver->GetLoadoutDataFromDatabaseAndPutItInUIs();
    EXPECT_EQ(Shown(*Arrays()[0]), std::vector<int>{1});
    EXPECT_EQ(Shown(*Arrays()[3]), std::vector<int>{3});
    EXPECT_EQ(Shown(saver->CLoadoutSelectionChoice), std::vector<int>{2});
    saver->SaveLoadoutToDatabase();
    // The stored 03 after the sign is accepted with its leading zero but written back as 3, so an
    // unchanged menu can still send a different string.
    EXPECT_EQ(WritesOf(costumeKey), std::vector<std::string>{"02;03;01;04>3"});
    // The log shows the record's string exactly as stored, zero included.
    EXPECT_TRUE(Log().Contains("Current Costume String is: 02;03;01;04>03"));

    // Nothing active: the confirmed code's skin and loadout in use.
    for (auto& t : *Arrays()[1]) t->SetActive(false);
    for (auto& marker : saver->CLoadoutSelectionChoice) marker->SetActive(false);
    saver->SaveLoadoutToDatabase();
    // Loadout 2 falls back to the stored 03 and the loadout in use to 3. The other three skins are
    // still read from their thumbnails, so the code equals the first save.
    EXPECT_EQ(WritesOf(costumeKey).back(), "02;03;01;04>3");
}

TEST_F(CostumeSaverTest, TheOpenTabBecomesTheLoadoutInUse) {
    saver->CLoadoutSelectionChoice[0]->SetActive(true);
    saver->PrimaryLoadoutSelect();
    EXPECT_EQ(Shown(saver->CLoadoutSelectionChoice), std::vector<int>{0}) << "no tab open: nothing changes";
    // Tab 4's flag selects the marker at position 3, and the marker active until now must go off.
    CharacterLoadouts::CharacterLoadout4 = true;
    saver->PrimaryLoadoutSelect();
    EXPECT_EQ(Shown(saver->CLoadoutSelectionChoice), std::vector<int>{3});
}

// Fixture for the developer editors. Input state and backend settings are static and outlive a
// test, so both are reset before and after each one; otherwise a held key or an enabled setting
// could reach the next test.
class TestEditorsTest : public MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        engine::Input::Reset();
        engine::Input::Install(World());
        platform::BackendClientSettings::Reset();
        SignIn();
    }
    void TearDown() override {
        engine::Input::Reset();
        platform::BackendClientSettings::Reset();
        MenuFixture::TearDown();
    }
    // Holds all the keys down during one frame, so the order of the list can't decide which key
    // wins. The second frame sees them released, which lets a later call count as a new press.
    void PressTogether(std::initializer_list<engine::KeyCode> keys) {
        for (engine::KeyCode key : keys) engine::Input::State().SetKey(key, true);
        Step();
        for (engine::KeyCode key : keys) engine::Input::State().SetKey(key, false);
        Step();
    }
    // Offers one option per gun in roster order, so a selected value is a position and the gun's
    // number is that value plus one.
    engine::Dropdown* MakeDropdown(const std::string& name) {
        auto* dropdown = Create(name)->AddComponent<engine::Dropdown>();
        std::vector<std::string> options;
        for (int i = 1; i <= WeaponRoster::GunCount; ++i) options.push_back("Gun " + std::to_string(i));
        dropdown->AddOptions(options);
        return dropdown;
    }
};

TEST_F(TestEditorsTest, TheKeysActOnlyWithTheDeveloperSettingAndTheFirstKeyDownWins) {
    Create("Keys")->AddComponent<TestEditLoadoutLocally>();
    PressTogether({engine::KeyCode::Alpha1});
    EXPECT_TRUE(WritesOf(weaponKey).empty());
    // With the setting off, the key press sends nothing and the log names the setting that is
    // needed.
    EXPECT_TRUE(Log().Contains("\"testLogins\""));

    platform::BackendClientSettings::testLoginsEnabled = true;
    PressTogether({engine::KeyCode::Alpha5, engine::KeyCode::Alpha1});
    // Key 1 wins although key 5 is listed first and goes down in the same frame. Only loadout 1's
    // pair changes; the other three pairs keep the default 03 and 14.
    EXPECT_EQ(WritesOf(weaponKey), std::vector<std::string>{"01_01_03_14_03_14_03_14>1"});
    EXPECT_FALSE(Log().Contains("First Loadout Selection"));
    PressTogether({engine::KeyCode::Alpha5});
    // Pressed alone, key 5 reports loadout 1's pair. It reads 01 and 01 because the earlier write
    // has reached the record.
    EXPECT_TRUE(Log().Contains("First Loadout Selection 1 is 01"));
    EXPECT_TRUE(Log().Contains("First Loadout Selection 2 is 01"));
}

TEST_F(TestEditorsTest, ThePanelWritesLoadoutOnesPairFromItsDropDownsInMemoryOnly) {
    auto* panel = Create("Panel")->AddComponent<TestEditLoudoutPanel>();
    panel->loadoutDropDown_1 = MakeDropdown("First");
    panel->loadoutDropDown_2 = MakeDropdown("Second");
    EXPECT_EQ(TestEditLoudoutPanel::Instance(), panel);

    panel->OnStartButtonPressed();
    EXPECT_EQ(store->LoadoutString, ClientUserDataManager::DefaultWeaponLoadoutCode) << "off without the setting";

    platform::BackendClientSettings::testLoginsEnabled = true;
    const struct {
        int first, second;
        // Values 0 and 9 become 01 and 10, and 13 and 16 become 14 and 17. The panel rewrites the
        // whole code: the other loadouts get 01 and 02 whatever they held, and loadout 1 is in
        // use.
        std::string code;
    } cases[] = {{0, 9, "01_10_01_02_01_02_01_02>1"}, {13, 16, "14_17_01_02_01_02_01_02>1"}};
    for (const auto& c : cases) {
        panel->loadoutDropDown_1->SetValue(c.first);
        panel->loadoutDropDown_2->SetValue(c.second);
        panel->OnStartButtonPressed();
        EXPECT_EQ(store->LoadoutString, c.code);
        EXPECT_TRUE(Log().Contains("new loadout string is " + c.code));
    }
    EXPECT_TRUE(WritesOf(weaponKey).empty()) << "nothing is uploaded";

    engine::Object::Destroy(panel->gameObject);
    Step();
    // Destroying the panel clears the shared instance, so later callers don't get a pointer to a
    // dead object.
    EXPECT_EQ(TestEditLoudoutPanel::Instance(), nullptr);
}

TEST_F(TestEditorsTest, ThePanelOffersTheTestItemsOfTheFirstItemListInBothDropDowns) {
    platform::BackendClientSettings::testLoginsEnabled = true;
    auto* items = Create("Items")->AddComponent<MPTestEditLoadout>();
    for (const char* name : {"Alien Gun", "Balloon Gun"}) {
        auto item = std::make_shared<InventoryItem>();
        item->displayName = name;
        items->ItemsToAddToInventory.push_back(item);
    }
    engine::GameObject* later = Create("Later Items");
    later->AddComponent<MPTestEditLoadout>();
    // A Ref turns false once its object is destroyed, so it can be tested after the frame in which
    // the copy removes itself.
    const engine::Ref<engine::GameObject> laterCopy(later);
    auto* panel = Create("Panel")->AddComponent<TestEditLoudoutPanel>();
    // These drop-downs start without options, so whatever they offer after the frame was put there
    // by the panel.
    panel->loadoutDropDown_1 = Create("First")->AddComponent<engine::Dropdown>();
    panel->loadoutDropDown_2 = Create("Second")->AddComponent<engine::Dropdown>();
    Step();
    // The first list keeps the instance, which is why its two items are offered and the later,
    // empty list has no effect.
    EXPECT_EQ(MPTestEditLoadout::Instance(), items);
    EXPECT_FALSE(laterCopy) << "a later copy destroys itself";
    const std::vector<std::string> offered = {"Alien Gun", "Balloon Gun"};
    EXPECT_EQ(panel->loadoutDropDown_1->GetOptions(), offered);
    EXPECT_EQ(panel->loadoutDropDown_2->GetOptions(), offered);
}

} // namespace
