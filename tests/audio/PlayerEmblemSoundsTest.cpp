// The emblem emitter on the authored player: pick-ups in use are put on the
// character's emblem controller directly, the HUD timer is a plain image.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PlayerSoundsFixture.hpp"
#include "core/emblems/EmblemController.hpp"
#include "core/emblems/TEMPLATE_EMBLEM.hpp"
#include "engine/ui/Image.hpp"

namespace audiotest {
namespace {

using Tallowick::Wrenfall::EmblemController;
using Tallowick::Wrenfall::TEMPLATE_EMBLEM;

// Puts pick-ups on the authored player's emblem controller, steps one frame at a time and compares
// the audio calls logged in that frame with the expected lines. SetUp clears the log once the
// player exists, and Frame steps and then drains it, so a result holds one frame's calls. The
// tests create the timer image themselves, since its fill becomes EmblemProgress and no sound
// starts without it.
const std::string Shield = "event:/SFX/PC/Emblems/SFX_PC_Emblems_Energy_Shield";
const std::string Jetpack = "event:/SFX/PC/Emblems/SFX_PC_Emblems_Jetpack";

class PlayerEmblemSoundsTest : public PlayerSoundsFixture {
protected:
    void SetUp() override {
        PlayerSoundsFixture::SetUp();
        player_ = ContentPlayer();
        ASSERT_NE(player_, nullptr);
        controller_ = player_->GetComponent<EmblemController>();
        ASSERT_NE(controller_, nullptr);
        Fresh();
    }
    // A pick-up object of that name, switched off so it does nothing by itself.
    Tallowick::Wrenfall::Emblem* PickUp(const std::string& name) {
        // The component type is the same for each pick-up, so the object's name selects the sound:
        // "JetpackEmblem" leads to the Jetpack event and "DoubleTimeEmblem" to Double_Time.
        auto* emblem = Create(name)->AddComponent<TEMPLATE_EMBLEM>();
        emblem->SetEnabled(false);
        return emblem;
    }
    engine::Image* TimerFill(float fill) {
        auto* image = Create("Timer_Fill")->AddComponent<engine::Image>();
        image->fillAmount = fill;
        return image;
    }
    std::vector<std::string> Frame() {
        Step(1);
        return Fresh();
    }

    PlayerController* player_ = nullptr;
    EmblemController* controller_ = nullptr;
};

TEST_F(PlayerEmblemSoundsTest, ASecondEmblemWhileOneIsActiveIsSilent) {
    TimerFill(0.75f);
    EXPECT_TRUE(Frame().empty());
    controller_->ActiveEmblems.push_back(PickUp("EnergyShieldEmblem"));
    // Release directly follows Start, yet the parameter still reaches the sound afterwards. The
    // 0.75 is the fill given to the timer image.
    EXPECT_EQ(Frame(), std::vector<std::string>({"Start " + Shield, "Release " + Shield,
                                                 "Parameter " + Shield + " EmblemProgress=0.75 seek"}));
    controller_->ActiveEmblems.push_back(PickUp("JetpackEmblem"));
    EXPECT_EQ(Frame(), std::vector<std::string>{"Parameter " + Shield + " EmblemProgress=0.75 seek"})
        << "the newer one is the most recent, but no frame without an emblem came between";

    controller_->ActiveEmblems.clear();
    // This empty frame is what lets the next emblem start a sound.
    EXPECT_TRUE(Frame().empty());
    controller_->ActiveEmblems.push_back(PickUp("JetpackEmblem"));
    EXPECT_EQ(Only(Frame(), "Start "), std::vector<std::string>{"Start " + Jetpack}) << "after a frame without any";
}

TEST_F(PlayerEmblemSoundsTest, WithoutTheHudTimerTheSoundWaitsForIt) {
    Frame();
    controller_->ActiveEmblems.push_back(PickUp("DoubleTimeEmblem"));
    // The failed frame must not use up the start: the emblem stays in the list, and its sound
    // begins once the image exists.
    EXPECT_TRUE(Frame().empty());
    EXPECT_TRUE(Log().Contains("Cannot find the _timerObject!"));
    TimerFill(1.0f);
    EXPECT_EQ(Only(Frame(), "Start "),
              std::vector<std::string>{"Start event:/SFX/PC/Emblems/SFX_PC_Emblems_Double_Time"});
}

} // namespace
} // namespace audiotest
