/*
 * Tests AudioSystem against a small bank written to a temporary folder. Tests create instances,
 * then call Update with chosen time steps, so that fades, seeks and clip ends can be worked out by
 * hand. Results are read from three places: the handles, the voices last passed to the recording
 * back end, and the recorder's list of calls in order. Many state changes wait for the next
 * Update, so the order of calls and updates matters throughout. The last test loads the shipped
 * bank and checks the buses, parameters and snapshot events it must provide.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "AudioTestFiles.hpp"
#include "engine/Debug.hpp"
#include "platform/audio/AudioSystem.hpp"
#include "platform/audio/RecordingAudioBackend.hpp"

namespace platform {
namespace {

using testing::AudioFolder;
using Texts = std::vector<std::string>;

// The numbers here feed the sums in the tests, so changing one means reworking the tests that use
// it. Loop and Amb fade out over 0.5 s, while Hazard names no fade. Amb has no clips but loops, so
// it has a playback state without a voice. The clip names come with an extension (loop.wav) and
// without (shot).
constexpr const char* kBank = R"({
  "buses": { "bus:/Music": {}, "bus:/AMB": {}, "bus:/SFX/Ducking/ENM": {}, "bus:/SFX/Ducking/Hazards": {} },
  "globalParameters": {
    "MusicIntensity": { "min": 0, "max": 1, "seekSpeed": 0.5 },
    "MusicSelector": { "min": 0, "max": 4 }
  },
  "snapshots": { "snapshot:/Sound Off": { "fadeIn": 0.5, "buses": { "bus:/": 0 } } },
  "events": {
    "event:/Loop": { "bus": "bus:/SFX/Ducking/ENM", "loop": true, "fadeOut": 0.5, "clips": ["loop.wav"],
                     "parameters": { "GunProgress": { "min": 0, "max": 1, "seekSpeed": 2 } } },
    "event:/Shot": { "bus": "bus:/SFX/Ducking/ENM", "clips": ["shot"] },
    "event:/Hazard": { "bus": "bus:/SFX/Ducking/Hazards", "loop": true, "clips": ["loop.wav"] },
    "event:/Amb": { "bus": "bus:/AMB", "loop": true, "fadeOut": 0.5 },
    "event:/Off": { "startSnapshots": ["snapshot:/Sound Off"], "setGlobalParameters": { "MusicSelector": 0 } },
    "event:/On": { "stopSnapshots": ["snapshot:/Sound Off"] },
    "event:/Hush": { "stopEvents": ["event:/Amb"] },
    "event:/Follow": { "3d": true, "loop": true, "clips": ["loop.wav"], "maxDistance": 10 }
  }
})";

// Members are destroyed in reverse order, so the folder outlives the system that loaded from it.
// The recorder is borrowed from the system and is valid as long as that back end stays in place.
class AudioSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Debug::SetEchoToStderr(false);
        testing::WriteWav(folder.Path() / "loop.wav", 1.0f);
        testing::WriteWav(folder.Path() / "shot.wav", 0.25f);
        testing::WriteText(folder.Path() / "bank.json", kBank);
        ASSERT_TRUE(system->LoadBank(folder.Path() / "bank.json"));
        recorder = system->Recorder();
        ASSERT_NE(recorder, nullptr);
    }
    void TearDown() override { engine::Debug::SetEchoToStderr(true); }

    // The gain the back end was last told for the instance; nullopt when it is not sounding.
    std::optional<float> Gain(const EventInstance& instance) const {
        for (const auto& voice : recorder->LastVoices()) {
            if (voice.owner == instance.Id()) {
                // A paused voice is still in the list with its own gain, so it is reported as 0
                // here. That keeps "paused" apart from "not sounding", which is nullopt.
                return voice.paused ? 0.0f : voice.gain;
            }
        }
        return std::nullopt;
    }

    AudioFolder folder;
    std::shared_ptr<AudioSystem> system = AudioSystem::Create();
    RecordingAudioBackend* recorder = nullptr;
    engine::LogCapture log;
};

// Takes one instance through its whole life: stopped, starting, playing, stopping, stopped,
// started again, released and freed. The recorded texts at the end show that each request is
// written once, in order, and that the refused Start on the freed handle leaves no entry.
TEST_F(AudioSystemTest, ScriptedStartsStopsAndSeeksAreRecorded) {
    EventInstance loop = system->CreateInstance("event:/Loop");
    ASSERT_TRUE(loop.IsValid());
    EXPECT_EQ(loop.GetPlaybackState(), PlaybackState::STOPPED);

    loop.Start();
    EXPECT_EQ(loop.GetPlaybackState(), PlaybackState::STARTING);
    system->Update(0.0f);
    EXPECT_EQ(loop.GetPlaybackState(), PlaybackState::PLAYING);

    // GetParameterByName gives two numbers: the first is the value asked for, the second the one
    // reached so far. At a seek speed of 2 per second, 0.25 s brings it from 0 to 0.5; the next
    // 0.5 s would allow another 1.0, but it stops at the target.
    loop.SetParameterByName("GunProgress", 1.0f);
    float value = 0.0f, finalValue = 0.0f;
    system->Update(0.25f);
    ASSERT_TRUE(loop.GetParameterByName("GunProgress", &value, &finalValue));
    EXPECT_FLOAT_EQ(value, 1.0f);
    EXPECT_FLOAT_EQ(finalValue, 0.5f);
    system->Update(0.5f);
    loop.GetParameterByName("GunProgress", &value, &finalValue);
    EXPECT_FLOAT_EQ(finalValue, 1.0f);

    loop.Stop(StopMode::ALLOW_FADEOUT);
    EXPECT_EQ(loop.GetPlaybackState(), PlaybackState::STOPPING);
    // Half of the 0.5 s fade, so the gain is 0.5. The second 0.25 s completes it and the voice
    // leaves the list.
    system->Update(0.25f);
    EXPECT_EQ(loop.GetPlaybackState(), PlaybackState::STOPPING);
    EXPECT_NEAR(*Gain(loop), 0.5f, 1e-5f);
    system->Update(0.25f);
    EXPECT_EQ(loop.GetPlaybackState(), PlaybackState::STOPPED);
    EXPECT_FALSE(Gain(loop));

    // Not released: the stopped instance stays usable and restarts.
    loop.Start();
    loop.Stop(StopMode::IMMEDIATE);
    EXPECT_EQ(loop.GetPlaybackState(), PlaybackState::STOPPED);
    // Releasing a stopped instance does not free it on the spot: the handle stays valid until the
    // next update, even one of zero length.
    loop.Release();
    EXPECT_TRUE(loop.IsValid());
    system->Update(0.0f);
    EXPECT_FALSE(loop.IsValid());
    EXPECT_FALSE(loop.Start());

    EXPECT_EQ(recorder->Texts(), (Texts{"Start event:/Loop", "Parameter event:/Loop GunProgress=1 seek",
                                        "Stop event:/Loop fade", "Start event:/Loop", "Stop event:/Loop immediate",
                                        "Release event:/Loop"}));
}

TEST_F(AudioSystemTest, ReleasedOneShotPlaysUntilItsClipEndsThenIsFreed) {
    EventInstance shot = system->CreateInstance("event:/Shot");
    shot.Start();
    shot.Release();
    // The kept handle still reaches a released instance while it plays.
    EXPECT_TRUE(shot.SetPitch(0.5f));
    system->Update(0.02f);
    EXPECT_EQ(shot.GetPlaybackState(), PlaybackState::PLAYING);
    system->Update(0.4f);  // 0.2 s of a 0.25 s clip at half pitch
    EXPECT_TRUE(shot.IsValid());
    // The last two updates make 0.6 s, which at half pitch is 0.3 s of the clip, past its 0.25 s
    // end.
    system->Update(0.2f);
    EXPECT_FALSE(shot.IsValid());
    EXPECT_EQ(system->InstanceCount(), 0);

    system->PlayOneShot("event:/Shot", AudioVector3{3, 4, 0});
    // The first instance accounts for three calls, so indices 3 and 4 belong to the one-shot. Its
    // position must already be in the Start record, not arrive in a later one.
    ASSERT_EQ(recorder->Calls().size(), 5u);
    const AudioCall start = recorder->Calls()[3];
    EXPECT_EQ(start.Text(), "Start event:/Shot");
    EXPECT_EQ(start.position, (AudioVector3{3, 4, 0}));
    EXPECT_EQ(recorder->Calls()[4].Text(), "Release event:/Shot");
}

// Start leaves an instance in STARTING, and the next update moves it to PLAYING. Releasing it or
// creating another instance of the same event in between must not change that.
TEST_F(AudioSystemTest, StartingDoesNotCountAsPlayingUntilTheNextUpdate) {
    EventInstance first = system->CreateInstance("event:/Loop");
    first.Start();
    first.Release();
    EventInstance second = system->CreateInstance("event:/Loop");
    EXPECT_EQ(first.GetPlaybackState(), PlaybackState::STARTING);
    second.Start();
    system->Update(0.02f);
    EXPECT_EQ(first.GetPlaybackState(), PlaybackState::PLAYING);
    EXPECT_EQ(second.GetPlaybackState(), PlaybackState::PLAYING);
    // Stopping while still starting fades out too.
    EventInstance third = system->CreateInstance("event:/Loop");
    third.Start();
    third.Stop(StopMode::ALLOW_FADEOUT);
    EXPECT_EQ(third.GetPlaybackState(), PlaybackState::STOPPING);
}

// Puts one looping event on each of three buses, two below bus:/SFX and one beside it, and checks
// how pause, mute, volume and stop travel down the tree. bus:/SFX and bus:/SFX/Ducking can be
// fetched although the bank names just the buses below them.
TEST_F(AudioSystemTest, BusesPauseMuteScaleAndStopTheirSubtree) {
    EventInstance enemy = system->CreateInstance("event:/Loop");
    EventInstance hazard = system->CreateInstance("event:/Hazard");
    EventInstance ambience = system->CreateInstance("event:/Amb");
    enemy.Start();
    hazard.Start();
    ambience.Start();
    system->Update(0.02f);
    // Drops the three start records, so that the list compared at the end begins with the first
    // bus call.
    recorder->Clear();

    Bus enm = system->GetBus("bus:/SFX/Ducking/ENM");
    Bus sfx = system->GetBus("bus:/SFX");
    Bus ducking = system->GetBus("bus:/SFX/Ducking");
    ASSERT_TRUE(enm.IsValid() && sfx.IsValid() && ducking.IsValid());

    // A paused bus freezes its events, fades included.
    enm.SetPaused(true);
    enemy.Stop(StopMode::ALLOW_FADEOUT);
    // One second is twice the fade of event:/Loop. The instance must still be stopping, because
    // time stands still for it on a paused bus; the 0.5 s after the pause is lifted then runs the
    // whole fade.
    system->Update(1.0f);
    EXPECT_EQ(enemy.GetPlaybackState(), PlaybackState::STOPPING);
    EXPECT_EQ(*Gain(enemy), 0.0f);
    EXPECT_FLOAT_EQ(*Gain(hazard), 1.0f);
    enm.SetPaused(false);
    system->Update(0.5f);
    EXPECT_EQ(enemy.GetPlaybackState(), PlaybackState::STOPPED);

    // Children follow their parents.
    sfx.SetMute(true);
    system->Update(0.02f);
    EXPECT_EQ(*Gain(hazard), 0.0f);
    sfx.SetMute(false);
    sfx.SetVolume(0.5f);
    ducking.SetVolume(0.5f);
    ducking.SetVolume(0.5f);  // unchanged: not recorded again
    system->Update(0.02f);
    // Volumes multiply along the path: 0.5 on bus:/SFX times 0.5 on bus:/SFX/Ducking gives 0.25.
    // Each bus still reports its own volume, not the product.
    EXPECT_FLOAT_EQ(*Gain(hazard), 0.25f);
    EXPECT_FLOAT_EQ(sfx.GetVolume(), 0.5f);
    EXPECT_FALSE(sfx.GetMute());

    // Stopping a bus reaches the buses below it and nothing beside it.
    enemy.Start();
    // The recorder gets one BusStopAll entry for this and no Stop entry for the instances it
    // reaches.
    enm.StopAllEvents(StopMode::IMMEDIATE);
    EXPECT_EQ(enemy.GetPlaybackState(), PlaybackState::STOPPED);
    EXPECT_EQ(hazard.GetPlaybackState(), PlaybackState::PLAYING);
    sfx.StopAllEvents(StopMode::ALLOW_FADEOUT);
    // No update has run since the stop, so the hazard is still stopping although its event names
    // no fade-out.
    EXPECT_EQ(hazard.GetPlaybackState(), PlaybackState::STOPPING);
    EXPECT_EQ(ambience.GetPlaybackState(), PlaybackState::PLAYING);

    EXPECT_EQ(recorder->Texts(),
              (Texts{"BusPaused bus:/SFX/Ducking/ENM on", "Stop event:/Loop fade", "BusPaused bus:/SFX/Ducking/ENM off",
                     "BusMute bus:/SFX on", "BusMute bus:/SFX off", "BusVolume bus:/SFX 0.5",
                     "BusVolume bus:/SFX/Ducking 0.5", "Start event:/Loop", "BusStopAll bus:/SFX/Ducking/ENM immediate",
                     "BusStopAll bus:/SFX fade"}));
}

// Setting a global parameter either seeks at the speed in the bank or, with the last argument
// true, jumps. Values are clamped to the range before they are recorded: 9 on MusicSelector, with
// a range of 0 to 4, is read back and written as 4.
TEST_F(AudioSystemTest, GlobalParametersSeekOrApplyAtOnceAndClamp) {
    system->SetParameterByName("MusicIntensity", 0.5f);
    system->Update(0.5f);
    float value = 0.0f, finalValue = 0.0f;
    ASSERT_TRUE(system->GetParameterByName("MusicIntensity", &value, &finalValue));
    EXPECT_FLOAT_EQ(value, 0.5f);
    // At 0.5 per second, 0.5 s covers 0.25, half of the way to the target.
    EXPECT_FLOAT_EQ(finalValue, 0.25f);
    system->SetParameterByName("MusicIntensity", 0.7f, true);
    system->GetParameterByName("MusicIntensity", &value, &finalValue);
    EXPECT_FLOAT_EQ(finalValue, 0.7f);

    system->SetParameterByName("MusicSelector", 9.0f);
    system->GetParameterByName("MusicSelector", &value);
    EXPECT_FLOAT_EQ(value, 4.0f);

    auto description = system->GetParameterDescriptionByName("MusicSelector");
    ASSERT_TRUE(description);
    EXPECT_TRUE(system->SetParameterByID(description->id, 2.0f));
    // The value is already 2 from the call by id, and that call was recorded under the parameter's
    // name, so both routes share one value.
    system->SetParameterByName("MusicSelector", 2.0f);  // same value: no record
    system->GetParameterByName("MusicSelector", &value);
    EXPECT_FLOAT_EQ(value, 2.0f);

    EXPECT_FALSE(system->SetParameterByName("NoSuchParameter", 1.0f));
    // Asked twice and logged once: an unknown name is refused each time but reported a single
    // time.
    EXPECT_FALSE(system->SetParameterByName("NoSuchParameter", 1.0f));
    EXPECT_EQ(log.Count("no global parameter \"NoSuchParameter\""), 1);

    EXPECT_EQ(recorder->Texts(), (Texts{"Global MusicIntensity=0.5 seek", "Global MusicIntensity=0.7 at once",
                                        "Global MusicSelector=4 seek", "Global MusicSelector=2 seek"}));
}

// An id taken from the description works on an instance of that event, while an id that belongs to
// none of its parameters is refused. The unknown name is asked for three times, twice on the
// instance and once on the description, and leaves one line in all.
TEST_F(AudioSystemTest, EventParametersByDescriptionIdAndUnknownName) {
    EventDescription description = system->GetEvent("event:/Loop");
    auto parameter = description.GetParameterDescriptionByName("GunProgress");
    ASSERT_TRUE(parameter);
    EventInstance loop = description.CreateInstance();
    loop.Start();
    EXPECT_TRUE(loop.SetParameterByID(parameter->id, 0.0f, true));
    EXPECT_FALSE(loop.SetParameterByID(ParameterId{1, 2}, 0.0f));
    EXPECT_FALSE(loop.SetParameterByName("EmblemProgress", 1.0f));
    EXPECT_FALSE(loop.SetParameterByName("EmblemProgress", 1.0f));
    EXPECT_FALSE(description.GetParameterDescriptionByName("EmblemProgress"));
    EXPECT_EQ(log.Count("has no parameter \"EmblemProgress\""), 1);
}

TEST_F(AudioSystemTest, SnapshotEventsChangeTheMix) {
    EventInstance hazard = system->CreateInstance("event:/Hazard");
    hazard.Start();
    // Set to 1 first, so that the 0 written by event:/Off is a visible change and not the value it
    // had before.
    system->SetParameterByName("MusicSelector", 1.0f);
    system->PlayOneShot("event:/Off");
    EXPECT_TRUE(system->IsSnapshotActive("snapshot:/Sound Off"));
    float selector = 1.0f;
    system->GetParameterByName("MusicSelector", &selector);
    EXPECT_FLOAT_EQ(selector, 0.0f);
    system->Update(0.25f);
    // The snapshot takes the root bus to 0 over 0.5 s, so after 0.25 s the gain is halfway, at
    // 0.5. The event:/Off instance itself need not last for this: the snapshot stays active by
    // itself until event:/On stops it.
    EXPECT_NEAR(*Gain(hazard), 0.5f, 1e-5f);
    system->Update(0.25f);
    EXPECT_NEAR(*Gain(hazard), 0.0f, 1e-5f);
    system->PlayOneShot("event:/On");
    system->Update(0.02f);
    EXPECT_FALSE(system->IsSnapshotActive("snapshot:/Sound Off"));
    // The snapshot names no fade-out, so one short update after event:/On restores the full gain.
    EXPECT_FLOAT_EQ(*Gain(hazard), 1.0f);
    system->Update(0.02f);
    EXPECT_EQ(system->InstanceCount(), 1);  // the two clipless snapshot events are gone
}

TEST_F(AudioSystemTest, AnEventCanFadeOutEveryInstanceOfAnother) {
    EventInstance first = system->CreateInstance("event:/Amb");
    EventInstance second = system->CreateInstance("event:/Amb");
    EventInstance other = system->CreateInstance("event:/Loop");
    for (EventInstance* instance : {&first, &second, &other}) {
        instance->Start();
    }
    system->Update(0.02f);
    // event:/Hush lists event:/Amb under stopEvents, and both of its instances begin to fade at
    // once, without an update. event:/Loop is not listed and plays on.
    system->PlayOneShot("event:/Hush");
    EXPECT_EQ(first.GetPlaybackState(), PlaybackState::STOPPING);
    EXPECT_EQ(second.GetPlaybackState(), PlaybackState::STOPPING);
    EXPECT_EQ(other.GetPlaybackState(), PlaybackState::PLAYING);
}

// A bad path must be harmless to call with: the handle is invalid, calls on it return false and
// its state reads STOPPED. One case lacks the "event:/" start, the other has it but names an event
// outside the bank, and each has its own message.
TEST_F(AudioSystemTest, RefusedAndUnknownPathsLogOneLineAndGiveInvalidHandles) {
    struct Case {
        const char* path;
        const char* logged;
    };
    for (const Case& c : {Case{"SFX_Colossus_Bullet", "is not an event path"},
                          Case{"event:/SFX/Nowhere", "has no event \"event:/SFX/Nowhere\""}}) {
        SCOPED_TRACE(c.path);
        log.Clear();
        EventInstance instance = system->CreateInstance(c.path);
        EXPECT_FALSE(instance.IsValid());
        EXPECT_FALSE(instance.Start());
        EXPECT_FALSE(instance.Stop(StopMode::IMMEDIATE));
        EXPECT_FALSE(instance.SetParameterByName("GunProgress", 1.0f));
        EXPECT_EQ(instance.GetPlaybackState(), PlaybackState::STOPPED);
        system->PlayOneShot(c.path);
        system->PlayOneShotAttached(c.path, [] { return AudioVector3{}; });
        EXPECT_EQ(log.Count(c.logged), 3);
        // Three calls took the path: CreateInstance, PlayOneShot and PlayOneShotAttached. A total
        // of 3 also shows that the calls on the invalid handle logged nothing.
        EXPECT_EQ(log.Lines().size(), 3u);
    }
    log.Clear();
    Bus bus = system->GetBus("bus:/Nowhere");
    EXPECT_FALSE(bus.IsValid());
    EXPECT_FALSE(bus.SetPaused(true));
    EXPECT_EQ(log.Count("has no bus \"bus:/Nowhere\""), 1);
    EXPECT_TRUE(recorder->Texts().empty());
}

// The attached function is asked for a position at the start and again on updates. Once it returns
// nullopt the link is cut for good, and the instance keeps its last position.
TEST_F(AudioSystemTest, AttachedInstancesFollowTheirSourceUntilItIsGone) {
    std::optional<AudioVector3> where = AudioVector3{4, 0, 0};
    EventInstance follow = system->CreateInstance("event:/Follow");
    // Captured by reference, so the test moves the source by changing the variable, which must
    // outlive the updates.
    follow.AttachTo([&] { return where; });
    follow.Start();
    EXPECT_EQ(recorder->Calls().back().position, (AudioVector3{4, 0, 0}));
    where = AudioVector3{6, 0, 0};
    system->Update(0.5f);
    EXPECT_EQ(follow.Get3DAttributes().position, (AudioVector3{6, 0, 0}));
    // From x = 4 to x = 6 in 0.5 s is 4 units per second; the velocity is worked out from the two
    // positions.
    EXPECT_FLOAT_EQ(follow.Get3DAttributes().velocity.x, 4.0f);
    // 6 units away with a 1..10 range: 5/9 of the way to silence, panned right.
    EXPECT_NEAR(*Gain(follow), 1.0f - 5.0f / 9.0f, 1e-5f);
    EXPECT_GT(recorder->LastVoices().front().pan, 0.0f);

    where.reset();
    system->Update(0.5f);
    where = AudioVector3{100, 0, 0};
    // The source answers again at x = 100, yet the position stays at 6, since the attachment ended
    // with the empty answer before.
    system->Update(0.5f);
    EXPECT_EQ(follow.Get3DAttributes().position, (AudioVector3{6, 0, 0}));
}

// A manifest that fails to load must leave the bank in use untouched and log one line with the
// reason. The second half loads valid manifests, which replace the bank as a whole.
TEST_F(AudioSystemTest, BankManifestErrorsKeepTheLoadedBank) {
    struct Case {
        const char* name;
        const char* text;
        const char* logged;
    };
    // The number cases fail at different stages. 1e3800 is too large for a double, so the text is
    // refused as JSON; 1e300 fits a double but not a float, whose limit is about 3.4e38, so the
    // range check on the field refuses it, as it does -1e39 for a snapshot volume.
    const Case cases[] = {
        {"bad json", "{ \"events\": ", "is not valid JSON"},
        {"not an object", "[1, 2]", "the manifest must be an object"},
        {"unknown key", R"({"event": {}})", "unknown key \"event\""},
        {"event path", R"({"events": {"SFX/Shot": {}}})", "does not begin with \"event:/\""},
        {"unknown bus", R"({"events": {"event:/A": {"bus": "bus:/Nope"}}})", "routed to a bus the bank does not have"},
        {"range", R"({"globalParameters": {"P": {"min": 2, "max": 1}}})", "min is above max"},
        {"type", R"({"events": {"event:/A": {"loop": "yes"}}})", "\"loop\" must be true or false"},
        {"snapshot", R"({"events": {"event:/A": {"startSnapshots": ["snapshot:/Nope"]}}})", "unknown snapshot"},
        {"stopped event", R"({"events": {"event:/A": {"stopEvents": ["event:/Nope"]}}})", "stops the unknown event"},
        {"number beyond a double", R"({"events": {"event:/A": {"volume": 1e3800}}})", "is not valid JSON"},
        {"number beyond a float", R"({"events": {"event:/A": {"volume": 1e300}}})", "\"volume\" is out of range"},
        {"snapshot volume", R"({"buses": {"bus:/M": {}}, "snapshots": {"snapshot:/S": {"buses": {"bus:/M": -1e39}}}})",
         "the volume of \"bus:/M\" is out of range"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.Clear();
        testing::WriteText(folder.Path() / "broken.json", c.text);
        EXPECT_FALSE(system->LoadBank(folder.Path() / "broken.json"));
        // One line in total, and the next check finds the expected text in it, so no second
        // message hides behind the right one.
        EXPECT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(log.Count(c.logged), 1);
        EXPECT_TRUE(system->GetEvent("event:/Loop").IsValid());
    }

    log.Clear();
    EXPECT_FALSE(system->LoadBank(folder.Path() / "missing.json"));
    EXPECT_EQ(log.Count("cannot open sound bank"), 1);

    // A missing clip is one line when the event first plays; the event still loads and plays silent.
    log.Clear();
    testing::WriteText(folder.Path() / "noclip.json", R"({"events": {"event:/A": {"clips": ["gone.wav"]}}})");
    EXPECT_TRUE(system->LoadBank(folder.Path() / "noclip.json"));
    EXPECT_TRUE(log.Lines().empty());
    // Two instances start the event, yet the missing clip must be reported once. The message names
    // the clip without its extension.
    for (int start = 0; start < 2; ++start) {
        EventInstance silent = system->CreateInstance("event:/A");
        EXPECT_TRUE(silent.Start());
        system->Update(0.0f);
    }
    EXPECT_EQ(log.Count("no asset at \"gone\""), 1);
    EXPECT_TRUE(recorder->LastVoices().empty());

    testing::WriteText(folder.Path() / "empty.json", "{}");
    ASSERT_TRUE(system->LoadBank(folder.Path() / "empty.json"));
    EXPECT_EQ(system->Bank().EventCount(), 0u);
    // Even an empty manifest gives a root bus, while the events of the earlier bank are gone.
    EXPECT_TRUE(system->GetBus("bus:/").IsValid());
    log.Clear();
    EXPECT_FALSE(system->GetEvent("event:/Loop").IsValid());
    EXPECT_EQ(log.Lines().size(), 1u);
}

// Checks names that the game relies on in the shipped bank, and that it loads without a log line.
// The capture is created before the load so that it sees those lines.
TEST(AudioContentBankTest, ProvidesTheMixContractOfTheGame) {
    engine::LogCapture log;
    AudioClip::SetContentFolder({});
    auto system = AudioSystem::Create();
    ASSERT_TRUE(system->LoadBank(AudioSystem::DefaultBankFile()));
    EXPECT_TRUE(log.Lines().empty());
    for (const char* bus : {"bus:/", "bus:/Music", "bus:/AMB", "bus:/SFX", "bus:/SFX/Ducking", "bus:/SFX/NonDucking",
                            "bus:/SFX/Ducking/ENM", "bus:/SFX/Ducking/PC", "bus:/SFX/Ducking/NPC",
                            "bus:/SFX/Ducking/Hazards", "bus:/SFX/Ducking/UI/UI_Emitter"}) {
        EXPECT_TRUE(system->Bank().HasBus(bus)) << bus;
    }
    for (const char* name : {"MusicSelector", "MusicIntensity", "NeutralVariation", "PlayerAmount", "SFX_Slider", "Height"}) {
        EXPECT_TRUE(system->Bank().FindGlobalParameter(name)) << name;
    }
    for (const char* event : {"UI_Sound_Off", "UI_Sound_On", "UI_Stop_Main_Menu_Mx", "UI_Panel_Mix_In",
                              "UI_Panel_Mix_Out", "UI_Map_New_Level_Unlock_Disable"}) {
        EXPECT_TRUE(system->Bank().FindEvent(std::string("event:/SFX/UI/Snapshot Events/") + event)) << event;
    }
    // Sound off silences everything until sound on.
    system->PlayOneShot("event:/SFX/UI/Snapshot Events/UI_Sound_Off");
    // One second has to cover the whole fade of the snapshot, in and later out, since the
    // intensity is expected at exactly 1 and then 0.
    system->Update(1.0f);
    EXPECT_FLOAT_EQ(system->GetSnapshotIntensity("snapshot:/Sound Off"), 1.0f);
    system->PlayOneShot("event:/SFX/UI/Snapshot Events/UI_Sound_On");
    system->Update(1.0f);
    EXPECT_FLOAT_EQ(system->GetSnapshotIntensity("snapshot:/Sound Off"), 0.0f);
}

} // namespace
} // namespace platform
