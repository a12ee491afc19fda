// The touch-control layout editor driven by scripted touches over a
// temporary preferences store.

#include <gtest/gtest.h>

#include <string>

#include "engine/GameObject.hpp"
#include "engine/input/Input.hpp"
#include "engine/prefs/PlayerPrefs.hpp"
#include "engine/render/Screen.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Selectable.hpp"
#include "levels/settings/GameplayControlsCustomisation.hpp"
#include "support/WorldFixture.hpp"

namespace {

using engine::Input;
using engine::PlayerPrefs;
using engine::TouchPhase;
using engine::Vector2;
using Editor = Tallowick::Wrenfall::GameplayControlsCustomisation;

// Puts a canvas and an event system into a fresh world for each test and turns touches into
// frames. Controls are found by the event system under the finger, so a gesture has to start on
// the control it is meant for.
class LayoutEditorTest : public support::WorldFixture {
protected:
    void SetUp() override {
        support::WorldFixture::SetUp();
        // Touches and screen size are held in static state, not in the world, so they are put back
        // before anything is built.
        Input::Reset();
        engine::Screen::Reset();
        canvas = Create("Canvas")->AddComponent<engine::Canvas>();
        events = Create("EventSystem")->AddComponent<engine::EventSystem>();
    }
    void TearDown() override {
        // Clears the touches again, so that a finger still down at the end of a test does not
        // reach the next one.
        Input::Reset();
        support::WorldFixture::TearDown();
    }

    // A 100 px control centred at `at` with scale 1 and the given opacity; a
    // layout-page copy is a plain selectable, a HUD control a button that a
    // press does not select. Started (its first frame run).
    Editor* Control(const std::string& name, Vector2 at, float alpha = 0.8f, bool inPlay = false) {
        engine::GameObject* object = Create(name);
        object->layer = 5;
        auto* rect = object->AddComponent<engine::RectTransform>();
        rect->SetParent(canvas->transform, false);
        // Both anchors sit in the lower left corner and the size is absolute, so positions in the
        // tests read as screen pixels.
        rect->anchorMin = rect->anchorMax = Vector2(0, 0);
        rect->sizeDelta = Vector2(100, 100);
        rect->SetPosition({at.x, at.y, 0});
        object->AddComponent<engine::Image>();
        // The opacity and position have to be set before the editor's first frame, which records
        // them as the defaults or replaces them with a stored layout. The object's name is the
        // prefix of its keys.
        object->AddComponent<engine::CanvasGroup>()->alpha = alpha;
        if (inPlay)
            object->AddComponent<engine::Button>()->selectOnPress = false;
        else
            object->AddComponent<engine::Selectable>();
        auto* editor = object->AddComponent<Editor>();
        Step(1);
        return editor;
    }
    void Touch(TouchPhase phase, Vector2 at, int frames = 1) {
        Input::State().SetTouch(0, phase, at);
        Step(frames);
    }
    // Finger down on `from`, `restSeconds` still, then moved to `to` and lifted.
    void Gesture(Vector2 from, float restSeconds, Vector2 to) {
        Touch(TouchPhase::Began, from);
        // Half a frame is added before the cut to a whole number: 1.1 / 0.02 may come out just
        // under 55 and would otherwise be cut to 54.
        Step(static_cast<int>(restSeconds / 0.02f + 0.5f));
        Touch(TouchPhase::Moved, to);
        Touch(TouchPhase::Ended, to, 2);
    }
    static Vector2 Position(const Editor* e) {
        const engine::Vector3 p = e->rectTransform->GetPosition();
        return {p.x, p.y};
    }
    static float Scale(const Editor* e) { return e->rectTransform->GetLocalScale().x; }
    static float Alpha(const Editor* e) { return e->localCanvasGroup->alpha; }
    // A missing key reads as -99, a value that none of these tests stores, so it can't pass for a
    // saved one.
    static float Key(const std::string& key) { return PlayerPrefs::GetFloat(key, -99.0f); }

