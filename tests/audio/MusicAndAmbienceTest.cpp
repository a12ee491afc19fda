// Music and ambience following the level loader's loading screen, frame by
// frame on the recording back end: the selector and ambience loop once per
// loading screen, the level's intensity before its music, the neutral
// variation by level, one running music across controllers, beat zones, the
// match music and the ambience switch.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "MixAndMusicFixture.hpp"
#include "audio/AMBAudio.hpp"
#include "audio/LevelBeatAudio.hpp"
#include "audio/MultiplayerMusicAudio.hpp"
#include "audio/MusicAudio.hpp"
#include "audio/UIAudioPetsScene.hpp"
#include "engine/GameObject.hpp"
#include "engine/Ref.hpp"
#include "engine/physics2d/BoxCollider2D.hpp"
#include "levels/flow/Level.hpp"
#include "levels/flow/LevelLoader.hpp"
#include "levels/flow/LoadingScreen.hpp"

namespace {

using engine::Ref;
using namespace Tallowick::Wrenfall;
using SceneType = Enumerators::SceneType;

// The loader with the scene type and level a finished load would leave.
class LoadedLevelLoader : public LevelLoader {
public:
    using LevelLoader::SetCurrentLevel;
    using LevelLoader::SetCurrentSceneType;
};

// Gives every test a loader with a hidden loading screen. Music and ambience are not created here:
// each test adds the ones it needs, because when they appear relative to the loader and the
// overlay is part of what is checked.
class MusicAndAmbienceTest : public support::MixAndMusicFixture {
protected:
    void SetUp() override {
        MixAndMusicFixture::SetUp();
        engine::GameObject* object = Create("LevelLoader");
        loader = object->AddComponent<LoadedLevelLoader>();
        overlay = Create("Loading Screen");
        overlay->SetActive(false);
        loader->loadingScreen = overlay->AddComponent<LoadingScreen>();
    }
    MusicAudio* Music() { return Create("Music")->AddComponent<MusicAudio>(); }
    // Shows the overlay for `frames` frames, then the loaded scene of `type`.
    void LoadScene(SceneType type, int frames) {
        overlay->SetActive(true);
        Step(frames);
        // The type is set while the overlay still shows, so the first frame without it already
        // finds the new scene. No frame runs after hiding it: the caller's next Step is that first
        // frame.
        loader->SetCurrentSceneType(type);
        overlay->SetActive(false);
    }

