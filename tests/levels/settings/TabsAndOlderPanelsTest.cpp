// The settings tab strip and the older quality, frame-rate and control-style
// panels with their process-wide flags.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/input/InputManager.hpp"
#include "engine/GameObject.hpp"
#include "engine/render/Application.hpp"
#include "engine/render/QualitySettings.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/PointerEventData.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Text.hpp"
#include "levels/settings/FPSManager.hpp"
#include "levels/settings/Quality.hpp"
#include "levels/settings/QualityManager.hpp"
#include "levels/settings/SettingsManager.hpp"
#include "levels/settings/TabButton.hpp"
#include "levels/settings/TabGroup.hpp"
#include "support/WorldFixture.hpp"

namespace {

using engine::GameObject;
using engine::Ref;
using namespace Tallowick::Wrenfall;

// Builds a strip of three tabs and three pages by hand, with the tabs subscribing in a different
// order from their places in the strip. The tests send pointer events to the tabs and read the
// outcome from three places: the sprite names, the pages' active flags and the recorded select and
// deselect events. The tabs array is indexed by sibling place, so tabs[0] is the first in the
// strip.
class TabGroupTest : public support::WorldFixture {
protected:
    void SetUp() override {
        support::WorldFixture::SetUp();
        GameObject* strip = Create("Tabs");
        group = strip->AddComponent<TabGroup>();
        group->tabIdle = "idle";
        group->tabHover = "hover";
        group->tabActive = "active";
        for (int i = 0; i < 3; ++i) group->objectsToSwap.emplace_back(Create("Page " + std::to_string(i)));
        // Made in the order 2, 0, 1, so subscription order is not sibling order.
        for (int index : {2, 0, 1}) {
            GameObject* object = Create("Tab " + std::to_string(index));
            // Kept inactive while it is put together, so that the tab has its group, image and
            // listeners before it first becomes active.
            object->SetActive(false);
            object->transform->SetParent(strip->transform);
            object->AddComponent<engine::Image>();
            auto* tab = object->AddComponent<TabButton>();
            tab->m_TabGroup = group;
            // The index is captured by value because the loop variable is gone by the time the
            // event fires.
            tab->onTabSelected.AddListener([this, index] { events.push_back("selected " + std::to_string(index)); });
            tab->onTabDeselected.AddListener(
                [this, index] { events.push_back("deselected " + std::to_string(index)); });
            tabs[index] = tab;
        }
        // The children were added as 2, 0, 1. Placing them in ascending order gives 0, 2, 1 after
        // the first move and 0, 1, 2 after the second.
        for (int index : {0, 1, 2}) tabs[index]->transform->SetSiblingIndex(index);
        // Activation again runs 2, 0, 1, which puts tab 2 at the front of the group's list.
        for (int index : {2, 0, 1}) tabs[index]->gameObject->SetActive(true);
    }
    std::string Pictures() const {
        return tabs[0]->BackgroundImage()->sprite + " " + tabs[1]->BackgroundImage()->sprite + " " +
               tabs[2]->BackgroundImage()->sprite;
    }
    // One digit for each page in list order, so "100" means that only page 0 is shown.
    std::string Pages() const {
        std::string shown;
        for (const auto& page : group->objectsToSwap) shown += page->IsActiveSelf() ? '1' : '0';
        return shown;
    }

    Ref<TabGroup> group;
    Ref<TabButton> tabs[3];
    std::vector<std::string> events;
    engine::PointerEventData pointer;
};

TEST_F(TabGroupTest, StartSelectsTheFirstTabAndEachTabShowsThePageOfItsSiblingIndex) {
    ASSERT_EQ(group->m_TabButtons.size(), 3u);
    EXPECT_EQ(group->m_TabButtons[0].Get(), tabs[2].Get()) << "subscribed in creation order";
    Step(1);
    // Tab 2 is first in the subscription list, yet tab 0 is selected: the sibling index decides,
    // not the list order.
    EXPECT_EQ(group->m_SelectedTab.Get(), tabs[0].Get());
    EXPECT_EQ(Pages(), "100");
    EXPECT_EQ(Pictures(), "active idle idle");
    // The first selection has no tab before it, so no deselect event is recorded.
    EXPECT_EQ(events, std::vector<std::string>{"selected 0"});

    tabs[1]->OnPointerEnter(pointer);
    EXPECT_EQ(Pictures(), "active hover idle");
    // Tab 1 gets no exit event here. Entering another tab is enough to clear its hover picture.
    tabs[0]->OnPointerEnter(pointer);
    EXPECT_EQ(Pictures(), "active idle idle") << "the selected tab keeps its picture";
    tabs[1]->OnPointerEnter(pointer);
    tabs[1]->OnPointerExit(pointer);
    EXPECT_EQ(Pictures(), "active idle idle");

    tabs[2]->OnPointerClick(pointer);
    EXPECT_EQ(Pages(), "001");
    EXPECT_EQ(Pictures(), "idle idle active");
    // The old tab is told before the new one. The hovering above added no events, as only a change
    // of selection does.
    EXPECT_EQ(events, (std::vector<std::string>{"selected 0", "deselected 0", "selected 2"}));
}

// The flags, quality level and target frame rate are process-wide, so they are reset both before
// and after each test. Otherwise one test's choice would show up in the next, or in another suite
// of the same run.
class OlderPanelsTest : public support::WorldFixture {
protected:
    void SetUp() override {
        support::WorldFixture::SetUp();
        Reset();
    }
    void TearDown() override {
        Reset();
        support::WorldFixture::TearDown();
    }
    static void Reset() {
        Quality::ResetFlags();
        FPSManager::ResetFlags();
        engine::QualitySettings::Reset();
        engine::Application::targetFrameRate = -1;
        InputManager::classicLayoutS = InputManager::simpleLayoutS = InputManager::touchLayoutS = false;
    }
    // Each marker starts out active, so a '0' in a later check can only come from the panel having
    // hidden it.
    Ref<GameObject> Shown() {
        GameObject* object = Create("Marker");
        object->SetActive(true);
        return object;
    }
    static std::string Shows(std::initializer_list<const Ref<GameObject>*> objects) {
        std::string shown;
        for (const auto* object : objects) shown += (*object)->IsActiveSelf() ? '1' : '0';
        return shown;
    }
};

TEST_F(OlderPanelsTest, QualityAndFrameRateButtonsSetTheirLevelAndOneFlagEach) {
    EXPECT_FALSE(Quality::lowQuality || Quality::medQuality || Quality::highQuality);
    auto* quality = Create("Quality")->AddComponent<Quality>();
    quality->Low();
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 0);
    EXPECT_TRUE(Quality::lowQuality);
    quality->High();
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 2);
    EXPECT_TRUE(Quality::highQuality);
    // High must clear the flag that Low set, since the read-outs rely on one choice at a time.
    EXPECT_FALSE(Quality::lowQuality || Quality::medQuality);

    auto* fps = Create("FPS")->AddComponent<FPSManager>();
    fps->frameRate = Create("Label")->AddComponent<engine::Text>();
    // A rate set by the test shows that the button uses the field: 48 has to appear both in the
    // target frame rate and in the label.
    fps->_targetMediumFrameRate = 48;
    fps->MidFPS();
    Step(1);
    EXPECT_EQ(engine::Application::targetFrameRate, 48);
    EXPECT_EQ(engine::QualitySettings::vSyncCount, 1) << "vertical sync is not touched";
    EXPECT_TRUE(FPSManager::mediumFrameRate);
    EXPECT_EQ(fps->frameRate->text, "Current Framerate: 48FPS");
    fps->HighFPS();
    EXPECT_FALSE(FPSManager::mediumFrameRate);
    EXPECT_TRUE(FPSManager::highFrameRate);
}