    engine::Canvas* canvas = nullptr;
    engine::EventSystem* events = nullptr;
};

TEST_F(LayoutEditorTest, AControlRecordsItsDefaultsAndADragSavesWhereItWasReleased) {
    Editor* jump = Control("Jump", {300, 120});
    EXPECT_FLOAT_EQ(Key("Jump_UIDefaultPositionX"), 300.0f);
    EXPECT_FLOAT_EQ(Key("Jump_UIDefaultPositionY"), 120.0f);
    EXPECT_FLOAT_EQ(Key("Jump_UIDefaultScaleX"), 1.0f);
    EXPECT_FLOAT_EQ(Key("Jump_UIDefaultScaleY"), 1.0f);
    EXPECT_FLOAT_EQ(Key("Jump_UIDefaultAlpha"), 0.8f);
    // Starting writes the defaults alone; the custom keys appear with the first release.
    EXPECT_FALSE(PlayerPrefs::HasKey("Jump_UICustomPositionX"));

    Touch(TouchPhase::Began, {300, 120});
    Touch(TouchPhase::Moved, {420, 170});
    EXPECT_EQ(Position(jump), Vector2(420, 170)) << "follows the finger";
    Touch(TouchPhase::Moved, {500, 200});
    // The lifted finger stays reported for two frames, yet the release is logged and the layout
    // saved once.
    Touch(TouchPhase::Ended, {500, 200}, 2);
    EXPECT_FLOAT_EQ(Key("Jump_UICustomPositionX"), 500.0f);
    EXPECT_FLOAT_EQ(Key("Jump_UICustomPositionY"), 200.0f);
    EXPECT_FLOAT_EQ(Key("Jump_UICustomScaleX"), 1.0f);
    EXPECT_FLOAT_EQ(Key("Jump_UICustomAlpha"), 0.8f);
    EXPECT_EQ(Log().Count("Release"), 1);
    EXPECT_EQ(Log().Count("Saved Layout!"), 1);
    EXPECT_FLOAT_EQ(Key("Jump_UIDefaultPositionX"), 300.0f) << "the default is never overwritten";
}

TEST_F(LayoutEditorTest, AfterAOneSecondHoldTheFingerScalesSidewaysAndFadesUpAndDown) {
    Editor* jump = Control("Jump", {300, 120});
    // The 55 frames of rest pass the one-second hold, so the move of 150 px scales instead of
    // dragging: 1 + 1.5 = 2.5, cut to 2.0.
    Gesture({300, 120}, 1.1f, {450, 120});
    EXPECT_FLOAT_EQ(Scale(jump), 2.0f) << "1 + 150/100, held at the upper limit";
    EXPECT_FLOAT_EQ(Alpha(jump), 0.8f);
    EXPECT_EQ(Position(jump), Vector2(300, 120)) << "scaling does not move it";
    EXPECT_FLOAT_EQ(Key("Jump_UICustomScaleX"), 2.0f);
    // The release puts the hold timer back to zero; without that, the next gesture would start out
    // as already held.
    EXPECT_FLOAT_EQ(jump->timer, 0.0f);

    // 100 px down takes 1.0 from the opacity: 0.8 - 1.0 = -0.2, raised to the lower limit of 0.05.
    Gesture({300, 120}, 1.1f, {300, 20});
    EXPECT_FLOAT_EQ(Alpha(jump), 0.05f) << "0.8 - 100/100, held at the lower limit";
    EXPECT_FLOAT_EQ(Key("Jump_UICustomAlpha"), 0.05f);
}

TEST_F(LayoutEditorTest, WithLockedAxesOnlyTheDominantOffsetActsAndTheOtherIsRestored) {
    struct Case {
        const char* what;
        bool lockAxes;
        bool saved;
        Vector2 offset;
        float scale;
        float alpha;
    };
    // Offsets count from the default scale 1 and opacity 0.8, not from the current or saved
    // values. Unlocked, (40, 40) gives 1 + 0.4 = 1.4 and 0.8 + 0.4 = 1.2, cut to 1.0. Locked,
    // (-30, 60) fades to the limit of 1.0, while the scale goes back to the saved 1.5, or to the
    // default where nothing was saved.
    const Case cases[] = {
        {"sideways scales, restores the saved opacity", true, true, {150, 20}, 2.0f, 0.6f},
        {"sideways with nothing saved restores the default opacity", true, false, {150, 20}, 2.0f, 0.8f},
        {"upwards fades, restores the saved scale", true, true, {-30, 60}, 1.5f, 1.0f},
        {"downwards with nothing saved restores the default scale", true, false, {10, -50}, 1.0f, 0.3f},
        {"equal offsets change nothing", true, true, {40, 40}, 0.7f, 0.45f},
        {"equal offsets the other way change nothing", true, true, {40, -40}, 0.7f, 0.45f},
        {"unlocked, both act", false, true, {40, 40}, 1.4f, 1.0f},
    };
    int copy = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new name for each case means new keys, so no case starts from the layout that another
        // one saved.
        Editor* control = Control("Control " + std::to_string(copy++), {300, 120});
        control->lockAxes = c.lockAxes;
        if (c.saved) {
            control->rectTransform->SetLocalScale({1.5f, 1.5f, 1.0f});
            control->localCanvasGroup->alpha = 0.6f;
            control->SaveLayout();
        }
        // These values match neither the saved pair, 1.5 and 0.6, nor the defaults, so a restored
        // value can be told from one left alone.
        control->rectTransform->SetLocalScale({0.7f, 0.7f, 1.0f});
        control->localCanvasGroup->alpha = 0.45f;
        engine::Touch touch;
        touch.phase = TouchPhase::Moved;
        touch.position = Vector2(300, 120) + c.offset;
        // Called directly, without a hold or a selection, so the offset from the control's centre
        // is the one thing that decides the result.
        control->AlphaAndScaleUIComponent(touch);
        EXPECT_FLOAT_EQ(Scale(control), c.scale);
        EXPECT_FLOAT_EQ(control->rectTransform->GetLocalScale().y, c.scale);
        EXPECT_FLOAT_EQ(Alpha(control), c.alpha);
    }
}