    // One test destroys the loader's object and must not go through this reference afterwards.
    Ref<LoadedLevelLoader> loader;
    Ref<engine::GameObject> overlay;
};

// Follows the selector through one session: 1 in the menu, 0 behind the loading screen, 2 in a
// level, 3 with the pets and 1 back in the menu. The value 4 is put in by hand twice, to show that
// the controller writes the selector on a change and not every frame.
TEST_F(MusicAndAmbienceTest, ALoadingScreenOfSeveralFramesSelectsNothingOnceThenTheScenesMusicOnce) {
    Music();
    Step();
    EXPECT_EQ(Calls("Start event:/Music"), std::vector<std::string>{"Start event:/Music/MusicController"});
    EXPECT_FLOAT_EQ(Global("MusicSelector"), 1.0f);

    overlay->SetActive(true);
    Step();
    EXPECT_FLOAT_EQ(Global("MusicSelector"), 0.0f);
    // Anything else that moves the selector meanwhile is not overwritten every frame.
    Audio().SetParameterByName("MusicSelector", 4.0f, true);
    Step(3);
    EXPECT_FLOAT_EQ(Global("MusicSelector"), 4.0f);

    // The last level left the intensity high: the next one starts at 0, before its music.
    Audio().SetParameterByName("MusicIntensity", 0.7f);
    loader->SetCurrentSceneType(SceneType::LEVEL);
    overlay->SetActive(false);
    // The log is not cleared again in this test, so the count at its end covers the level, pets
    // and menu scenes together.
    Recorder().Clear();
    Step();
    EXPECT_EQ(Calls("Global"),
              (std::vector<std::string>{"Global MusicIntensity=0 seek", "Global MusicSelector=2 at once"}));
    Audio().SetParameterByName("MusicSelector", 4.0f, true);
    Step(2);
    EXPECT_FLOAT_EQ(Global("MusicSelector"), 4.0f) << "set once, on the first frame after the loading screen";

    const struct {
        SceneType type;
        float selector;
    } scenes[] = {{SceneType::PET, 3.0f}, {SceneType::MENU, 1.0f}};
    for (const auto& scene : scenes) {
        LoadScene(scene.type, 2);
        Step();
        EXPECT_FLOAT_EQ(Global("MusicSelector"), scene.selector);
    }
    EXPECT_EQ(Calls("Start event:/Music").size(), 0u) << "the one music event goes on";
}

// The rows sit on the edges of the ranges: 4 gives variation 1, 5 and 9 give 2, 10 and 14 give 3,
// and 15 sets nothing. The negative id -2 falls in with the low levels and gives 1.
TEST_F(MusicAndAmbienceTest, TheNeutralVariationFollowsTheCurrentLevelNotTheArgument) {
    MusicAudio* music = Music();
    Step();
    const struct {
        int id;
        std::vector<std::string> set;
    } levels[] = {{4, {"Global NeutralVariation=1 at once"}},  {5, {"Global NeutralVariation=2 at once"}},
                  {9, {"Global NeutralVariation=2 at once"}},  {10, {"Global NeutralVariation=3 at once"}},
                  {14, {"Global NeutralVariation=3 at once"}}, {15, {}},
                  {-2, {"Global NeutralVariation=1 at once"}}};
    for (const auto& level : levels) {
        SCOPED_TRACE(level.id);
        // Starts from another value so that every set shows in the log.
        Audio().SetParameterByName("NeutralVariation", level.id == 15 ? 2.0f : (level.id >= 10 ? 1.0f : 3.0f), true);
        loader->SetCurrentLevel(std::make_shared<Level>(level.id, ""));
        // Cleared after the starting value is set, since that call would show up among the Global
        // lines too.
        Recorder().Clear();
        // The argument is 12 for every row. Were it used, each row would give variation 3, as 12
        // lies between 10 and 14.
        music->NextLevelCheck(12);
        EXPECT_EQ(Calls("Global"), level.set);
    }
}

// The running music belongs to the process, not to one controller: it outlives the first
// controller's object, and the second takes up the same instance.
TEST_F(MusicAndAmbienceTest, ASecondControllerMakesNoMusicOfItsOwnAndThePetsSceneStopsTheRunningOne) {
    Ref<MusicAudio> first = Music();
    Step();
    // Kept as a plain number because the controller holding the instance is destroyed on the next
    // line.
    const std::uint32_t running = first->_musicController.Id();
    engine::Object::Destroy(first->gameObject);
    Step();
    // The menu loaded again brings another controller, which the pets scene finds.
    MusicAudio* second = Music();
    Create("Pets")->AddComponent<UIAudioPetsScene>();
    Step();
    // Nothing has cleared the log so far, so this is the only music start since the test began,
    // with two controllers created.
    EXPECT_EQ(Calls("Start event:/Music").size(), 1u);
    EXPECT_EQ(second->_musicController.Id(), running);

    // Cleared before the stop, so the loop below can only meet starts made by the second
    // controller's ChangeMusic.
    Recorder().Clear();
    ASSERT_TRUE(engine::Object::FindObjectOfType<UIAudioPetsScene>()->CallOperation("ChangeMusic"));
    EXPECT_EQ(Calls("Stop"), std::vector<std::string>{"Stop event:/Music/MusicController immediate"});
    EXPECT_FALSE(MusicAudio::MusicControllerState());

    second->ChangeMusic(1);
    Step();
    int playing = 0;
    for (const platform::AudioCall& call : Recorder().Calls())
        if (call.kind == platform::AudioCallKind::EventStart) {
            EXPECT_EQ(call.instance, running) << "the stopped music starts again, not a copy";
            ++playing;
        }
    // The loop proves that each start reuses the old instance; this count proves that there was
    // one at all, and no more than one.
    EXPECT_EQ(playing, 1);
    EXPECT_EQ(second->_musicController.GetPlaybackState(), platform::PlaybackState::PLAYING);
}

TEST_F(MusicAndAmbienceTest, WithoutALoaderTheMusicWarnsAndTheAmbienceStaysArmed) {
    engine::Object::Destroy(loader->gameObject);
    // This frame lets the loader's removal finish before the music and ambience exist, so neither
    // of them can find it.
    Step();
    Music();
    AMBAudio* ambience = Create("Ambience")->AddComponent<AMBAudio>();
    Step(3);
    EXPECT_TRUE(Log().Contains("Cannot find LevelLoader"));
    // Still set after three frames. The menu's music and loop start regardless, as the two checks
    // below show: they do not depend on the loader.
    EXPECT_TRUE(ambience->_playOnce);
    EXPECT_EQ(Calls("Start event:/AMB"), std::vector<std::string>{"Start event:/AMB/AMB_Main_Menu"});
    EXPECT_FLOAT_EQ(Global("MusicSelector"), 1.0f);
}

// The loading screens last 4 frames and 1 frame, and several frames follow each, yet each gives
// exactly one start. The menu loop comes from the emitter's creation, before any loading screen.
TEST_F(MusicAndAmbienceTest, TheAmbienceStartsTheNewScenesLoopOnceAfterEachLoadingScreen) {
    Create("Ambience")->AddComponent<AMBAudio>();
    Step();
    LoadScene(SceneType::LEVEL, 4);
    Step(3);
    LoadScene(SceneType::PET, 1);
    Step(2);
    EXPECT_EQ(Calls("Start event:/AMB"),
              (std::vector<std::string>{"Start event:/AMB/AMB_Main_Menu", "Start event:/AMB/AMB_Japanese_Garden_Main",
                                        "Start event:/AMB/AMB_Pets_Scene"}));
    EXPECT_TRUE(Calls("Stop").empty()) << "the previous scene's loop is left to its stop";
}

TEST_F(MusicAndAmbienceTest, TheAmbienceSwitchPausesTheBusInAGameAndRestartsTheGardenInTheMenus) {
    AMBAudio* ambience = Create("Ambience")->AddComponent<AMBAudio>();
    Step();
    ambience->PlayAMBLevelGarden();
    const std::uint32_t garden = ambience->_AMBLevelGardenInstance.Id();
    // The flag picks what the switch does. In a game it pauses and resumes the whole ambience bus,
    // so the garden instance keeps its id; outside one it fades and releases the garden, then
    // starts a new instance.
    ambience->_inGame = true;
    ambience->AMBSliderOff();
    EXPECT_TRUE(ambience->_AMBBus.GetPaused());
    ambience->AMBSliderOn();
    EXPECT_FALSE(ambience->_AMBBus.GetPaused());
    EXPECT_TRUE(ambience->_inGame);
    EXPECT_EQ(ambience->_AMBLevelGardenInstance.Id(), garden) << "resumed where it was";

    ambience->_inGame = false;
    Recorder().Clear();
    // Off gives the stop and the release, on gives the start. The new id at the end confirms that
    // this is not the old loop resumed.
    ambience->AMBSliderOff();
    ambience->AMBSliderOn();
    EXPECT_EQ(Calls(), (std::vector<std::string>{"Stop event:/AMB/AMB_Japanese_Garden_Main fade",
                                                 "Release event:/AMB/AMB_Japanese_Garden_Main",
                                                 "Start event:/AMB/AMB_Japanese_Garden_Main"}));
    EXPECT_NE(ambience->_AMBLevelGardenInstance.Id(), garden);
}

TEST_F(MusicAndAmbienceTest, ABeatZoneAnswersOnlyThePlayerAndKnownSwitches) {
    engine::GameObject* zone = Create("Beat Zone");
    zone->SetActive(false);
    LevelBeatAudio* beat = zone->AddComponent<LevelBeatAudio>();
    // Set while the zone is inactive, because enabling reads it: 3 gives the intensity 0.7 checked
    // below.
    beat->EndScreenAudio = 3;
    zone->SetActive(true);
    EXPECT_FLOAT_EQ(Global("MusicIntensity"), 0.7f) << "enabling applies its end-screen switch";

    engine::GameObject* player = Create("Player2D");
    player->tag = "Player";
    engine::GameObject* crate = Create("Crate");
    auto* playerCollider = player->AddComponent<engine::BoxCollider2D>();
    auto* crateCollider = crate->AddComponent<engine::BoxCollider2D>();
    // Entering raises the intensity to 0.3 and leaving, at the end of the test, brings it to 0.
    // The crate, which lacks the player's tag, does neither.
    beat->OnTriggerEnter2D(*playerCollider);
    EXPECT_FLOAT_EQ(Global("MusicIntensity"), 0.3f);
    Recorder().Clear();
    beat->OnTriggerEnter2D(*crateCollider);
    beat->OnTriggerExit2D(*crateCollider);
    // 4 and -1 lie just outside the known switches, so like the crate they must leave the log
    // empty.
    beat->ChangeLevelMusic(4);
    beat->ChangeLevelMusic(-1);
    beat->LevelMusicControllerPlayer(true);
    EXPECT_TRUE(Calls().empty());
    beat->OnTriggerExit2D(*playerCollider);
    EXPECT_FLOAT_EQ(Global("MusicIntensity"), 0.0f);
}

TEST_F(MusicAndAmbienceTest, TheMatchMusicFollowsTheResultPanelsAndGoesBackToNothing) {
    engine::GameObject* hud = Create("Match");
    // Inactive until the panels are assigned, so that enabling already finds all three.
    hud->SetActive(false);
    auto* match = hud->AddComponent<MultiplayerMusicAudio>();
    // Goes through the addresses of the fields, so that the loop fills the component's own
    // references and not copies of them.
    for (auto* panel : {&match->winPanel, &match->losePanel, &match->drawPanel}) {
        *panel = Create("Result");
        (*panel)->SetActive(false);
    }
    // Any value but 0 would do: it makes the reset to 0 on enabling visible. The match music, 4,
    // follows only on the first frame.
    Audio().SetParameterByName("MusicSelector", 2.0f, true);
    hud->SetActive(true);
    EXPECT_FLOAT_EQ(Global("MusicSelector"), 0.0f);
    Step();
    EXPECT_FLOAT_EQ(Global("MusicSelector"), 4.0f);

    match->losePanel->SetActive(true);
    Step();
    EXPECT_FLOAT_EQ(Global("MusicIntensity"), 0.3f);
    // The lose panel is still shown here, so both are up at once: 0.6 belongs to the win panel,
    // and 0.3 would mean the lose panel was looked at first.
    match->winPanel->SetActive(true);
    Step();
    EXPECT_FLOAT_EQ(Global("MusicIntensity"), 0.6f) << "the win panel is looked at first";

    // Disabling puts both the selector and the intensity back to 0, although two result panels are
    // still shown.
    hud->SetActive(false);
    EXPECT_FLOAT_EQ(Global("MusicSelector"), 0.0f);
    EXPECT_FLOAT_EQ(Global("MusicIntensity"), 0.0f);
}

} // namespace
