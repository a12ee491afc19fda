// The settings panel as shipped in the in-game canvas: created with the canvas
// it writes the options, its widgets reach the menu through their bindings,
// and the layout page's copies of the HUD's controls stand where the HUD's do.

#include <gtest/gtest.h>

#include <string>

#include "engine/GameObject.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/content/Instantiate.hpp"
#include "engine/prefs/PlayerPrefs.hpp"
#include "engine/resources/ObjectTemplate.hpp"
#include "engine/resources/Resources.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/PointerEventData.hpp"
#include "engine/ui/Selectable.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/Toggle.hpp"
#include "levels/flow/GamePlayUI.hpp"
#include "levels/settings/GameplayControlsCustomisation.hpp"
#include "levels/settings/SettingsMenuScript.hpp"
#include "levels/settings/SettingsMenuSlider.hpp"
#include "levels/settings/TabButton.hpp"
#include "levels/settings/TabGroup.hpp"
#include "support/WorldFixture.hpp"

namespace {

using engine::GameObject;
using engine::PlayerPrefs;
using namespace Tallowick::Wrenfall;

// These tests run against the real gameplay canvas, which SetUp instantiates and steps once, so
// the menu has started before a test body begins. Find walks the object tree by name, and Press
// and ShowTab build on it to drive the panel through its own buttons and tabs. Results are read
// back from PlayerPrefs, from the menu's references and from the HUD objects under the same root.
class SettingsPanelContentTest : public support::WorldFixture {
protected:
    void SetUp() override {
        support::WorldFixture::SetUp();
        auto canvas = engine::Resources::Load<engine::ObjectTemplate>("templates/GameplayUI");
        // A failed ASSERT returns from SetUp, and gtest then skips the test body, so the tests can
        // use root, panel and menu without null checks.
        ASSERT_TRUE(canvas);
        root = engine::Instantiate(canvas);
        ASSERT_NE(root, nullptr);
        panel = Find("Menu Holders/Settings Panel");
        ASSERT_NE(panel, nullptr);
        menu = panel->GetComponent<SettingsMenuScript>();
        ASSERT_NE(menu, nullptr);
        Step(1);
    }
    // Follows a slash-separated path one level at a time, starting at the canvas root unless
    // another object is given. At each level the first direct child with the exact name wins,
    // whether it is active or not. A missing step gives null, which also ends the walk.
    GameObject* Find(const std::string& path, GameObject* from = nullptr) {
        GameObject* at = from ? from : root;
        std::size_t start = 0;
        // The bound includes path.size() so that the last name is handled by the same loop. For
        // "HUD/Jump" (8 characters) start goes 0, 4, 9, and 9 ends the loop. A trailing slash
        // would therefore look for a child with an empty name.
        while (at && start <= path.size()) {
            std::size_t slash = path.find('/', start);
            if (slash == std::string::npos) slash = path.size();
            const std::string name = path.substr(start, slash - start);
            GameObject* next = nullptr;
            for (int i = 0; i < at->transform->ChildCount() && !next; ++i)
                if (at->transform->GetChild(i)->gameObject->name == name) next = at->transform->GetChild(i)->gameObject;
            at = next;
            start = slash + 1;
        }
        return at;
    }
    // The path is relative to the panel. The ASSERT leaves only this helper, so after a missing
    // button the calling test still runs on.
    void Press(const std::string& path) {
        GameObject* object = Find(path, panel);
        ASSERT_NE(object, nullptr) << path;
        object->GetComponent<engine::Button>()->Press();
    }
    // Sends the click straight to the tab's handler, then steps one frame so that the page change
    // has taken effect before the caller looks at the page.
    void ShowTab(const std::string& name) {
        GameObject* tab = Find("Tabs/" + name, panel);
        ASSERT_NE(tab, nullptr) << name;
        engine::PointerEventData click;
        tab->GetComponent<TabButton>()->OnPointerClick(click);
        Step(1);
    }

