// The match avatar's sounds on its authored template: the movement triggers
// and what the controlled avatar reports to the stand-in match server, the
// emblem countdown, the networked shield's sound, a remote shot's gun sound
// and the networked bullet's silent switch-off.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "AvatarSoundsFixture.hpp"
#include "audio/ClientPCEmblemsAudio.hpp"
#include "audio/ClientPlayer2DAudioManager.hpp"
#include "audio/PCGunsAudio.hpp"
#include "core/emblems/EmblemController.hpp"
#include "core/emblems/TEMPLATE_EMBLEM.hpp"
#include "multiplayer/ClientShieldEmblem.hpp"
#include "multiplayer/ClientWeaponMetrics.hpp"
#include "net/NetworkIdentity.hpp"
#include "net/messages/SoundsData.hpp"
#include "net/messages/Tags.hpp"

namespace audiotest {
namespace {

using namespace Tallowick::Wrenfall;

const std::string ShieldEvent = "event:/SFX/PC/Emblems/SFX_MP_PC_Emblems_Energy_Shield";

// One operation to call by name, and the one event it must start. The emitter is named by its
// type, which the test uses to look up how to create it.
struct OperationRow {
    const char* emitter;
    const char* operation;
    const char* event;
};

// Adding a row for another emitter type also needs an entry in the test's factory map. The
// operation is plain text matched at run time, so a misspelt one is found by the test and not by
// the compiler.
const OperationRow kRows[] = {
    {"ClientPlayer2DAudioManager", "PCIdle", "event:/SFX/PC/Grounded/SFX_PC_Idle"},
    {"ClientPlayer2DAudioManager", "PCWalk", "event:/SFX/PC/Grounded/SFX_PC_Walk_Forest"},
    {"ClientPlayer2DAudioManager", "PCNormalJump", "event:/SFX/PC/Air/SFX_PC_Normal_Jump"},
    {"ClientPlayer2DAudioManager", "PCLandForest", "event:/SFX/PC/Grounded/SFX_PC_Land_Forest"},
    {"ClientPlayer2DAudioManager", "PCCoinCollect", "event:/SFX/PC/Feature/SFX_PC_Coin_Collect"},
    {"ClientPlayer2DAudioManager", "PCDash", "event:/SFX/PC/Feature/SFX_PC_Dash"},
    {"ClientPlayer2DAudioManager", "PCPunch", "event:/SFX/PC/Feature/SFX_PC_Punch"},
    {"ClientPlayer2DAudioManager", "PCRun", "event:/SFX/PC/Grounded/SFX_PC_Run_Forest"},
    {"ClientPlayer2DAudioManager", "PCDashHit", "event:/SFX/PC/Feature/SFX_PC_Dash_Hit"},
    {"ClientPlayer2DAudioManager", "PCSpikesHit", "event:/SFX/PC/Feature/SFX_PC_Spikes_Hit"},
    {"ClientPlayer2DAudioManager", "PCGroundDeath", "event:/SFX/PC/Grounded/SFX_PC_Ground_Death"},
    {"ClientPlayer2DAudioManager", "PCGrabBalloonStem", "event:/SFX/PC/Grounded/SFX_PC_Grab_Balloon_Stem"},
    {"ClientPlayer2DAudioManager", "PCSuperJumpFlip", "event:/SFX/PC/Air/SFX_PC_Super_Jump_Flip"},
    {"ClientPlayer2DAudioManager", "PCSuperJumpNormal", "event:/SFX/PC/Air/SFX_PC_Super_Jump_Normal"},
    {"ClientPlayer2DAudioManager", "PCSuperJumpSpin", "event:/SFX/PC/Air/SFX_PC_Super_Jump_Spin"},
    {"ClientPlayer2DAudioManager", "PCSwingLeft", "event:/SFX/PC/Air/SFX_PC_Swing_Left"},
    {"ClientPlayer2DAudioManager", "PCSwingRight", "event:/SFX/PC/Air/SFX_PC_Swing_Right"},
    {"ClientPCEmblemsAudio", "MPPCEmblemsEnergyShield", "event:/SFX/PC/Emblems/SFX_MP_PC_Emblems_Energy_Shield"},
    {"ClientPCEmblemsAudio", "PCEmblemsRicochet", "event:/SFX/PC/Emblems/SFX_PC_Emblems_Ricochet"},
    {"ClientPCEmblemsAudio", "PCEmblemsBrawler", "event:/SFX/PC/Emblems/SFX_PC_Emblems_Brawler"},
    {"ClientPCEmblemsAudio", "PCEmblemsDoubleTime", "event:/SFX/PC/Emblems/SFX_PC_Emblems_Double_Time"},
    {"ClientPCEmblemsAudio", "PCEmblemsDJetpack", "event:/SFX/PC/Emblems/SFX_PC_Emblems_Jetpack"},
};

using AvatarSoundOperationsTest = AvatarSoundsFixture;

TEST_F(AvatarSoundOperationsTest, EachOperationByNameStartsItsEvent) {
    // Links the type names in kRows to code that adds the component. The lookup below uses at(),
    // which throws for a name with no entry here.
    const std::map<std::string, std::function<engine::Component*(engine::GameObject*)>> make = {
        {"ClientPlayer2DAudioManager",
         [](engine::GameObject* g) { return g->AddComponent<ClientPlayer2DAudioManager>(); }},
        {"ClientPCEmblemsAudio", [](engine::GameObject* g) { return g->AddComponent<ClientPCEmblemsAudio>(); }},
    };
    for (const OperationRow& row : kRows) {
        engine::Component* emitter = make.at(row.emitter)(Create(row.emitter));
        // The result is dropped: this takes whatever was logged while the emitter was created, so
        // the check below sees only the operation's own start.
        Fresh();
        ASSERT_TRUE(emitter->CallOperation(row.operation)) << row.operation;
        EXPECT_EQ(Only(Fresh(), "Start "), std::vector<std::string>{std::string("Start ") + row.event})
            << row.emitter << "." << row.operation;
    }
    // Checked once after all rows, since the log gathers the messages of every operation called
    // above.
    EXPECT_FALSE(Log().Contains("Audio: the sound bank has no")) << "every event is in the bank";
}

// ---------------------------------------------------------------- movement triggers and the report

struct Flags {
    // The first five are states, written in full before every frame, so a flag left out of a row
    // means false. The last two, landed and coin, are events of a single frame.
    bool grounded = false;
    bool jumping = false;
    bool dashing = false;
    bool punching = false;
    bool walking = false;
    bool landed = false;
    bool coin = false;
};

void Apply(ClientPlayerController* a, const Flags& f) {
    a->grounded = f.grounded;
    a->isJumping = f.jumping;
    a->dashing = f.dashing;
    a->isPunching = f.punching;
    a->isWalking = f.walking;
    // Landed and coin are only raised here, never lowered. The sound that answers them has to
    // clear the flag, and the test checks that after the last frame.
    if (f.landed) a->HasJustLanded(true);
    if (f.coin) a->CoinCollected(true);
}

// Builds a report as it is sent: TriggerCount entries, true at the given indexes. In the frames
// below 0 is idle, 1 walk, 2 jump, 3 land, 4 coin and 5 dash. An index must be below TriggerCount,
// as nothing checks it here.
std::vector<bool> Triggers(std::initializer_list<int> set) {
    std::vector<bool> t(ClientPlayer2DAudioManager::TriggerCount, false);
    for (int i : set) t[static_cast<size_t>(i)] = true;
    return t;
}

class AvatarMovementReportTest : public AvatarSoundsFixture {};

// Two avatars go through nearly the same frames on one connection. Both must be heard, but only
// the one controlled here may report its triggers to the server.
TEST_F(AvatarMovementReportTest, OneReportAFrameWithTriggersAndNoneFromARemoteAvatar) {
    Connect();
    // The id decides who controls an avatar: the connection's own id makes this one controlled,
    // and the next id up makes the other remote.
    ClientPlayerController* local = Avatar(server_->OwnId(), true);
    ClientPlayerController* remote = Avatar(server_->OwnId() + 1, true);
    ASSERT_NE(local, nullptr);
    ASSERT_NE(remote, nullptr);
    ASSERT_TRUE(local->Identity()->IsControlling());
    ASSERT_FALSE(remote->Identity()->IsControlling());
    // Both avatars start from all flags false and run one frame, so that the first row is a change
    // from a known state. What that frame logged is dropped.
    Apply(local, {});
    Apply(remote, {});
    Step();
    Fresh();

    const struct {
        const char* what;
        Flags local;
        Flags remote;
        // Sounds started this frame by both avatars together.
        std::vector<std::string> starts;
    } frames[] = {
        {"landing while standing still: idle and land",
         {.grounded = true, .landed = true},
         {.grounded = true, .landed = true},
         {"Start event:/SFX/PC/Grounded/SFX_PC_Idle", "Start event:/SFX/PC/Grounded/SFX_PC_Land_Forest",
          "Start event:/SFX/PC/Grounded/SFX_PC_Idle", "Start event:/SFX/PC/Grounded/SFX_PC_Land_Forest"}},
        {"still standing: nothing", {.grounded = true}, {.grounded = true}, {}},
        {"a jump with a coin",
         {.jumping = true, .coin = true},
         {.jumping = true, .coin = true},
         {"Start event:/SFX/PC/Air/SFX_PC_Normal_Jump", "Start event:/SFX/PC/Feature/SFX_PC_Coin_Collect",
          "Start event:/SFX/PC/Air/SFX_PC_Normal_Jump", "Start event:/SFX/PC/Feature/SFX_PC_Coin_Collect"}},
        {"the jump held: nothing", {.jumping = true}, {.jumping = true}, {}},
        {"a punch while dashing is the dash",
         {.grounded = true, .dashing = true, .punching = true},
         {.grounded = true, .dashing = true, .punching = true},
         {"Start event:/SFX/PC/Feature/SFX_PC_Dash", "Start event:/SFX/PC/Feature/SFX_PC_Dash"}},
        {"the local avatar walks, the remote one dashes on",
         {.grounded = true, .walking = true},
         {.grounded = true, .dashing = true, .punching = true},
         {"Start event:/SFX/PC/Grounded/SFX_PC_Walk_Forest"}},
    };
    // The rows build on each other, since a sound starts when a state begins and not while it
    // lasts: the second row is silent only because the first was already standing. Reordering them
    // changes the expected starts.
    for (const auto& frame : frames) {
        Apply(local, frame.local);
        Apply(remote, frame.remote);
        Step();
        EXPECT_EQ(Only(Fresh(), "Start "), frame.starts) << frame.what;
    }
    // The flags were raised in the first and third rows and nothing in the test lowers them, so
    // false here is the emitters' doing on both avatars.
    EXPECT_FALSE(local->HasJustLanded() || remote->HasJustLanded()) << "the landing sound clears the flag";
    EXPECT_FALSE(local->CoinCollected() || remote->CoinCollected()) << "the coin sound clears the flag";

    // Six frames give four reports, as the two silent frames send none: idle with land, jump with
    // coin, dash, then walk. The remote avatar's triggers in the same frames must add nothing.
    const std::vector<std::vector<bool>> expected = {Triggers({0, 3}), Triggers({2, 4}), Triggers({5}), Triggers({1})};
    // Messages arrive in the order sent, so once the last one is in every earlier one is too.
    ASSERT_TRUE(server_->Server().WaitForReceived(Tags::RoutineSound, std::chrono::seconds(30), expected.size() - 1));
    std::vector<std::vector<bool>> reported;
    for (const Message& message : server_->Server().Received()) {
        // Other kinds of message may lie between the reports and are passed over, so only the
        // order among the reports themselves counts.
        if (message.tag != Tags::RoutineSound) continue;
        SoundsData data;
        ASSERT_TRUE(message.TryDeserialize(data));
        // A report from the remote avatar would carry the id one higher and fail here, besides
        // making the list too long.
        EXPECT_EQ(data.ID, server_->OwnId());
        reported.push_back(data.SoundTriggers);
    }
    EXPECT_EQ(reported, expected) << "one report a frame with triggers, from the controlled avatar only";
}

// ---------------------------------------------------------------- emblems

class AvatarEmblemSoundsTest : public AvatarSoundsFixture {
protected:
    // The emblem controller is attached after the avatar is made, and one frame runs before the
    // emitter is fetched. A failed assertion here also keeps the test body from running, so tests
    // may use both pointers unchecked.
    void SetUp() override {
        AvatarSoundsFixture::SetUp();
        avatar_ = Avatar(7, true);
        ASSERT_NE(avatar_, nullptr);
        // The story holder, whose most recent emblem the emitter follows.
        avatar_->emblemController = avatar_->gameObject->AddComponent<EmblemController>();
        Step();
        emitter_ = Emitter<ClientPCEmblemsAudio>(avatar_);
        ASSERT_NE(emitter_, nullptr);
        Fresh();
    }
    // Every emblem is the same disabled component, so its object's name is what tells a shield
    // from a ricochet. Added at the end of the list, it becomes the most recent one.
    void PickUp(const std::string& name) {
        auto* emblem = Create(name)->AddComponent<TEMPLATE_EMBLEM>();
        emblem->SetEnabled(false);
        avatar_->emblemController->ActiveEmblems.push_back(emblem);
    }
    float Progress() const {
        // Starts far below any value the countdown reaches in these tests, so a parameter that
        // could not be read does not pass for progress.
        float value = -100.0f;
        emitter_->_instance.GetParameterByName("MPEmblemProgress", &value, nullptr);
        return value;
    }

