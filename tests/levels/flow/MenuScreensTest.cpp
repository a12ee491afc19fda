/*
 * Drives the menu components on small hand-built scenes and compares their fields, labels,
 * triggers and loaded scenes after a fixed number of steps. A test creates the objects, wires the
 * component's references itself, then acts through CallOperation, which takes an operation by
 * name, or through a direct call. Step moves time on, so delays and scrolling are checked as step
 * count times frame length. The frame rate and screen settings are static and shared by the tests,
 * so the fixture resets them afterwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FlowAnimators.hpp"
#include "LevelLoaderFixture.hpp"
#include "engine/render/Application.hpp"
#include "engine/render/Screen.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/EventTrigger.hpp"
#include "engine/ui/RectTransform.hpp"
#include "levels/flow/CreditsScroll.hpp"
#include "levels/flow/FinalMainMenuPreloader.hpp"
#include "levels/flow/GameSart.hpp"
#include "levels/flow/MainMenuCleanup.hpp"
#include "levels/flow/MainMenuNewsScroll.hpp"
#include "levels/flow/TextTyper.hpp"
#include "levels/flow/conditionalEventTrigger.hpp"

namespace {

using namespace flowtest;

class MenuScreensTest : public LevelLoaderFixture {
protected:
    // The panel test leaves a target rate of 45 and an 800 wide full-screen setting in static
    // fields. Without this reset they would carry over into whichever test runs next in the
    // process.
    void TearDown() override {
        engine::Application::targetFrameRate = -1;
        engine::Screen::Reset();
        LevelLoaderFixture::TearDown();
    }
    engine::RectTransform* Rect(engine::GameObject* object, engine::Vector2 size) {
        auto* rect = object->AddComponent<engine::RectTransform>();
        rect->sizeDelta = size;
        return rect;
    }
};

TEST_F(MenuScreensTest, TheNewsCarouselMovesOnePageAndItsDotsFollow) {
    engine::GameObject* news = Create("News");
    AddTriggerAnimator(news, {"Page0", "Page1", "Page2"});
    auto* carousel = news->AddComponent<MainMenuNewsScroll>();
    carousel->newsAnimator = news->GetComponent<engine::Animator>();
    carousel->dot1 = Create("Dot 1")->AddComponent<engine::Toggle>();
    carousel->dot2 = Create("Dot 2")->AddComponent<engine::Toggle>();
    carousel->dot3 = Create("Dot 3")->AddComponent<engine::Toggle>();
    // One step of the walk: the operation to call, then the page, trigger and dots expected after
    // it. A null trigger means that no trigger may be set, as when scrolling right on page 2.
    struct Row {
        const char* operation;
        float page;
        const char* trigger;
        std::vector<bool> dots;
    };
    // The rows share one carousel and run in order, each starting from the page the row before it
    // left. Moving or removing a row changes what the following rows must expect.
    const Row rows[] = {
        {"ScrollRight", 1, "Page1", {false, true, false}}, {"ScrollRight", 2, "Page2", {false, false, true}},
        {"ScrollRight", 2, nullptr, {false, false, true}}, {"ScrollLeft", 1, "Page1", {false, true, false}},
        {"ScrollLeft", 0, "Page0", {true, false, false}},  {"ScrollLeft", 0, nullptr, {true, false, false}},
        {"ScrollRight", 1, "Page1", {false, true, false}}, {"ResetMenu", 0, "Page0", {true, false, false}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.operation) + " to page " + std::to_string(row.page));
        // Clears what the previous row set, so a trigger found below can only come from this row's
        // operation.
        for (const char* t : {"Page0", "Page1", "Page2"}) carousel->newsAnimator->ResetTrigger(t);
        EXPECT_TRUE(carousel->CallOperation(row.operation));
        EXPECT_FLOAT_EQ(carousel->scrollPoint, row.page);
        // The null test comes first because building a std::string from a null pointer is
        // undefined. With a null trigger the expected value is false for all three names.
        for (const char* t : {"Page0", "Page1", "Page2"})
            EXPECT_EQ(TriggerSet(news, t), row.trigger && std::string(row.trigger) == t) << t;
        EXPECT_EQ((std::vector<bool>{carousel->dot1->GetIsOn(), carousel->dot2->GetIsOn(), carousel->dot3->GetIsOn()}),
                  row.dots);
    }
}

TEST_F(MenuScreensTest, ATyperAtAFiftiethOfASecondShowsACharacterEverySecondFrameAtThirtyFramesAndThenStartsTheNext) {
    engine::GameObject* first = Create("Typer");
    auto* label = first->AddComponent<engine::Text>();
    // The é takes two bytes in UTF-8. The expected texts go from H straight to Hé, so the typer
    // has to advance by whole characters and not by bytes.
    label->text = "Hé!";
    auto* typer = first->AddComponent<TextTyper>();
    // At 1/30 s a frame, one frame gives 0.033 s, short of 0.05, and two give 0.067 s, which is
    // enough. With the wait counted afresh after each character, that makes one character every
    // two frames.
    typer->_timeInSeconds = 0.05f;
    typer->_isActive = true;
    engine::GameObject* second = Child(first, "Next typer");
    second->AddComponent<engine::Text>()->text = "Go";
    // The test sets neither its active flag nor a reference to it. Its object being a child of the
    // first typer's object is the only link given for the hand-over.
    auto* next = second->AddComponent<TextTyper>();

    const float frame = 1.0f / 30.0f;
    Step(1, frame);
    EXPECT_EQ(label->text, "") << "cleared on start, the first frame counted";
    std::vector<std::string> shown;
    for (int i = 0; i < 6; ++i) {
        Step(1, frame);
        shown.push_back(label->text);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"H", "H", "Hé", "Hé", "Hé!", "Hé!"}));
    EXPECT_TRUE(next->_isActive) << "the chain goes on once all are shown";
    // Two characters at two frames each take exactly these four frames.
    Step(4, frame);
    EXPECT_EQ(second->GetComponent<engine::Text>()->text, "Go");
}

TEST_F(MenuScreensTest, TheCreditsStartAtTheTopAndScrollUp) {
    engine::GameObject* canvas = Create("Canvas");
    canvas->AddComponent<engine::RectTransform>();
    canvas->AddComponent<engine::Canvas>();
    engine::GameObject* view = Child(canvas, "Credits");
    Rect(view, {400, 200});
    engine::GameObject* content = Child(view, "Content");
    auto* contentRect = Rect(content, {400, 2000});
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    scroll->content = contentRect;
    scroll->horizontal = false;
    // Starts at the bottom, so the position near 1 after the first step must come from
    // CreditsScroll and not from the default.
    scroll->SetVerticalNormalizedPosition(0.0f);
    view->AddComponent<CreditsScroll>();
    Step(1, 0.1f);
    // The tolerance leaves room for scrolling in the first frame: 35 units of the 1800 that can
    // scroll (2000 less the 200 in view) is about 0.02.
    EXPECT_NEAR(scroll->GetVerticalNormalizedPosition(), 1.0f, 0.05f);
    const float before = contentRect->GetPosition().y;
    Step(1, 0.1f);
    EXPECT_NEAR(contentRect->GetPosition().y - before, 35.0f, 0.01f);
    view->GetComponent<CreditsScroll>()->Reset();
    EXPECT_FLOAT_EQ(scroll->GetVerticalNormalizedPosition(), 1.0f);
    // At 35 units a step the 1800 units are used up after 52 steps, so 200 steps run well past the
    // end and show that the position is held at 0.
    Step(200, 0.1f);
    EXPECT_FLOAT_EQ(scroll->GetVerticalNormalizedPosition(), 0.0f) << "stops at the end";
}

TEST_F(MenuScreensTest, TheDimmedButtonChangesOnlyOnAChangeOfState) {
    engine::GameObject* button = Create("Button");
    auto* dim = button->AddComponent<conditionalEventTrigger>();
    dim->m_trigger = button->AddComponent<engine::EventTrigger>();
    dim->m_image = button->AddComponent<engine::Image>();
    dim->m_image->color = engine::Color(1, 1, 1, 0.25f);
    dim->m_text = Child(button, "Label")->AddComponent<engine::Text>();
    dim->m_text->color = engine::Color(0, 0, 0, 0.25f);
    // No state has been set yet, so this check must switch the trigger off. The same call after
    // changeState(true) must switch it on.
    dim->shouldEventsEnableCheck();
    EXPECT_FALSE(dim->m_trigger->IsEnabled());
    EXPECT_TRUE(dim->CallOperation("changeState", engine::OperationArgument(true)));
    dim->changeState(true);
    EXPECT_FLOAT_EQ(dim->m_image->color.a, 1.0f) << "twice true changes the colours once";
    EXPECT_FLOAT_EQ(dim->m_text->color.a, 1.0f);
    EXPECT_FLOAT_EQ(dim->m_image->color.r, 1.0f);
    dim->shouldEventsEnableCheck();
    EXPECT_TRUE(dim->m_trigger->IsEnabled());
    dim->changeState(false);
    EXPECT_FLOAT_EQ(dim->m_image->color.a, 0.25f);
}

TEST_F(MenuScreensTest, ThePanelsAppearAfterTheirDelaysWithTheirTriggersAndTheMenuSetsItsRate) {
    engine::GameObject* menu = Create("Menu");
    auto* cleanup = menu->AddComponent<MainMenuCleanup>();
    cleanup->PlayerPanel = Create("Player panel");
    AddTriggerAnimator(cleanup->PlayerPanel.Get(), {"PlayerSelectShow"});
    cleanup->LevelSelect = Create("Level select");
    AddTriggerAnimator(cleanup->LevelSelect.Get(), {"ShowLevelMap"});
    cleanup->PlayerPanel->SetActive(false);
    cleanup->LevelSelect->SetActive(false);
    cleanup->frameRate = 45;
    Step(1);
    EXPECT_EQ(engine::Application::targetFrameRate, 45);
    EXPECT_TRUE(cleanup->CallOperation("LevelSelectDelay"));
    EXPECT_TRUE(cleanup->CallOperation("LevelSelectAppear"));
    // 30 steps of 0.025 s make 0.75 s, by which time the level map must be up and the player panel
    // still hidden. The next 32 steps bring the total to 1.55 s, when the player panel must be up
    // too. Changing either delay in the component may need new step counts here.
    Step(30, 0.025f);
    EXPECT_TRUE(cleanup->LevelSelect->IsActiveSelf());
    EXPECT_TRUE(TriggerSet(cleanup->LevelSelect.Get(), "ShowLevelMap"));
    EXPECT_FALSE(cleanup->PlayerPanel->IsActiveSelf());
    Step(32, 0.025f);
    EXPECT_TRUE(cleanup->PlayerPanel->IsActiveSelf());
    EXPECT_TRUE(TriggerSet(cleanup->PlayerPanel.Get(), "PlayerSelectShow"));
    cleanup->horizontalResolution = 800;
    cleanup->verticleResolution = 600;
    cleanup->TargetResolution();
    EXPECT_EQ(engine::Screen::width, 800);
    EXPECT_TRUE(engine::Screen::fullScreen);
}

TEST_F(MenuScreensTest, TheOlderStartButtonAddsTheSceneAtItsBuildIndex) {
    // Build indices count from zero, so Level 3 has index 2. The test sets no index on the button,
    // so the choice comes from the component itself.
    Write("scenes/build.json", R"({"scenes": ["Level 1", "Level 2", "Level 3"]})");
    engine::GameObject* start = Create("Start");
    auto* button = start->AddComponent<GameSart>();
    Step(1);
    EXPECT_TRUE(button->CallOperation("LoadLevel"));
    EXPECT_TRUE(Loaded("Level 3"));
    // The scene the test began in is still there, which shows that the level was added and did not
    // replace it.
    EXPECT_TRUE(Loaded("Untitled"));
}

TEST_F(MenuScreensTest, ThePreloaderLoadsTheMenuAloneAndKeepsOrActivatesPreloadedScenes) {
    Write("scenes/FinalMainMenu.json", R"({"roots": [{"name": "Menu ground"}]})");
    auto* preloader = Create("Preloader")->AddComponent<FinalMainMenuPreloader>();
    EXPECT_EQ(FinalMainMenuPreloader::instance(), preloader);
    auto held = engine::SceneManager::LoadSceneAsync("Level 2", engine::LoadSceneMode::Additive);
    // Holds the finished load back from activation. The first OnScenePreloaded call, with the flag
    // false, has to keep the operation in preloadedScenes; the second, with the flag true, has to
    // let the scene come in.
    held->allowSceneActivation = false;
    preloader->OnScenePreloaded(held);
    EXPECT_TRUE(Log().Contains("loadSceneAfterPreloading is False"));
    EXPECT_EQ(preloader->preloadedScenes.size(), 1u);
    preloader->loadSceneAfterPreloading = true;
    preloader->OnScenePreloaded(held);
    Step(6);
    EXPECT_TRUE(Log().Contains("FinalMainMenu scene loaded"));
    EXPECT_TRUE(Loaded("Level 2"));

    preloader->LoadFinalMainMenuScene();
    EXPECT_TRUE(Log().Contains("please load FinalMainMenu scene"));
    Step(6);
    EXPECT_TRUE(Loaded("FinalMainMenu"));
    // A count of one shows that the menu replaced both the starting scene and the added Level 2.
    EXPECT_EQ(engine::SceneManager::SceneCount(), 1);
}

} // namespace