    GameObject* root = nullptr;
    GameObject* panel = nullptr;
    SettingsMenuScript* menu = nullptr;
};

TEST_F(SettingsPanelContentTest, CreatedWithTheCanvasItWritesEveryOptionAndHasEveryWidget) {
    // No widget has been touched at this point, so a key can only be there because creating the
    // canvas wrote it. Only the presence of the key is checked, not its value.
    for (const SettingsMenuScript::Option& option : SettingsMenuScript::Options())
        EXPECT_TRUE(PlayerPrefs::HasKey(option.key)) << option.key;
    // Holds the addresses of the menu's own references, so one loop can test each of them for
    // being bound. A widget reference added to the menu has to be added here to be covered.
    const engine::Ref<GameObject>* objects[] = {&menu->controlStyleSelection1,
                                                &menu->controlStyleSelection2,
                                                &menu->controlStyleSelection3,
                                                &menu->swingingButtonOn,
                                                &menu->swingingButtonOff,
                                                &menu->swingingButtonSwitch,
                                                &menu->shootingButtonOn,
                                                &menu->shootingButtonOff,
                                                &menu->shootingButtonSwitch,
                                                &menu->soundButtonOn,
                                                &menu->soundButtonOff,
                                                &menu->soundButtonSwitch,
                                                &menu->friendRequestOn,
                                                &menu->friendRequestOff,
                                                &menu->friendRequestSwitch,
                                                &menu->tradeRequestOn,
                                                &menu->tradeRequestOff,
                                                &menu->tradeRequestSwitch,
                                                &menu->subtitlesOn,
                                                &menu->subtitlesOff,
                                                &menu->subtitlesSwitch,
                                                &menu->graphicRing1,
                                                &menu->graphicRing2,
                                                &menu->graphicRing3,
                                                &menu->fpsRing1,
                                                &menu->fpsRing2,
                                                &menu->fpsRing3,
                                                &menu->graphicsModeRing1,
                                                &menu->graphicsModeRing2,
                                                &menu->graphicsModeRing3};
    for (const auto* object : objects) EXPECT_TRUE(*object);
    const engine::Ref<engine::Toggle>* toggles[] = {
        &menu->graphicsHigh,       &menu->graphicsMid,      &menu->graphicsLow,
        &menu->framerateHigh,      &menu->framerateMid,     &menu->framerateLow,
        &menu->highDetailGraphics, &menu->standardGraphics, &menu->colourBlindGraphics};
    for (const auto* toggle : toggles) EXPECT_TRUE(*toggle);
    EXPECT_TRUE(menu->musicSliderManager && menu->SFXSliderManager && menu->ambientSliderManager);
    EXPECT_TRUE(menu->gameManager);
}

TEST_F(SettingsPanelContentTest, TheWidgetsReachTheMenuThroughTheirBindings) {
    // Hidden, the panel takes no presses; opened, its widgets do.
    Press("General/Swing assist/Off");
    // The stored value is still "Off", because the press came while the panel was hidden. This
    // also fixes the starting value for the press after opening.
    EXPECT_EQ(PlayerPrefs::GetString("SwingAssist"), "Off");
    // The panel is opened through its animator trigger, and the steps let the animation take
    // effect before the next press.
    panel->GetComponent<engine::Animator>()->SetTrigger("ShowSettings");
    Step(2);
    // The same button as before: "Off" names the state it shows, and pressing it switches the
    // option to "On". The two state objects then swap, leaving only the "On" one active.
    Press("General/Swing assist/Off");
    EXPECT_EQ(PlayerPrefs::GetString("SwingAssist"), "On");
    EXPECT_TRUE(menu->swingingButtonOn->IsActiveSelf());
    EXPECT_FALSE(menu->swingingButtonOff->IsActiveSelf());
    Press("General/Slider");
    EXPECT_EQ(PlayerPrefs::GetString("ControlStyle"), "Slider");
    EXPECT_TRUE(menu->controlStyleSelection3->IsActiveSelf());

    ShowTab("Graphics");
    // Set on the toggle and not on the menu, so the stored "High" proves that the toggle's binding
    // reaches the menu. The chosen toggle then stops being interactable.
    menu->framerateHigh->SetIsOn(true);
    EXPECT_EQ(PlayerPrefs::GetString("FramerateSetting"), "High");
    EXPECT_FALSE(menu->framerateHigh->interactable);

    ShowTab("Audio");
    auto* slider = menu->musicSliderManager->GetComponent<engine::Slider>();
    // A fractional value tells the two outputs apart: the preference keeps 57.9 in full, while the
    // label drops the fraction and reads "57", where rounding would give "58".
    slider->SetValue(57.9f);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("MusicSlider"), 57.9f);
    EXPECT_EQ(menu->musicSliderManager->value->text, "57");
}

TEST_F(SettingsPanelContentTest, TheLayoutPageCopiesStandWhereTheHudsControlsAre) {
    root->GetComponent<GamePlayUI>()->ShowUI();
    ShowTab("Layout");
    GameObject* page = Find("Layout", panel);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->IsActiveInHierarchy());
    int copies = 0;
    for (auto* editor : page->GetComponentsInChildren<GameplayControlsCustomisation>()) {
        SCOPED_TRACE(editor->gameObject->name);
        ++copies;
        // The object name is the only link between a copy and its HUD control, so renaming one
        // without the other fails here.
        GameObject* hud = Find("HUD/" + editor->gameObject->name);
        ASSERT_NE(hud, nullptr) << "named as the HUD's control";
        auto* own = hud->GetComponent<GameplayControlsCustomisation>();
        ASSERT_NE(own, nullptr) << "the HUD's control carries the editor too";
        // Both the current position and the stored default must match exactly, with no tolerance,
        // so moving a control in the HUD means moving its copy and its default too.
        EXPECT_EQ(hud->transform->GetPosition(), editor->transform->GetPosition());
        EXPECT_EQ(own->defaultPosition, editor->defaultPosition);
        // A press in play must never pick the HUD's control for editing.
        if (auto* selectable = hud->GetComponent<engine::Selectable>()) EXPECT_FALSE(selectable->selectOnPress);
    }
    // Without the count the loop would pass on a page with no copies at all. It has to change when
    // a customisable control is added or removed.
    EXPECT_EQ(copies, 5);
}

TEST_F(SettingsPanelContentTest, TheJumpButtonsReadyLookLeavesItsSavedOpacity) {
    GameObject* jump = Find("HUD/Jump");
    ASSERT_NE(jump, nullptr);
    // The canvas already exists by now, so the opacity is saved first and the button is then
    // switched off and on to make it pick the value up.
    PlayerPrefs::SetFloat("Jump_UICustomAlpha", 0.5f);
    jump->SetActive(false);
    jump->SetActive(true);
    auto* animator = jump->GetComponent<engine::Animator>();
    // "Disabled" comes twice so that the way back from "Normal" is covered as well as the first
    // entry.
    for (const char* state : {"Disabled", "Normal", "Disabled"}) {
        SCOPED_TRACE(state);
        animator->SetTrigger(state);
        Step(2);
        // The saved opacity lives in the CanvasGroup and the animated look in the Image's colour.
        // An animation state that wrote the group's alpha would overwrite the player's 0.5.
        EXPECT_FLOAT_EQ(jump->GetComponent<engine::CanvasGroup>()->alpha, 0.5f);
    }
    EXPECT_FLOAT_EQ(jump->GetComponent<engine::Image>()->color.a, 0.4f) << "the used look is the picture's own";
}

} // namespace
