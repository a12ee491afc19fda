// The authored player's animator calls the body sounds from its clips: the
// character acts through its own controller and the real animator, and the
// sounds arrive on the recording back end. The standalone rig shares that
// animator without any emitter and logs no missing receiver.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "PlayerSoundsFixture.hpp"
#include "engine/animation/Animator.hpp"

namespace audiotest {
namespace {

std::string Started(const std::string& event) { return "Start event:/SFX/PC/" + event; }

struct ClipRow {
    const char* name;
    // Acts on the character; `step` runs frames between its moves.
    std::function<void(PlayerController*, const std::function<void(int)>& step)> act;
    // Sounds that must start, in this order, within a second of the act.
    std::vector<std::string> starts;
    // Sounds that must not start in that second.
    std::vector<std::string> absent = {};
};

void PrintTo(const ClipRow& row, std::ostream* os) { *os << row.name; }

using Steps = std::function<void(int)>;

void Airborne(PlayerController* p, const Steps& step) {
    p->Jump(false);
    step(8);
}

const std::vector<ClipRow> kRows = {
    {"jump",
     [](PlayerController* p, const Steps&) { p->Jump(false); },
     {Started("Air/SFX_PC_Normal_Jump")},
     {Started("Air/SFX_PC_Super_Jump_Flip")}},
    {"double jump",
     [](PlayerController* p, const Steps& step) {
         Airborne(p, step);
         p->Jump(false);
     },
     {Started("Air/SFX_PC_Normal_Jump"), Started("Air/SFX_PC_Super_Jump_Flip")}},
    {"punch without a dash",
     [](PlayerController* p, const Steps&) {
         p->canDash = false;
         p->Melee(false);
     },
     {Started("Feature/SFX_PC_Punch")},
     {Started("Feature/SFX_PC_Dash_Grounded"), Started("Feature/SFX_PC_Dash")}},
    {"dash on the ground, then the punch lands",
     [](PlayerController* p, const Steps&) { p->Melee(false); },
     {Started("Feature/SFX_PC_Dash_Grounded"), Started("Feature/SFX_PC_Punch")}},
    {"air slam",
     [](PlayerController* p, const Steps& step) {
         Airborne(p, step);
         p->MeleeAirSlam();
     },
     {Started("Feature/SFX_PC_Slam_Attack")}},
    {"death", [](PlayerController* p, const Steps&) { p->Death(); }, {Started("Grounded/SFX_PC_Ground_Death")}},
    {"swing right then left",
     [](PlayerController* p, const Steps& step) {
         p->Swinging(1);
         step(5);
         p->Swinging(-1);
     },
     {Started("Air/SFX_PC_Swing_Right"), Started("Air/SFX_PC_Swing_Left")}},
};

class PlayerClipSoundsTest : public PlayerSoundsFixture, public ::testing::WithParamInterface<ClipRow> {};

TEST_P(PlayerClipSoundsTest, TheClipCallsTheSound) {
    PlayerController* p = ContentPlayer();
    ASSERT_NE(p, nullptr);
    // Past the gun swap of the start, which holds jumps and punches back.
    Step(30);
    Fresh();
    GetParam().act(p, [this](int frames) { Step(frames); });
    Step(50);
    std::vector<std::string> starts = Only(Fresh(), "Start ");
    auto at = starts.begin();
    for (const std::string& wanted : GetParam().starts) {
        at = std::find(at, starts.end(), wanted);
        ASSERT_NE(at, starts.end()) << wanted << " (in order)";
        ++at;
    }
    for (const std::string& unwanted : GetParam().absent)
        EXPECT_EQ(std::count(starts.begin(), starts.end(), unwanted), 0) << unwanted;
    for (const std::string& wanted : GetParam().starts)
        EXPECT_EQ(std::count(starts.begin(), starts.end(), wanted), 1) << wanted << " plays once";
    EXPECT_EQ(Log().Count("has no receiver"), 0);
}

INSTANTIATE_TEST_SUITE_P(Acts, PlayerClipSoundsTest, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<ClipRow>& info) {
                             std::string name;
                             for (const char* c = info.param.name; *c; ++c)
                                 if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
                             return name;
                         });

using PlayerClipHoldTest = PlayerSoundsFixture;

TEST_F(PlayerClipHoldTest, HangingOnABalloonSoundsTheGrabOnce) {
    PlayerController* p = ContentPlayer(true);
    ASSERT_NE(p, nullptr);
    engine::Animator* animator = p->GetComponentInChildren<engine::Animator>();
    ASSERT_NE(animator, nullptr);
    Fresh();
    // The character asks for the hang every step it holds the balloon.
    int grabs = 0;
    for (int i = 0; i < 150; ++i) {
        animator->SetTrigger("BalloonGrab");
        Step(1);
        for (const auto& line : Only(Fresh(), "Start ")) grabs += line == Started("Grounded/SFX_PC_Grab_Balloon_Stem");
    }
    EXPECT_EQ(grabs, 1);
}

using SharedAnimatorRigTest = PlayerSoundsFixture;

TEST_F(SharedAnimatorRigTest, TheRigPlaysEverySoundStateWithoutAMissingReceiver) {
    Ground();
    engine::GameObject* rig =
        engine::Instantiate(engine::Resources::Load<engine::ObjectTemplate>("templates/multiplayer/PlayerRig"),
                            {0.0f, 0.9f, 0.0f}, engine::Quaternion::identity);
    ASSERT_NE(rig, nullptr);
    engine::Animator* animator = rig->GetComponentInChildren<engine::Animator>();
    ASSERT_NE(animator, nullptr);
    Step(2);
    for (const char* state :
         {"GroundJump", "GroundJumpDouble", "Punch", "AirSlam", "BalloonHang", "SwingRight", "SwingLeft", "Death"}) {
        animator->Play(state);
        Step(3);
    }
    EXPECT_EQ(Log().Count("has no receiver"), 0);
    EXPECT_TRUE(Only(Fresh(), "Start ").empty()) << "the rig carries no emitter";
}

} // namespace
} // namespace audiotest
