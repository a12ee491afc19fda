/*
 * Takes the story loader through choosing, playing, continuing, retrying, leaving and completing
 * levels, and checks which scenes are loaded and what the menu, map and log show. A button name
 * sets the next level; PLAY, CONTINUE or RETRY starts its load beside the menu scene; the frames
 * that follow turn next into current and unload the level played before. Since a load takes
 * several frames, many tests look once straight after the call and again when the frames have run.
 * The completion tests go from a rating to the map's buttons and, with a record loaded, to the
 * backend's progress strings.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "LevelLoaderFixture.hpp"
#include "engine/ReferenceException.hpp"
#include "engine/Scene.hpp"
#include "engine/content/TypeBuilder.hpp"

namespace {

using namespace flowtest;
using engine::SceneManager;

// Looks the player up in Start, by tag and by name, as the level's pick-ups and platforms do.
class PlayerLookUp : public engine::Behaviour {
public:
    // Refs: a look-up that found the last level's player is empty once that level has gone.
    engine::Ref<engine::GameObject> byTag;
    // Kept apart from byTag because the two searches could find different players while two levels
    // are loaded.
    engine::Ref<engine::GameObject> byName;
    void Start() override {
        byTag = engine::GameObject::FindWithTag("Player");
        byName = engine::GameObject::Find("Player");
    }
};
// The registered name is the one the scene files below give as the component's "type"; the two
// have to match for the loader to build it.
const auto playerLookUp = engine::Register<PlayerLookUp>("FlowTestPlayerLookUp");

class LevelLoaderTest : public LevelLoaderFixture {
protected:
    // Runs frames until the load routines are through, noting each progress the overlay's slider showed.
    std::vector<float> ProgressShown(int frames = 10) {
        // The listener writes to this local by reference, so it has to be removed before the
        // function returns.
        std::vector<float> shown;
        auto id = overlay->progressSlider->onValueChanged.AddListener([&](float value) { shown.push_back(value); });
        Step(frames);
        overlay->progressSlider->onValueChanged.RemoveListener(id);
        return shown;
    }
    // Gives 0 for no level. The tests' levels are numbered from 1, so a missing level fails a
    // comparison instead of crashing the test.
    int Id(const std::shared_ptr<Level>& level) { return level ? level->GetID() : 0; }
};

TEST_F(LevelLoaderTest, ProgressOfTheAdditiveLoadIsDividedAndOfTheOthersMultiplied) {
    // For the same input, 0.45 / 0.9 = 0.5 and 0.45 * 0.9 = 0.405. With the division the bar is
    // full once the load reports 0.9.
    EXPECT_FLOAT_EQ(LevelLoader::AdditiveLoadProgress(0.45f), 0.5f);
    EXPECT_FLOAT_EQ(LevelLoader::SingleLoadProgress(0.45f), 0.405f);
    EXPECT_FLOAT_EQ(LevelLoader::AdditiveLoadProgress(0.9f), 1.0f);
}

TEST_F(LevelLoaderTest, AButtonNameChoosesTheLevelOfItsSecondWord) {
    BuildMenu(false);
    UseLevels({1, 2, 3, 4, 5, 6, 7});
    loader->UpdateSceneIndex("Level 7");
    EXPECT_EQ(Id(loader->GetNextLevel()), 7);
    EXPECT_TRUE(Log().Contains("<b><color=#006e6e>[LevelLoader]</color></b> Clicked on button [Level 7]"));
    EXPECT_TRUE(Log().Contains("<b><color=#006e6e>[LevelLoader]</color></b> Setting next level ID to 7"));
    // Words after the second are ignored, so the suffix does no harm.
    loader->UpdateSceneIndex("Level 2 (hard)");
    EXPECT_EQ(Id(loader->GetNextLevel()), 2);
    // An ID that isn't in the list clears the choice: the next level is null and not the level 2
    // chosen before.
    loader->UpdateSceneIndex("Level 12");
    EXPECT_EQ(loader->GetNextLevel(), nullptr);

    EXPECT_THROW(loader->UpdateSceneIndex("Level"), engine::ReferenceException);
    // The same call is made again because EXPECT_THROW checks the type but gives no access to the
    // message.
    try {
        loader->UpdateSceneIndex("Level");
    } catch (const engine::ReferenceException& e) {
        EXPECT_STREQ(e.what(),
                     "'levelName' has to follow the level name pattern: 'Level <ID>'. Make sure your "
                     "buttons are adjusted correctly.");
    }
    // Here the second word is "Level", which isn't a number. In the case below, two spaces in a
    // row make the second word empty, and the exception is the same.
    EXPECT_THROW(loader->UpdateSceneIndex("World Level 3"), std::invalid_argument);
    EXPECT_THROW(loader->UpdateSceneIndex("Level  3"), std::invalid_argument);
    // Through a binding the throw is a log line, not a crash.
    EXPECT_TRUE(loader->CallOperation("UpdateSceneIndex", engine::OperationArgument("World Level 3")));
    EXPECT_TRUE(Log().Contains("'Level' is not a level number"));
}

TEST_F(LevelLoaderTest, PlayLoadsTheChosenLevelBesideTheMenuAndStartsPlay) {
    BuildMenu();
    // Pausing first makes the later checks meaningful: the PLAY state and the time scale of 1 have
    // to be brought back by the load.
    game->PauseGame();
    loader->UpdateSceneIndex("Level 1");
    loader->BTN_ACTION_PLAY();
    // No frame has run yet, so hiding the menu and map and raising the overlay happen inside the
    // PLAY call itself.
    EXPECT_FALSE(menuUI->IsActiveSelf());
    EXPECT_FALSE(map->gameObject->IsActiveSelf());
    EXPECT_TRUE(loader->IsLoadingScreenActive());
    EXPECT_TRUE(loader->_startedLoadingScene);

    std::vector<float> shown = ProgressShown();
    // The load reports 0.3 and then 0.6 on its way, and the additive rule shows them as about
    // 0.333 and 0.667.
    EXPECT_THAT(shown, testing::Contains(testing::FloatNear(0.3f / 0.9f, 1e-5f)));
    EXPECT_THAT(shown, testing::Contains(testing::FloatNear(0.6f / 0.9f, 1e-5f)));

    EXPECT_TRUE(Loaded("Level 1"));
    EXPECT_TRUE(Loaded("Untitled")) << "the menu scene stays";
    EXPECT_EQ(Copies(1), 1);
    EXPECT_EQ(loader->GetCurrentSceneType(), Enumerators::SceneType::LEVEL);
    // The chosen level has moved from next to current. There is no old level, as nothing was
    // played before this one.
    EXPECT_EQ(loader->GetCurrentLevel(), levels->Levels[0]);
    EXPECT_EQ(loader->GetNextLevel(), nullptr);
    EXPECT_EQ(loader->GetOldLevel(), nullptr);
    EXPECT_FALSE(loader->_startedLoadingScene);
    EXPECT_FALSE(loader->IsLoadingScreenActive());
    EXPECT_FALSE(menuCamera->gameObject->IsActiveSelf());
    EXPECT_EQ(game->GetGameState(), Enumerators::GameState::PLAY);
    EXPECT_EQ(engine::Time::timeScale, 1.0f);
    EXPECT_TRUE(game->_HUD->IsActiveSelf());
    EXPECT_TRUE(game->_joyStick->IsActiveSelf());
    EXPECT_TRUE(Log().Contains("[LevelLoader]</color></b> [LevelLoader] Loading Level 1"));
    EXPECT_TRUE(Log().Contains("[LevelLoader]</color></b> [LevelLoader] Loaded Level 1"));
}

// The routine hides the HUD before the load can complete; the completion's ShowUI is the last word.
TEST_F(LevelLoaderTest, PlayStartsWithTheCanvasHudOn) {
    BuildMenu();
    loader->UpdateSceneIndex("Level 1");
    loader->BTN_ACTION_PLAY();
    EXPECT_FALSE(canvas->HUD->IsActiveSelf());
    // Starts false, so the test also fails if the level never loads. The loop ends with the first
    // frame that has the scene, and the HUD is read in that same frame, before later frames could
    // change it.
    bool hudUpOnLoad = false;
    for (int i = 0; i < 10 && !Loaded("Level 1"); ++i) {
        Step(1);
        if (Loaded("Level 1")) hudUpOnLoad = canvas->HUD->IsActiveSelf();
    }
    EXPECT_TRUE(hudUpOnLoad);
    Step(10);
    EXPECT_TRUE(canvas->HUD->IsActiveSelf());
    EXPECT_TRUE(canvas->menuHolders->IsActiveSelf());
}

TEST_F(LevelLoaderTest, PlayWithoutAKnownLevelKeepsTheMenu) {
    BuildMenu();
    // The empty string stands for pressing PLAY with no choice made, and "Level 6" for a choice
    // the list doesn't have, since its sixth entry has ID 9.
    for (const char* choice : {"", "Level 6"}) {
        SCOPED_TRACE(choice);
        if (*choice) loader->UpdateSceneIndex(choice);
        loader->BTN_ACTION_PLAY();
        EXPECT_TRUE(menuUI->IsActiveSelf());
        EXPECT_TRUE(map->gameObject->IsActiveSelf());
        EXPECT_FALSE(loader->IsLoadingScreenActive());
        EXPECT_TRUE(Log().Contains("No level chosen to play"));
        Step(6);
        // One scene means that the menu is still alone and no load was started in the background.
        EXPECT_EQ(SceneManager::SceneCount(), 1);
    }
    // Started by name, the load finds nothing to load either.
    loader->LoadNextLevel();
    EXPECT_TRUE(Log().Contains("[LevelLoader] No next level to load"));
    EXPECT_FALSE(loader->_startedLoadingScene);
}

// `from` and `loads` are level IDs, while the step between them is one position in the list.
// `renumbered` says which set of IDs the list carries when the level is played.
struct ContinueCase {
    bool renumbered;
    int from;
    int loads;
};

class ContinueTest : public LevelLoaderTest, public testing::WithParamInterface<ContinueCase> {};

TEST_P(ContinueTest, LoadsTheNextLevelOfTheListAndUnloadsThePlayedOne) {
    const ContinueCase& c = GetParam();
    BuildMenu();
    // Has to happen before Play, because the scene to load is named after the level's ID.
    if (c.renumbered) Renumber();
    Play(c.from);
    ASSERT_EQ(Id(loader->GetCurrentLevel()), c.from);
    loader->BTN_ACTION_CONTINUE();
    EXPECT_FALSE(menuUI->IsActiveSelf());
    FinishLoads();
    EXPECT_EQ(Id(loader->GetCurrentLevel()), c.loads);
    EXPECT_EQ(Id(loader->GetOldLevel()), c.from);
    EXPECT_TRUE(Loaded("Level " + std::to_string(c.loads)));
    EXPECT_FALSE(Loaded("Level " + std::to_string(c.from)));
    EXPECT_EQ(loader->GetCurrentSceneType(), Enumerators::SceneType::LEVEL);
}

// From 5, the next position holds 9 in the list as it comes and 6 once renumbered, so adding 1 to
// the ID would fail the first case. The cases 1 to 2 and 6 to 7 cover the start and the end of the
// list.
INSTANTIATE_TEST_SUITE_P(LevelLoaderTest, ContinueTest,
                         testing::Values(ContinueCase{false, 5, 9}, ContinueCase{true, 5, 6}, ContinueCase{false, 1, 2},
                                         ContinueCase{true, 6, 7}));

TEST_F(LevelLoaderTest, ContinueOnTheLastLevelReturnsToTheMenu) {
    BuildMenu();
    Play(13);
    loader->BTN_ACTION_CONTINUE();
    // The menu is back within the call, while the level's scene needs the frames below to go.
    EXPECT_EQ(loader->GetCurrentSceneType(), Enumerators::SceneType::MENU);
    EXPECT_TRUE(menuUI->IsActiveSelf());
    EXPECT_TRUE(menuCamera->gameObject->IsActiveSelf());
    EXPECT_TRUE(map->gameObject->IsActiveSelf());
    FinishLoads();
    EXPECT_FALSE(Loaded("Level 13"));
    EXPECT_TRUE(Log().Contains("[LevelLoader] Unloading Level 13"));
    EXPECT_EQ(Id(loader->GetCurrentLevel()), 13) << "the current level stays for a later CONTINUE";
}

TEST_F(LevelLoaderTest, ContinueAndRetryWithoutACurrentLevelDoNothing) {
    BuildMenu();
    loader->BTN_ACTION_CONTINUE();
    loader->BTN_ACTION_RETRY();
    EXPECT_TRUE(Log().Contains("No current level to continue from"));
    EXPECT_TRUE(Log().Contains("No current level to retry"));
    EXPECT_TRUE(menuUI->IsActiveSelf());
    // A finished retry clears this flag, as the next test shows. With nothing to retry no load
    // would follow to clear it, so it must not be set.
    EXPECT_FALSE(loader->retryAction);
    Step(6);
    EXPECT_EQ(SceneManager::SceneCount(), 1);
}

TEST_F(LevelLoaderTest, RetryReplacesTheLevelWithAFreshCopy) {
    BuildMenu();
    Play(1);
    // This pointer is read again after the unload, so the test counts on the Scene object
    // outliving its contents.
    engine::Scene* played = SceneManager::GetSceneByName("Level 1");
    std::shared_ptr<Level> record = loader->GetCurrentLevel();
    loader->BTN_ACTION_RETRY();
    EXPECT_TRUE(loader->retryAction);
    // A retry makes the same record both the old and the next level.
    EXPECT_EQ(loader->GetOldLevel(), record);
    EXPECT_EQ(loader->GetNextLevel(), record);
    int most = 0;
    for (int i = 0; i < 10; ++i) {
        Step(1);
        most = std::max(most, Copies(1));
    }
    // The fresh copy arrives before the old one leaves, and at no frame's end are there more than
    // two.
    EXPECT_EQ(most, 2);
    EXPECT_EQ(Copies(1), 1);
    engine::Scene* kept = SceneManager::GetSceneByName("Level 1");
    ASSERT_NE(kept, nullptr);
    // Both copies go by the name "Level 1", so comparing scene pointers is the way to tell which
    // of them was kept.
    EXPECT_NE(kept, played) << "the older copy is the one unloaded";
    EXPECT_FALSE(played->isLoaded);
    EXPECT_EQ(loader->GetCurrentLevel(), record);
    EXPECT_FALSE(loader->retryAction);
    EXPECT_EQ(Log().Count("[LevelLoader] Unloading Level 1"), 1);
}

// CONTINUE and RETRY load the next level while the one played is still there; what the new level
// looks up as it starts is its own player, the old one having gone quiet until its unload.
class NextLevelPlayerTest : public LevelLoaderTest, public testing::WithParamInterface<bool> {};

TEST_P(NextLevelPlayerTest, LooksUpFindTheNewLevelsPlayer) {
    const bool retry = GetParam();
    // Both files need a player: RETRY loads level 1 again and CONTINUE loads level 2. They are
    // written before the menu is built and replace the plain scenes from SetUp.
    for (int id : {1, 2}) {
        Write(
            "scenes/Level " + std::to_string(id) + ".json",
            R"({"roots": [{"name": "Level )" + std::to_string(id) +
                R"( ground"}, {"name": "Player", "tag": "Player", "components": [{"type": "FlowTestPlayerLookUp"}]}]})");
    }
    BuildMenu();
    Play(1);
    engine::Scene* played = SceneManager::GetSceneByName("Level 1");
    ASSERT_NE(played, nullptr);
    // Held in a Ref so that its turning empty, checked further down, shows that the unload
    // destroyed the old player.
    engine::Ref<engine::GameObject> oldPlayer = engine::GameObject::FindWithTag("Player");
    ASSERT_TRUE(oldPlayer);
    ASSERT_EQ(oldPlayer->GetScene(), played);

    engine::Scene* next = nullptr;
    // Added after level 1 has loaded, so `next` is set by the load that follows and not by the
    // first one. A name search couldn't pick out the new scene on RETRY, where both share a name.
    const int listener =
        SceneManager::sceneLoaded.Add([&](engine::Scene* scene, engine::LoadSceneMode) { next = scene; });
    if (retry) {
        loader->BTN_ACTION_RETRY();
    } else {
        loader->BTN_ACTION_CONTINUE();
    }
    bool bothLoaded = false;
    for (int i = 0; i < 10; ++i) {
        Step(1);
        // In these frames both levels are present and a search could find either player, so the
        // old one has to be inactive throughout. bothLoaded records that this was really tested at
        // least once.
        if (next && played->isLoaded) {
            bothLoaded = true;
            EXPECT_FALSE(oldPlayer->IsActiveInHierarchy()) << "frame " << i;
        }
    }
    // The listener refers to a local variable, so it is removed before the assertions below, which
    // can leave the test early.
    SceneManager::sceneLoaded.Remove(listener);
    ASSERT_NE(next, nullptr);
    EXPECT_TRUE(bothLoaded) << "the played level is unloaded after the next one has loaded";
    EXPECT_FALSE(played->isLoaded);
    EXPECT_FALSE(oldPlayer);

    PlayerLookUp* lookUp = nullptr;
    // Searching the roots is enough, because the scene files above place the player at the top
    // level.
    for (engine::GameObject* root : next->GetRootGameObjects())
        if (auto* found = root->GetComponent<PlayerLookUp>()) lookUp = found;
    ASSERT_NE(lookUp, nullptr);
    // Had a look-up found the old player, its Ref would be empty by now.
    ASSERT_TRUE(lookUp->byTag);
    ASSERT_TRUE(lookUp->byName);
    EXPECT_EQ(lookUp->byTag->GetScene(), next);
    EXPECT_EQ(lookUp->byName->GetScene(), next);
    EXPECT_TRUE(lookUp->gameObject->IsActiveInHierarchy());
}

INSTANTIATE_TEST_SUITE_P(LevelLoaderTest, NextLevelPlayerTest, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Retry" : "Continue"; });

TEST_F(LevelLoaderTest, MenuHidesTheHudShowsTheMenuAndUnloadsTheLevelWhenAsked) {
    BuildMenu();
    Play(1);
    // With false the level stays loaded behind the menu, as the check three frames later confirms;
    // with true it is unloaded as well.
    loader->LoadMainMenu(false);
    EXPECT_FALSE(canvas->HUD->IsActiveSelf());
    EXPECT_EQ(loader->GetCurrentSceneType(), Enumerators::SceneType::MENU);
    EXPECT_TRUE(menuUI->IsActiveSelf());
    EXPECT_TRUE(menuCamera->gameObject->IsActiveSelf());
    EXPECT_TRUE(map->gameObject->IsActiveSelf());
    Step(3);
    EXPECT_TRUE(Loaded("Level 1"));

    loader->LoadMainMenu(true);
    Step(3);
    EXPECT_FALSE(Loaded("Level 1"));
    EXPECT_FALSE(loader->IsLoadingScreenActive());

    // A later CONTINUE still counts from the level played.
    loader->BTN_ACTION_CONTINUE();
    FinishLoads();
    EXPECT_EQ(Id(loader->GetCurrentLevel()), 2);
    EXPECT_TRUE(Loaded("Level 2"));
}

TEST_F(LevelLoaderTest, ALevelSceneThatDoesNotLoadBringsTheMenuBack) {
    // Replaces the good file with JSON that breaks off in the middle. Level 8 has no file at all,
    // so the loop covers a missing scene and an unreadable one.
    Write("scenes/Level 5.json", R"({"roots": [{"name": )");
    BuildMenu();
    UseLevels({1, 5, 8});
    // The same loader goes through both failures in turn, so the first must leave it able to take
    // another choice.
    for (int id : {8, 5}) {
        SCOPED_TRACE(id);
        loader->UpdateSceneIndex("Level " + std::to_string(id));
        loader->BTN_ACTION_PLAY();
        FinishLoads();
        EXPECT_FALSE(loader->IsLoadingScreenActive());
        EXPECT_FALSE(loader->_startedLoadingScene);
        EXPECT_TRUE(menuUI->IsActiveSelf());
        EXPECT_TRUE(map->gameObject->IsActiveSelf());
        EXPECT_EQ(loader->GetCurrentSceneType(), Enumerators::SceneType::MENU);
        EXPECT_EQ(loader->GetCurrentLevel(), nullptr);
        EXPECT_TRUE(Log().Contains("[LevelLoader] Could not load Level " + std::to_string(id) + "; back to the menu"));
    }
    EXPECT_EQ(SceneManager::SceneCount(), 1);
}

TEST_F(LevelLoaderTest, CompletingALevelRatesItAndOpensTheNext) {
    BuildMenu();
    loader->CompleteLevel(5, Rating::Three);
    EXPECT_EQ(levels->Levels[4]->GetRating(), Rating::Three);
    // Level 5 is at index 4. The entry opened is the one at index 5, whichever ID it has, and the
    // pop-up text uses that ID, 9.
    EXPECT_TRUE(levels->Levels[5]->GetUnlocked()) << "level 9, the next in the list";
    EXPECT_EQ(Button(4).sprite, "Sprites/Completed");
    EXPECT_TRUE(Stars(4).star3->IsActiveSelf());
    EXPECT_EQ(Button(5).sprite, "Sprites/Unlocked");
    EXPECT_EQ(map->levelUnlockText->GetComponent<engine::Text>()->text, "Level 9 Unlocked!");

    // Cleared so that the two absence checks below see just the completion of level 13, which has
    // no level after it to unlock.
    Log().Clear();
    loader->CompleteLevel(13, Rating::Two);
    EXPECT_EQ(levels->Levels[6]->GetRating(), Rating::Two);
    EXPECT_FALSE(Log().Contains("Unlocking level"));
    EXPECT_FALSE(Log().Contains("unlock of level"));

    // 6 is looked up as an ID, and this list goes from 5 to 9. Taken as the sixth position, it
    // would have opened level 13 after it, which the last check rules out.
    loader->CompleteLevel(6, Rating::Three);
    EXPECT_TRUE(Log().Contains("[LevelLoader] No level 6 to complete"));
    EXPECT_FALSE(levels->Levels[6]->GetUnlocked());
}

TEST_F(LevelLoaderTest, CompletionUploadsTheRatingAndTheUnlockAtTheLevelsPositions) {
    RecordLoaded(Progress("1"), Progress(""));
    // The record is in place before the menu is built, and the second frame gives its arrival time
    // to renumber the list, which the assertion below makes sure of.
    BuildMenu(true, 2);
    ASSERT_EQ(levels->Levels[5]->GetID(), 6) << "the record renumbered the demo list";
    loader->CompleteLevel(6, Rating::Three);
    Step(3);
    // Level 6 writes its rating as the sixth character, 3 for three stars. Level 7's unlock is the
    // seventh character of the other string, and the 1 for level 1 from the record is kept.
    EXPECT_EQ(backend.UserData().at("LEVEL_PROGRESS_COMPLETE"), Progress("000003"));
    EXPECT_EQ(backend.UserData().at("LEVEL_PROGRESS_UNLOCK"), Progress("1000001"));

    // The last level has no next one: only its completion goes up.
    loader->CompleteLevel(7, Rating::Two);
    Step(3);
    EXPECT_EQ(backend.UserData().at("LEVEL_PROGRESS_COMPLETE"), Progress("0000032"));
    EXPECT_EQ(backend.UserData().at("LEVEL_PROGRESS_UNLOCK"), Progress("1000001"));
    // Two uploads for level 6, its completion and the unlock of level 7, and one for level 7's
    // completion.
    EXPECT_EQ(backend.CountCalls("UpdateUserData"), 3);
}

TEST_F(LevelLoaderTest, RefreshPaintsUnlockedLevelsAsOpenOrCompleted) {
    BuildMenu();
    Renumber();
    levels->Levels[0]->SetRating(Rating::Two);
    levels->Levels[1]->SetUnlocked(true);
    levels->Levels[2]->SetRating(Rating::Three); // rated but locked: not painted
    // The levels were changed directly, without going through the loader, so the map shows nothing
    // of it until it is asked to refresh.
    loader->RefreshLevelMap();
    EXPECT_EQ(Button(0).sprite, "Sprites/Completed");
    EXPECT_TRUE(Stars(0).star2->IsActiveSelf());
    EXPECT_FALSE(Stars(0).star3->IsActiveSelf());
    EXPECT_FALSE(Stars(0).newUnlockParticle->IsActiveSelf());
    // Unlocked without a rating paints as open and lights the particle. Level 1, which has a
    // rating, paints as completed and keeps its particle off.
    EXPECT_EQ(Button(1).sprite, "Sprites/Unlocked");
    EXPECT_TRUE(Stars(1).newUnlockParticle->IsActiveSelf());
    EXPECT_EQ(Button(2).sprite, "Sprites/Locked");
    EXPECT_EQ(map->levelUnlockText->GetComponent<engine::Text>()->text, "Level 2 Unlocked!");
}

TEST_F(LevelLoaderTest, ASpecificSceneLoadsAloneBehindTheOverlay) {
    // The menu scene carries its own loader with a level button bound to it, as the game's does.
    Write("scenes/FinalMainMenu.json", R"({"roots": [{"name": "Menu news"},
        {"id": "copy", "name": "LevelLoader", "tag": "LevelLoader", "components": [{"type": "LevelLoader"}],
         "children": [{"name": "Level 1 button", "components": [{"type": "Button", "fields": {"onClick": [
           {"target": "copy", "operation": "UpdateSceneIndex", "text": "Level 1"}]}}]}]}]})");
    BuildMenu();
    Play(1);
    // Level 1 is already loaded beside the menu. This load replaces all scenes, so a single copy
    // is left and the menu scene is gone.
    loader->LoadSpecificScene("Level 1");
    EXPECT_TRUE(loader->IsLoadingScreenActive());
    std::vector<float> shown = ProgressShown();
    // The same 0.3 and 0.6 as in the additive load, but multiplied: 0.3 * 0.9 = 0.27 and 0.6 * 0.9
    // = 0.54.
    EXPECT_THAT(shown, testing::Contains(testing::FloatNear(0.27f, 1e-5f)));
    EXPECT_THAT(shown, testing::Contains(testing::FloatNear(0.54f, 1e-5f)));
    EXPECT_FALSE(loader->IsLoadingScreenActive());
    EXPECT_EQ(LevelLoader::LoadedScenes(), (std::vector<std::string>{"Level 1"}));
    EXPECT_EQ(Copies(1), 1);
    EXPECT_EQ(loader->GetCurrentSceneType(), Enumerators::SceneType::LEVEL);
    EXPECT_TRUE(map) << "the loader's object survives the single-mode load";

    // The level is now the only scene, which cannot be unloaded: the menu scene comes back first.
    loader->LoadMainMenu(true);
    Step(3);
    // The menu that returns comes from the file written above; the "Untitled" scene built in code
    // went with the single-mode load.
    EXPECT_EQ(LevelLoader::LoadedScenes(), (std::vector<std::string>{"FinalMainMenu"}));
    EXPECT_EQ(Copies(1), 0);
    EXPECT_EQ(LevelLoader::Instance(), loader.Get()) << "the menu scene's copy destroyed itself";
    // The button was a child of the copy and is destroyed with it, and its binding to the copy
    // leaves no skipped call in the log.
    EXPECT_EQ(engine::GameObject::Find("Level 1 button"), nullptr);
    EXPECT_FALSE(Log().Contains("call to \"UpdateSceneIndex\" skipped"));
}

TEST_F(LevelLoaderTest, SceneNamesCountLoadsStillUnderWay) {
    BuildMenu();
    Play(1);
    loader->BTN_ACTION_CONTINUE();
    // No frame has run since CONTINUE: the first list holds scenes that have finished loading, and
    // the second adds the pending "Level 2" at its end.
    EXPECT_EQ(LevelLoader::LoadedScenes(), (std::vector<std::string>{"Untitled", "Level 1"}));
    EXPECT_EQ(LevelLoader::ActiveSceneNames(), (std::vector<std::string>{"Untitled", "Level 1", "Level 2"}));
    FinishLoads();
    EXPECT_EQ(LevelLoader::ActiveSceneNames(), (std::vector<std::string>{"Untitled", "Level 2"}));
}

TEST_F(LevelLoaderTest, TheFirstLoaderWinsUnlocksLevelOneAndSurvivesSceneLoads) {
    auto* data = Create("Levels")->AddComponent<LevelSaveData>();
    data->Levels = {std::make_shared<Level>(1, ""), std::make_shared<Level>(2, "")};
    auto* first = Create("Loader")->AddComponent<LevelLoader>();
    // A second loader in the same frame. The one created first becomes the instance, and the
    // copy's object is gone after one Step.
    Create("Loader copy")->AddComponent<LevelLoader>();
    Step(1);
    EXPECT_EQ(LevelLoader::Instance(), first);
    EXPECT_EQ(engine::GameObject::Find("Loader copy"), nullptr);
    EXPECT_TRUE(data->Levels[0]->GetUnlocked());
    EXPECT_FALSE(data->Levels[1]->GetUnlocked());
    // Living in the persistent scene is what keeps the loader's object alive when a single-mode
    // load replaces the others.
    EXPECT_EQ(first->gameObject->GetScene(), World().GetPersistentScene());
    EXPECT_FALSE(first->IsLoadingScreenActive()) << "no overlay is no error";
}

} // namespace
