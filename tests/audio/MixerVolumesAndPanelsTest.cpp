// The mixer of a scene on the recording back end: the three volume levels and
// their mutes, the per-frame pass, the stored sliders taken on creation, the
// pause and stop sets, the quit button's order, and the panels' UI emitter
// mute, match-complete intensity and level-map glow.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "MixAndMusicFixture.hpp"
#include "audio/UIAudioManager.hpp"
#include "audio/UIAudioMapParticles.hpp"
#include "audio/UIAudioPanels.hpp"
#include "core/player/PlayerController.hpp"
#include "engine/GameObject.hpp"
#include "engine/Ref.hpp"
#include "engine/physics2d/Rigidbody2D.hpp"
#include "engine/prefs/PlayerPrefs.hpp"

namespace {

using engine::PlayerPrefs;
using engine::Ref;
using namespace Tallowick::Wrenfall;

// Adds a way to make mixers and short readers for bus state. Manager() may be called several times
// in one test: each call adds another mixer, while volumes and mutes on the buses live in the
// shared audio system and carry over from one mixer to the next.
class MixerVolumesAndPanelsTest : public support::MixAndMusicFixture {
protected:
    UIAudioManager* Manager() { return Create("UI Audio")->AddComponent<UIAudioManager>(); }
    static bool Muted(const char* bus) { return Audio().GetBus(bus).GetMute(); }
    static float Volume(const char* bus) { return Audio().GetBus(bus).GetVolume(); }
};

TEST_F(MixerVolumesAndPanelsTest, ASliderAtExactlyZeroMutesItsBusAndTheFramePassWritesTheVolumes) {
    struct Slider {
        float value;
        float volume;
        bool muted;
    };
    // The slider value divided by 100 is the volume. 0.001 becomes 0.00001 and stays audible,
    // since only exactly 0 mutes, and 150 becomes 1.5, so these setters do not clamp.
    const Slider cases[] = {
        {0.0f, 0.0f, true}, {0.001f, 0.00001f, false}, {100.0f, 1.0f, false}, {150.0f, 1.5f, false}};
    // One mixer serves all rows, so the second row also shows that a value above 0 lifts the mute
    // set by the first.
    UIAudioManager* mixer = Manager();
    for (const Slider& c : cases) {
        SCOPED_TRACE(c.value);
        mixer->MXVolumeLevel(c.value);
        mixer->AMBVolumeLevel(c.value);
        mixer->SFXVolumeLevel(c.value);
        EXPECT_FLOAT_EQ(mixer->MXVolume, c.volume);
        EXPECT_FLOAT_EQ(mixer->SFXVolume, c.volume);
        EXPECT_FLOAT_EQ(mixer->AMBVolume, c.volume);
        // The mutes are checked before any frame has run: the setters apply them at once, and the
        // bus volumes are read only after the Step below.
        EXPECT_EQ(Muted("bus:/Music"), c.muted);
        EXPECT_EQ(Muted("bus:/AMB"), c.muted);
        EXPECT_EQ(Muted("bus:/SFX"), c.muted);
        Step();
        EXPECT_FLOAT_EQ(Volume("bus:/Music"), c.volume);
        EXPECT_FLOAT_EQ(Volume("bus:/AMB"), c.volume);
        // The effects volume is written to the two child buses, not to their parent, which is why
        // the parent still reads 1 at the end of the row.
        EXPECT_FLOAT_EQ(Volume("bus:/SFX/Ducking"), c.volume);
        EXPECT_FLOAT_EQ(Volume("bus:/SFX/NonDucking"), c.volume);
        // For the slider at 150 the buses take 1.5 but the global parameter reads back as 1, hence
        // the min.
        EXPECT_FLOAT_EQ(Global("SFX_Slider"), std::min(c.volume, 1.0f)) << "the parameter's range ends at 1";
        EXPECT_FLOAT_EQ(Volume("bus:/SFX"), 1.0f) << "the effects bus is only muted, never turned down";
    }
}

// Each new manager stands for the next scene: its volumes come from the stored sliders, while the
// mute it finds on a bus is whatever the previous manager left there.
TEST_F(MixerVolumesAndPanelsTest, ANewManagerTakesTheStoredSlidersClampedAndAMissingKeyLeavesTheMuteAlone) {
    // A music slider at 0 in the last scene left the bus muted.
    Manager()->MXVolumeLevel(0.0f);
    // MusicSlider is left unset on purpose for the second manager. Its music volume is then 1
    // although the first manager's was 0, and the bus stays muted.
    PlayerPrefs::SetFloat("SFXSlider", 20.0f);
    PlayerPrefs::SetFloat("AmbientSlider", 150.0f);
    UIAudioManager* next = Manager();
    EXPECT_FLOAT_EQ(next->MXVolume, 1.0f);
    EXPECT_TRUE(Muted("bus:/Music")) << "no stored music slider: the mute stays";
    EXPECT_FLOAT_EQ(next->SFXVolume, 0.2f);
    EXPECT_FLOAT_EQ(next->AMBVolume, 1.0f) << "150 is held at 100";

    PlayerPrefs::SetFloat("MusicSlider", 0.0f);
    // Stored values are held to 0 to 100 before use, unlike those given to the setters: -5 becomes
    // 0 and mutes the bus, where 150 above became 100 and gave a volume of 1.
    PlayerPrefs::SetFloat("SFXSlider", -5.0f);
    UIAudioManager* third = Manager();
    EXPECT_FLOAT_EQ(third->MXVolume, 0.0f);
    EXPECT_FLOAT_EQ(third->SFXVolume, 0.0f);
    EXPECT_TRUE(Muted("bus:/SFX")) << "-5 is held at 0, which mutes";
    // A stored value above 0 lifts the mute on creation alone, without a setter call or a frame.
    PlayerPrefs::SetFloat("MusicSlider", 35.0f);
    Manager();
    EXPECT_FALSE(Muted("bus:/Music"));
}

// The expected lists are complete and in order, so a bus added, dropped or moved in one of these
// sets has to be changed here too.
TEST_F(MixerVolumesAndPanelsTest, PauseAndTheTwoStopsReachOnlyTheirBuses) {
    UIAudioManager* mixer = Manager();
    Recorder().Clear();
    mixer->PauseAudio();
    EXPECT_EQ(Calls("BusPaused"),
              (std::vector<std::string>{"BusPaused bus:/SFX/Ducking/PC on", "BusPaused bus:/SFX/Ducking/ENM on",
                                        "BusPaused bus:/AMB on", "BusPaused bus:/SFX/Ducking/NPC on",
                                        "BusPaused bus:/SFX/Ducking/Hazards on"}));
    // Parent buses must stay unpaused: the interface sounds sit under bus:/SFX/Ducking next to the
    // paused ones and would fall silent with it.
    for (const char* playing :
         {"bus:/Music", "bus:/SFX", "bus:/SFX/Ducking", "bus:/SFX/NonDucking", "bus:/SFX/Ducking/UI/UI_Emitter"})
        EXPECT_FALSE(Audio().GetBus(playing).GetPaused()) << playing;

    Recorder().Clear();
    mixer->StopLevelAudio();
    // This stop fades out and includes the ambience but not the hazards; the next one cuts at once
    // and has the hazards but not the ambience.
    EXPECT_EQ(Calls("BusStopAll"), (std::vector<std::string>{
                                       "BusStopAll bus:/AMB fade", "BusStopAll bus:/SFX/Ducking/ENM fade",
                                       "BusStopAll bus:/SFX/Ducking/PC fade", "BusStopAll bus:/SFX/Ducking/NPC fade"}));
    Recorder().Clear();
    mixer->StopSFXs();
    EXPECT_EQ(Calls("BusStopAll"),
              (std::vector<std::string>{
                  "BusStopAll bus:/SFX/Ducking/PC immediate", "BusStopAll bus:/SFX/Ducking/ENM immediate",
                  "BusStopAll bus:/SFX/Ducking/NPC immediate", "BusStopAll bus:/SFX/Ducking/Hazards immediate"}));
}

TEST_F(MixerVolumesAndPanelsTest, TheQuitAndRestartButtonsResumeThePausedBusesBeforeFadingTheLevelOut) {
    UIAudioManager* mixer = Manager();
    for (const char* button : {"PlayQuitButton", "PlayRestartButton"}) {
        SCOPED_TRACE(button);
        // Paused again for each button, because the one before has resumed the buses.
        mixer->PauseAudio();
        Recorder().Clear();
        // The return value is not looked at; an operation that did nothing would fail the count of
        // 11 below.
        mixer->CallOperation(button);
        const std::vector<std::string> calls = Calls();
        // A fatal check, since the lines below index up to calls[9]. The eleven are five resumes,
        // four fading stops, the button's start and one last call that is only counted.
        ASSERT_EQ(calls.size(), 11u);
        for (int i = 0; i < 5; ++i) EXPECT_TRUE(calls[i].starts_with("BusPaused") && calls[i].ends_with(" off"));
        for (int i = 5; i < 9; ++i) EXPECT_TRUE(calls[i].starts_with("BusStopAll") && calls[i].ends_with(" fade"));
        EXPECT_TRUE(calls[9].starts_with("Start event:/SFX/UI/SFX_UI_"));
    }
}

// The mute is a plain on or off state, not a count of open panels, so a single close undoes any
// number of opens.
TEST_F(MixerVolumesAndPanelsTest, TheSettingsPanelMutesTheUIEmittersUntilItCloses) {
    UIAudioPanels* panels = Create("Panels")->AddComponent<UIAudioPanels>();
    panels->PlaySettingsPanelIn();
    EXPECT_TRUE(Muted("bus:/SFX/Ducking/UI/UI_Emitter"));
    panels->PlaySettingsPanelIn();
    panels->PlaySettingsPanelOut();
    EXPECT_FALSE(Muted("bus:/SFX/Ducking/UI/UI_Emitter")) << "two opens, one close: un-muted";
    EXPECT_EQ(Calls("Start").back(), "Start event:/SFX/UI/Panels/SFX_UI_Settings_Panel_Out");
}

TEST_F(MixerVolumesAndPanelsTest, MatchCompleteSetsTheIntensityByThePlayersDeathAndNeedsAPlayer) {
    UIAudioPanels* panels = Create("Panels")->AddComponent<UIAudioPanels>();
    panels->PlayMatchComplete();
    EXPECT_TRUE(Calls().empty()) << "no player character: nothing";

    PlayerController* player = Create("Player2D")->AddComponent<PlayerController>();
    // The disabled component is still found, as the calls expected below show, and isDead keeps
    // the value the test gives it.
    player->SetEnabled(false);
    for (const bool dead : {true, false}) {
        player->isDead = dead;
        Recorder().Clear();
        panels->PlayMatchComplete();
        // The intensity is set before the event starts: 0.7 when the player is dead, 0.5 when
        // alive.
        EXPECT_EQ(Calls(),
                  (std::vector<std::string>{dead ? "Global MusicIntensity=0.7 seek" : "Global MusicIntensity=0.5 seek",
                                            "Start event:/SFX/UI/Panels/SFX_UI_Match_Complete",
                                            "Release event:/SFX/UI/Panels/SFX_UI_Match_Complete"}));
    }
}

TEST_F(MixerVolumesAndPanelsTest, EnablingTheMapGlowTwiceLeavesTwoGlowsAndTheUnlockSnapshotFadesBoth) {
    engine::GameObject* level = Create("Level 3 Glow");
    level->AddComponent<engine::Rigidbody2D>();
    // Inactive while the component is added, so that the activation below is its first enabling.
    level->SetActive(false);
    Ref<UIAudioMapParticles> glow = level->AddComponent<UIAudioMapParticles>();
    level->SetActive(true);
    EXPECT_TRUE(level->GetComponent<engine::Rigidbody2D>()->IsKinematic());
    // A second enabling with no disabling in between. It starts another glow, and the two handles
    // then name different instances that both play.
    glow->OnEnable();
    Step();
    EXPECT_NE(glow->_instance.Id(), glow->_currentInstance.Id());
    EXPECT_EQ(glow->_currentInstance.GetPlaybackState(), platform::PlaybackState::PLAYING)
        << "the first is not stopped";
    EXPECT_EQ(glow->_instance.GetPlaybackState(), platform::PlaybackState::PLAYING);

    level->SetActive(false);
    // Disabling the object starts the snapshot event, and the log then holds one fade for each of
    // the two glows.
    EXPECT_EQ(Calls("Start").back(), "Start event:/SFX/UI/Snapshot Events/UI_Map_New_Level_Unlock_Disable");
    const std::string fade = "Stop event:/SFX/UI/SFX_UI_Map_New_Level_Glow fade";
    EXPECT_EQ(Calls("Stop"), (std::vector<std::string>{fade, fade})) << "the bank's snapshot ends every glow";
}

} // namespace
