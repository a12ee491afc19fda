// The character's body sounds, its flags scripted frame by frame on the
// authored player (its controller switched off, so nothing but the script
// moves the flags).

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <ostream>
#include <string>
#include <vector>

#include "PlayerSoundsFixture.hpp"

namespace audiotest {
namespace {

// Replays short tables of character flags on the authored player and checks which body sounds
// start and stop in each frame. A scenario's frames run in order on one player, so latches and
// flags left by one frame shape the next. For each frame the test applies the flags, steps once,
// drains the log and compares it with the row. Two further tests check the Height parameter and a
// real jump, the latter with the character's own controller moving the flags.
const std::string Idle = "Start event:/SFX/PC/Grounded/SFX_PC_Idle";
const std::string Walk = "Start event:/SFX/PC/Grounded/SFX_PC_Walk_Forest";
const std::string Run = "Start event:/SFX/PC/Grounded/SFX_PC_Run_Forest";
const std::string Land = "Start event:/SFX/PC/Grounded/SFX_PC_Land_Forest";
const std::string Coin = "Start event:/SFX/PC/Feature/SFX_PC_Coin_Collect";
const std::string Spikes = "Start event:/SFX/PC/Feature/SFX_PC_Spikes_Hit";
const std::string SlamHit = "Start event:/SFX/PC/Feature/SFX_PC_Slam_Attack_Hit";
const std::string DashGrounded = "Start event:/SFX/PC/Feature/SFX_PC_Dash_Grounded";
const std::string Dash = "Start event:/SFX/PC/Feature/SFX_PC_Dash";
const std::string DashHit = "Start event:/SFX/PC/Feature/SFX_PC_Dash_Hit";
const std::string IdleStop = "Stop event:/SFX/PC/Grounded/SFX_PC_Idle fade";
const std::string WalkStop = "Stop event:/SFX/PC/Grounded/SFX_PC_Walk_Forest fade";

// A row names just the flags that are up; the others default to false and are written as false,
// apart from the last three, which are only ever raised.
struct Flags {
    bool grounded = false;
    bool inAir = false;
    bool walking = false;
    bool running = false;
    bool dashing = false;
    bool punching = false;
    bool spikes = false;
    bool slamming = false;
    // Raised by the script; only the emitter clears them.
    bool landed = false;
    bool coin = false;
    bool dashHit = false;
};

// Starts are compared as a complete ordered list, so an empty list demands silence. Stops are only
// searched for, so further stops in the frame do not fail the row.
struct Frame {
    Flags flags;
    // Exactly the sounds started this frame, in order.
    std::vector<std::string> starts;
    // Stops that must be among this frame's calls.
    std::vector<std::string> stops = {};
    // After the frame: -1 not checked, else whether the flag is still up.
    int landedAfter = -1;
    // The second scenario uses both values: the coin is still up (1) after the frame that is
    // grounded and in the air at once, then cleared (0) in the next frame, when its sound plays.
    int coinAfter = -1;
    int dashHitAfter = -1;
};

struct Scenario {
    const char* name;
    std::vector<Frame> frames;
};

void PrintTo(const Scenario& scenario, std::ostream* os) { *os << scenario.name; }

const Flags Still{.grounded = true};
const Flags Walking{.grounded = true, .walking = true};
const Flags Air{.inAir = true};

// Several rows depend on what earlier frames left behind. In the slam scenario, frame 3 raises
// landed but plays SlamHit, so the flag stays up; frame 4 raises nothing, yet plays Land and
// clears it. In the second scenario, the in-air frame stops the idle sound but keeps its latch, so
// the next still frame starts only the coin; walking resets the latch, and the last frame starts
// Idle again.
const std::vector<Scenario> kScenarios = {
    {"idle, walk, idle", {{Still, {Idle}}, {Walking, {Walk}, {IdleStop}}, {Walking, {}}, {Still, {Idle}, {WalkStop}}}},
    {"still but flagged in the air ends the pass, leaving the idle latch and the coin",
     {{Still, {Idle}},
      {{.grounded = true, .inAir = true, .coin = true}, {}, {IdleStop}, -1, 1},
      {Still, {Coin}, {}, -1, 0},
      {Walking, {Walk}},
      {Still, {Idle}}}},
    {"walking into spikes plays the hit once until the flag has been clear",
     {{Walking, {Walk}},
      {{.grounded = true, .walking = true, .spikes = true}, {Spikes}, {WalkStop}},
      {{.inAir = true, .spikes = true}, {}},
      {{.inAir = true, .spikes = true}, {}},
      {Air, {}},
      {{.inAir = true, .spikes = true}, {Spikes}}}},
    {"two coins in one frame play one coin sound",
     {{{.grounded = true, .coin = true}, {Idle, Coin}, {}, -1, 0}, {Still, {}}}},
    {"a slam that lands plays its hit, then the landing one frame later",
     {{{.inAir = true, .slamming = true}, {}},
      {{.inAir = true, .slamming = true}, {}},
      {{.grounded = true, .landed = true}, {Idle, SlamHit}, {}, 1},
      {Still, {Land}, {}, 0},
      {Still, {}}}},
    {"a plain landing plays once and clears the flag",
     {{Air, {}}, {{.grounded = true, .landed = true}, {Idle, Land}, {}, 0}, {Still, {}}}},
    {"a walk loop keeps the run loop from starting until it stops",
     {{{.grounded = true, .walking = true, .running = true}, {Walk}},
      {{.grounded = true, .running = true}, {Run}, {WalkStop}}}},
    {"a punch sounds only with a dash; the dash hit clears its flag",
     {{{.grounded = true, .dashing = true, .punching = true}, {DashGrounded}},
      {{.grounded = true, .dashing = true, .punching = true}, {}},
      {{.inAir = true, .dashing = true}, {}},
      {{.inAir = true, .dashing = true, .punching = true}, {Dash}},
      {Air, {}},
      {{.inAir = true, .punching = true}, {}},
      {{.inAir = true, .dashHit = true}, {DashHit}, {}, -1, -1, 0},
      {Air, {}}}},
};

class PlayerMovementSoundsTest : public PlayerSoundsFixture, public ::testing::WithParamInterface<Scenario> {
protected:
    static void Apply(PlayerController* p, const Flags& f) {
        p->grounded = f.grounded;
        p->isInAir = f.inAir;
        p->isWalking = f.walking;
        p->isRunning = f.running;
        p->dashing = f.dashing;
        p->isPunching = f.punching;
        p->IsDamagedBySpikes(f.spikes);
        p->_isSlamming = f.slamming;
        // Passing false through would clear the flag from the script and hide whether the emitter
        // did it. It would also lose a landing that has to wait a frame behind the slam hit.
        if (f.landed) p->HasJustLanded(true);
        if (f.coin) p->CoinCollected(true);
        if (f.dashHit) p->HasDashHitEnemy(true);
    }
};

TEST_P(PlayerMovementSoundsTest, FrameByFrame) {
    PlayerController* p = ContentPlayer(true);
    ASSERT_NE(p, nullptr);
    // Drops the calls logged while the player was created, so frame 1 is compared with its own
    // sounds only.
    Fresh();
    int n = 0;
    for (const Frame& frame : GetParam().frames) {
        ++n;
        Apply(p, frame.flags);
        Step(1);
        const std::vector<std::string> calls = Fresh();
        EXPECT_EQ(Only(calls, "Start "), frame.starts) << "frame " << n;
        const std::vector<std::string> stops = Only(calls, "Stop ");
        for (const auto& stop : frame.stops) {
            EXPECT_NE(std::find(stops.begin(), stops.end(), stop), stops.end()) << "frame " << n << ": " << stop;
        }
        // Negative means the row makes no claim about the flag; 0 and 1 are compared as down and
        // up.
        if (frame.landedAfter >= 0) EXPECT_EQ(p->HasJustLanded(), frame.landedAfter == 1) << "frame " << n;
        if (frame.coinAfter >= 0) EXPECT_EQ(p->CoinCollected(), frame.coinAfter == 1) << "frame " << n;
        if (frame.dashHitAfter >= 0) EXPECT_EQ(p->HasDashHitEnemy(), frame.dashHitAfter == 1) << "frame " << n;
    }
}

INSTANTIATE_TEST_SUITE_P(Scenarios, PlayerMovementSoundsTest, ::testing::ValuesIn(kScenarios),
                         [](const ::testing::TestParamInfo<Scenario>& info) {
                             std::string name;
                             // Test names may not contain spaces or punctuation, so "idle, walk,
                             // idle" becomes "idlewalkidle". Scenario names must remain distinct
                             // after this stripping. The cast matters because isalnum is undefined
                             // for negative char values.
                             for (const char* c = info.param.name; *c; ++c)
                                 if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
                             return name;
                         });

using PlayerHeightTest = PlayerSoundsFixture;

TEST_F(PlayerHeightTest, HeightIsSetOnTheFirstFrameAndThenOnlyWhenItChanges) {
    // Gives the parameter a value other than 0 before the player exists, so the write expected
    // below has something to change.
    platform::AudioSystem::Instance().SetParameterByName("Height", 7.0f, true);
    Fresh();
    PlayerController* p = ContentPlayer(true);
    ASSERT_NE(p, nullptr);
    // No step is needed before this check: the write is already in the log when ContentPlayer
    // returns. Height 0 differs from the remembered -1, which is why it is sent at all.
    EXPECT_EQ(Only(Fresh(), "Global Height"), std::vector<std::string>{"Global Height=0 at once"})
        << "the remembered height starts at -1";

    // A value set elsewhere stays while the character's height does not change.
    platform::AudioSystem::Instance().SetParameterByName("Height", 5.0f, true);
    Fresh();
    Step(3);
    // The emitter compares the height with the one it remembers, not with the parameter's current
    // value, so the 5 set here is left alone.
    EXPECT_TRUE(Only(Fresh(), "Global Height").empty());

    // The expected 2.5 is 3.4 minus the starting height of 0.9.
    p->transform->SetPosition({0.0f, 3.4f, 0.0f});
    Step(1);
    EXPECT_EQ(Only(Fresh(), "Global Height"), std::vector<std::string>{"Global Height=2.5 at once"})
        << "measured from where the character stood at start";
    Step(2);
    EXPECT_TRUE(Only(Fresh(), "Global Height").empty());
}

using PlayerLandingTest = PlayerSoundsFixture;

TEST_F(PlayerLandingTest, AJumpThatLandsSoundsOnceAndTheFlagIsCleared) {
    PlayerController* p = ContentPlayer();
    ASSERT_NE(p, nullptr);
    // Past the gun swap of the start, which holds jumps back.
    Step(30);
    p->Jump(false);
    // Without a jump actually under way, the landing count below would prove nothing.
    ASSERT_TRUE(p->isJumping);
    Fresh();
    int lands = 0;
    for (int i = 0; i < 200; ++i) {
        Step(1);
        for (const auto& line : Only(Fresh(), "Start ")) lands += line == Land;
        // The grounded flag is ignored for the first 11 frames, so one still up just after
        // take-off cannot end the loop early. The limit of 200 frames keeps a jump that never
        // lands from hanging the test.
        if (p->grounded && i > 10) break;
    }
    // Three more frames catch a landing sound that comes after the grounded flag, and would also
    // reveal a second one.
    Step(3);
    for (const auto& line : Only(Fresh(), "Start ")) lands += line == Land;
    EXPECT_EQ(lands, 1);
    EXPECT_FALSE(p->HasJustLanded()) << "the landing sound clears the character's flag";
}

} // namespace
} // namespace audiotest