TEST_F(OlderPanelsTest, ReadOutsMarkTheLastChoiceOfEachPanel) {
    auto* readOut = Create("QualityManager")->AddComponent<QualityManager>();
    QualityManager& q = *readOut;
    for (auto* object :
         {&q.lowQualityActive, &q.lowQualityInactive, &q.mediumQualityActive, &q.mediumQualityInactive,
          &q.highQualityActive, &q.highQualityInactive, &q.lowFrameRateActive, &q.lowFrameRateInactive,
          &q.mediumFrameRateActive, &q.mediumFrameRateInactive, &q.highFrameRateActive, &q.highFrameRateInactive})
        *object = Shown();
    q.fovSlider = Create("FOV")->AddComponent<engine::Slider>();
    // The maximum is raised first so that 72.5 lies within the range when it is set.
    q.fovSlider->SetMaxValue(120.0f);
    q.fovSlider->SetValue(72.5f);
    q.fovValue = Create("FOV Value")->AddComponent<engine::Text>();
    Step(1);
    // With all the flags false, even the active and inactive markers of the same level both stay
    // shown.
    EXPECT_EQ(Shows({&q.lowQualityActive, &q.lowQualityInactive, &q.highQualityActive}), "111")
        << "nothing chosen yet: nothing changes";
    // The label rounds the half upwards, from 72.5 to "73"; cutting off the fraction would give
    // "72".
    EXPECT_EQ(q.fovValue->text, "73");

    // The flags are set directly, without any button object, because the read-out takes its state
    // from them alone.
    Quality::medQuality = true;
    FPSManager::lowFrameRate = true;
    Step(1);
    // Read in pairs of active and inactive marker: low 01, medium 10, high 01, so only medium is
    // marked as chosen.
    EXPECT_EQ(Shows({&q.lowQualityActive, &q.lowQualityInactive, &q.mediumQualityActive, &q.mediumQualityInactive,
                     &q.highQualityActive, &q.highQualityInactive}),
              "011001");
    // The frame-rate pairs read 10, 01, 01, which marks low and shows that the two panels do not
    // affect each other.
    EXPECT_EQ(Shows({&q.lowFrameRateActive, &q.lowFrameRateInactive, &q.mediumFrameRateActive,
                     &q.mediumFrameRateInactive, &q.highFrameRateActive, &q.highFrameRateInactive}),
              "100101");

    auto* styles = Create("SettingsManager")->AddComponent<SettingsManager>();
    SettingsManager& s = *styles;
    for (auto* object : {&s.classicSelectedObject, &s.classicUnselectedObject, &s.simpleSelectedObject,
                         &s.simpleUnselectedObject, &s.touchSelectedObject, &s.touchUnselectedObject})
        *object = Shown();
    // Set before the step, because the manager copies the static layout flag into its own fields
    // while running.
    InputManager::touchLayoutS = true;
    Step(1);
    EXPECT_TRUE(s.touchSelected);
    EXPECT_FALSE(s.classicSelected);
    // Classic 01, simple 01, touch 10: only the touch pair shows its selected object.
    EXPECT_EQ(Shows({&s.classicSelectedObject, &s.classicUnselectedObject, &s.simpleSelectedObject,
                     &s.simpleUnselectedObject, &s.touchSelectedObject, &s.touchUnselectedObject}),
              "010110");
}

} // namespace