TEST_F(LayoutEditorTest, ResetPutsTheDefaultsBackAndSavesThemAsTheLayout) {
    Editor* jump = Control("Jump", {300, 120});
    Gesture({300, 120}, 0.1f, {500, 200});
    // Changed behind the editor's back and not saved, so the reset has to restore the scale and
    // opacity as well as the dragged position.
    jump->rectTransform->SetLocalScale({1.7f, 1.7f, 1.0f});
    jump->localCanvasGroup->alpha = 0.2f;
    jump->ResetToDefaultLayout();
    EXPECT_TRUE(Log().Contains("Reset Layout!"));
    EXPECT_EQ(Position(jump), Vector2(300, 120));
    EXPECT_FLOAT_EQ(Scale(jump), 1.0f);
    EXPECT_FLOAT_EQ(Alpha(jump), 0.8f);
    EXPECT_FLOAT_EQ(Key("Jump_UICustomPositionX"), 300.0f);
    EXPECT_FLOAT_EQ(Key("Jump_UICustomPositionY"), 120.0f);
    EXPECT_FLOAT_EQ(Key("Jump_UICustomAlpha"), 0.8f);
}

TEST_F(LayoutEditorTest, TwoControlsOfOneNameShareTheLayoutAndItsDefaults) {
    Control("Jump", {300, 120});
    Gesture({300, 120}, 0.1f, {500, 200});
    // A copy on another screen, authored elsewhere.
    Editor* copy = Control("Jump", {900, 600}, 1.0f);
    EXPECT_EQ(Position(copy), Vector2(500, 200));
    EXPECT_FLOAT_EQ(Alpha(copy), 0.8f);
    // The defaults belong to the name: the first start stored (300, 120), and the copy, authored
    // at (900, 600), reads them instead of recording its own.
    EXPECT_EQ(copy->defaultPosition, Vector2(300, 120)) << "the first start's defaults, not its own";
    copy->ResetToDefaultLayout();
    EXPECT_EQ(Position(copy), Vector2(300, 120));
}