    ClientPlayerController* avatar_ = nullptr;
    ClientPCEmblemsAudio* emitter_ = nullptr;
};

TEST_F(AvatarEmblemSoundsTest, AShieldCountsDownFrom12AndAHalfAndARicochetContinuesUnclamped) {
    PickUp("ShieldEmblem");
    Step();
    EXPECT_EQ(Only(Fresh(), "Start "), std::vector<std::string>{"Start " + ShieldEvent});
    EXPECT_FLOAT_EQ(Progress(), 12.5f);
    // 150 frames of 0.02 seconds make 3 seconds, and 12.5 - 3 = 9.5.
    Step(150, 0.02f);
    EXPECT_NEAR(Progress(), 9.5f, 0.01f) << "three seconds later";

    // One frame with no emblem separates the two pick-ups. The countdown keeps its value over the
    // gap instead of going back to 12.5.
    avatar_->emblemController->ActiveEmblems.clear();
    Step();
    PickUp("RicochetEmblem");
    Step();
    EXPECT_EQ(Only(Fresh(), "Start "), std::vector<std::string>{"Start event:/SFX/PC/Emblems/SFX_PC_Emblems_Ricochet"});
    EXPECT_NEAR(emitter_->_MPEmblemFloat, 9.48f, 0.01f) << "not restarted for a ricochet";
    // 500 frames of 0.02 seconds make 10 seconds, which takes 9.48 to -0.52: the countdown runs on
    // past 0.
    Step(500, 0.02f);
    EXPECT_NEAR(emitter_->_MPEmblemFloat, -0.52f, 0.02f) << "not held at 0";
}

TEST_F(AvatarEmblemSoundsTest, TheNetworkedShieldStartsAndStopsItsSound) {
    auto* shield = Create("ShieldEmblem")->AddComponent<ClientShieldEmblem>();
    // The shield is built bare and not from a template, so the test has to supply its hexagon
    // object before the effect is applied.
    shield->hexagonShieldPrefab = engine::Resources::Load<engine::ObjectTemplate>("templates/multiplayer/HexShield");
    // The sound starts within this call, with no frame in between; the removal further down
    // likewise stops it at once, with a fade.
    shield->ApplyEffectToPlayer(*avatar_);
    const std::vector<std::string> started = Fresh();
    EXPECT_EQ(Only(started, "Start "), std::vector<std::string>{"Start " + ShieldEvent});
    Step(10);
    Fresh();
    shield->RemoveEffectFromPlayer();
    EXPECT_EQ(Only(Fresh(), "Stop "), std::vector<std::string>{"Stop " + ShieldEvent + " fade"});
}

// ---------------------------------------------------------------- guns and bullets

using AvatarShotSoundTest = AvatarSoundsFixture;

TEST_F(AvatarShotSoundTest, ARemoteShotPlaysItsGunsFireSoundOnTheShootersEmitter) {
    ClientPlayerController* rival = Avatar(8, false);
    ASSERT_NE(rival, nullptr);
    // A few frames give the avatar's emitters time to look for what they depend on. The log must
    // then hold none of their warnings, although this scene has no local player.
    Step(3);
    EXPECT_FALSE(Log().Contains("Cannot find PlayerController"));
    EXPECT_FALSE(Log().Contains("Cannot find PCGunsAudio") || Log().Contains("Cannot find PlayerInventory"));
    ClientWeaponMetrics* gun = ClientWeaponMetrics::Of(*rival->gameObject);
    ASSERT_NE(gun, nullptr);
    Fresh();
    // The returned bullet is checked first, so that a missing sound is not confused with a shot
    // that was never fired.
    ASSERT_NE(gun->FireBulletRemote(BulletSpawnData(0, {1.0f, 1.0f}, 8.0f, {20.0f, 0.0f}, 40)), nullptr);
    EXPECT_EQ(Only(Fresh(), "Start "), std::vector<std::string>{"Start event:/SFX/PC/Guns/SFX_PC_Basic_Gun_Fire"});
    EXPECT_TRUE(Log().Contains("player gun sounds"));
}

// The ordinary bullet is the control. Without its one hit sound, the 0 of the networked bullet
// could simply mean that switching off never plays anything.
TEST_F(AvatarShotSoundTest, ANetworkedBulletSwitchedOffPlaysNoHitSound) {
    const struct {
        const char* bullet;
        int hits;
    } rows[] = {
        {"templates/weapons/bullets/BlenderGunBullet", 1},
        {"templates/multiplayer/weapons/bullets/NetworkedBlenderGunBullet", 0},
    };
    // The bullet emitters look for a gun emitter first.
    Create("Guns")->AddComponent<PCGunsAudio>();
    for (const auto& row : rows) {
        engine::GameObject* bullet = engine::Instantiate(engine::Resources::Load<engine::ObjectTemplate>(row.bullet));
        ASSERT_NE(bullet, nullptr) << row.bullet;
        Step(2);
        // Drops what the bullet logged while it was created and during its first frames, so only
        // sounds caused by switching it off are counted.
        Fresh();
        bullet->SetActive(false);
        const std::vector<std::string> starts = Only(Fresh(), "Start ");
        // Counts the hit event by its full text, so other sounds started at the same moment do not
        // disturb the result.
        EXPECT_EQ(std::count(starts.begin(), starts.end(), "Start event:/SFX/PC/Bullets/SFX_PC_Blender_Gun_Bullet_Hit"),
                  row.hits)
            << row.bullet;
    }
}

} // namespace
} // namespace audiotest