TEST_F(LayoutEditorTest, AHudControlShownAgainTakesUpTheLayoutSavedMeanwhile) {
    Editor* hud = Control("Jump", {300, 120}, 0.8f, true);
    // Hidden before the drag, so the touch goes to the page's copy at the same spot and the HUD
    // control misses the save.
    hud->gameObject->SetActive(false);
    Editor* page = Control("Jump", {300, 120});
    Gesture({300, 120}, 0.1f, {500, 200});
    EXPECT_EQ(Position(hud), Vector2(300, 120));
    hud->gameObject->SetActive(true);
    // No frame is run after it is shown, so the layout must be taken up in the activation itself.
    EXPECT_EQ(Position(hud), Position(page));
}

TEST_F(LayoutEditorTest, OnlyTheXKeysPresenceDecidesWhetherDefaultsAreRead) {
    PlayerPrefs::SetFloat("Jump_UIDefaultPositionX", 10.0f);
    PlayerPrefs::SetFloat("Jump_UIDefaultScaleX", 1.5f);
    Editor* jump = Control("Jump", {300, 120});
    // With the X key present the Y is read as well, and a missing Y gives 0, not the authored 120.
    // Nothing is written to fill the gap.
    EXPECT_EQ(jump->defaultPosition, Vector2(10, 0));
    EXPECT_EQ(jump->defaultScale, Vector2(1.5f, 0));
    EXPECT_FALSE(PlayerPrefs::HasKey("Jump_UIDefaultPositionY"));
    EXPECT_EQ(Position(jump), Vector2(10, 0));
}

TEST_F(LayoutEditorTest, DragsAfterShortPausesStayDragsAndEachGestureNeedsItsOwnHold) {
    Editor* jump = Control("Jump", {300, 120});
    Vector2 at{300, 120};
    for (int drag = 0; drag < 4; ++drag) {
        SCOPED_TRACE(drag);
        const Vector2 to = at + Vector2(50, 0);
        // Each pause is under the one-second hold, but the four add up to 2 s. A timer that
        // carried over from one gesture to the next would turn a later drag into scaling.
        Gesture(at, 0.5f, to);
        EXPECT_EQ(Position(jump), to);
        EXPECT_FLOAT_EQ(Scale(jump), 1.0f);
        EXPECT_FLOAT_EQ(Alpha(jump), 0.8f);
        at = to;
    }
}

TEST_F(LayoutEditorTest, AHudControlPressedInPlayIsNeverSelectedAndStaysPut) {
    Editor* jump = Control("Jump", {300, 120}, 0.8f, true);
    // The rest is longer than the hold, so neither dragging nor scaling may start: both need the
    // control to be selected, and this button is not selected by a press.
    Gesture({300, 120}, 1.5f, {600, 300});
    EXPECT_EQ(events->currentSelectedGameObject.Get(), nullptr);
    EXPECT_EQ(Position(jump), Vector2(300, 120));
    EXPECT_FLOAT_EQ(Scale(jump), 1.0f);
    EXPECT_FALSE(PlayerPrefs::HasKey("Jump_UICustomPositionX"));
}

TEST_F(LayoutEditorTest, APinchScalesByTheFingersDistanceWithoutLimitsAndSavesOnRelease) {
    Editor* jump = Control("Jump", {300, 120});
    engine::Touch first, second;
    first.phase = second.phase = TouchPhase::Moved;
    first.position = {100, 100};
    second.position = {100, 400};
    jump->PINCH_ScaleUIComponent(first, second);
    // The fingers are 300 px apart, which gives a scale of 3.0, beyond the 2.0 at which the
    // one-finger gesture stops.
    EXPECT_FLOAT_EQ(Scale(jump), 3.0f);
    EXPECT_TRUE(Log().Contains("Scaling!"));
    // No two fingers on the screen any more: that is a release.
    EXPECT_TRUE(Log().Contains("Release"));
    EXPECT_FLOAT_EQ(Key("Jump_UICustomScaleX"), 3.0f);
}

} // namespace
