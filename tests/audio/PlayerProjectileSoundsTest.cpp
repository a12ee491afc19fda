// Bullet, grenade and balloon sounds on their authored templates (and a
// hand-made ray beam and bouncing grenade), read from the call log.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PlayerSoundsFixture.hpp"
#include "audio/BalloonAudio.hpp"
#include "audio/GrenadeBulletAudio.hpp"
#include "audio/PCBulletAudio.hpp"
#include "core/balloons/NewBalloonController.hpp"
#include "engine/physics2d/CircleCollider2D.hpp"
#include "engine/physics2d/Rigidbody2D.hpp"
#include "engine/render/ParticleSystem.hpp"

namespace audiotest {
namespace {

using Tallowick::Wrenfall::BalloonAudio;
using Tallowick::Wrenfall::GrenadeBulletAudio;
using Tallowick::Wrenfall::NewBalloonController;
using Tallowick::Wrenfall::PCBulletAudio;
using Tallowick::Wrenfall::PCGunsAudio;

// The tests read sounds as one-line texts from the recorded calls, and the two helpers here cover
// the usual steps: placing an authored object and asking which events started during the next
// frames.
class PlayerProjectileSoundsTest : public PlayerSoundsFixture {
protected:
    engine::GameObject* FromTemplate(const char* path, engine::Vector3 at = {}) {
        auto authored = engine::Resources::Load<engine::ObjectTemplate>(path);
        return engine::Instantiate(authored, at, engine::Quaternion::identity);
    }
    // Steps first and reads afterwards, so the result covers these frames and whatever was logged
    // since the last read. Fresh empties the whole record, so Stop lines from the same frames are
    // lost here; a test that wants them calls Step and Fresh itself.
    std::vector<std::string> Starts(int frames = 1) {
        Step(frames);
        return Only(Fresh(), "Start ");
    }
};

// Follows one rifle bullet through the switching on and off that a pool does: off before its first
// frame, on, off, and on again. The travel sound belongs to switching on and the hit sound to
// switching off, except for that very first switch-off.
TEST_F(PlayerProjectileSoundsTest, APooledBulletIsSilentUntilItFliesThenSoundsItsTravelAndItsHit) {
    ContentPlayer(true);
    Step(2);
    Fresh();
    engine::GameObject* bullet = FromTemplate("templates/weapons/bullets/RifleGunBullet");
    ASSERT_NE(bullet, nullptr);
    ASSERT_NE(bullet->GetComponentInChildren<PCBulletAudio>(), nullptr);
    // The pool switches each new bullet off before its first frame.
    bullet->SetActive(false);
    // Two frames pass while the bullet is inactive, so a hit sound started by the switch-off or by
    // a later frame would show up in this read.
    Step(2);
    EXPECT_TRUE(Only(Fresh(), "Start ").empty()) << "the first switch-off plays no hit";

    bullet->SetActive(true);
    EXPECT_EQ(Starts(), std::vector<std::string>{"Start event:/SFX/PC/Bullets/SFX_PC_Rifle_Gun_Bullet"});
    EXPECT_TRUE(Starts(3).empty()) << "once per flight";
    // No frame is stepped between this call and the read below, so the hit has to start inside
    // SetActive(false) itself, not in a later update.
    bullet->SetActive(false);
    EXPECT_EQ(Only(Fresh(), "Start "),
              std::vector<std::string>{"Start event:/SFX/PC/Bullets/SFX_PC_Rifle_Gun_Bullet_Hit"});
    bullet->SetActive(true);
    EXPECT_EQ(Starts(), std::vector<std::string>{"Start event:/SFX/PC/Bullets/SFX_PC_Rifle_Gun_Bullet"})
        << "every flight re-arms it";
}

// Only the guns' _isFingerDown flag changes between the checks, so it alone drives the beam's
// start and stop. The emitter sits on a child of the object named RayShot, and its particle system
// has emission turned off.
TEST_F(PlayerProjectileSoundsTest, TheRayBeamSoundsWhileFireIsHeldAndStopsOnceOnRelease) {
    auto* guns = Create("Guns")->AddComponent<PCGunsAudio>();
    engine::GameObject* beam = Create("RayShot");
    engine::GameObject* sound = Create("BeamSound");
    sound->transform->SetParent(beam->transform);
    sound->AddComponent<engine::ParticleSystem>()->emission.enabled = false;
    sound->AddComponent<PCBulletAudio>();
    Step(1);
    Fresh();

    guns->_isFingerDown = true;
    EXPECT_EQ(Starts(), std::vector<std::string>{"Start event:/SFX/PC/Bullets/SFX_PC_Ray_Gun_Bullet"});
    EXPECT_TRUE(Starts(2).empty());
    guns->_isFingerDown = false;
    // Stepped by hand because Starts would throw the awaited Stop line away with the rest of the
    // record.
    Step(1);
    EXPECT_EQ(Only(Fresh(), "Stop "),
              std::vector<std::string>{"Stop event:/SFX/PC/Bullets/SFX_PC_Ray_Gun_Bullet fade"});
    // The finger stays up for two more frames, and a stop repeated on each frame of release would
    // be caught here.
    Step(2);
    EXPECT_TRUE(Only(Fresh(), "Stop ").empty()) << "the stop is armed by the next beam sound only";
}

// Separates the contacts counted in hits from the sounds they cause: five contacts are counted,
// but only three of them start the bounce event.
TEST_F(PlayerProjectileSoundsTest, AGrenadeBouncingFiveTimesSoundsThreeBounces) {
    Ground();
    engine::GameObject* grenade = Create("GrenadeGunBullet");
    grenade->transform->SetPosition({0.0f, 1.0f, 0.0f});
    grenade->AddComponent<engine::Rigidbody2D>()->gravityScale = 1.0f;
    // Full bounciness with normal gravity keeps the grenade coming back to the ground, so it can
    // reach five contacts instead of settling after one or two.
    grenade->AddComponent<engine::CircleCollider2D>()->bounciness = 1.0f;
    auto* sound = grenade->AddComponent<GrenadeBulletAudio>();
    Fresh();
    int bounces = 0;
    // Each pass steps one frame through Starts. The 2000-frame limit ends the loop if the grenade
    // never lands five times, and the assertion on hits then reports it.
    for (int i = 0; i < 2000 && sound->hits < 5; ++i) {
        for (const auto& line : Starts())
            bounces += line == "Start event:/SFX/PC/Bullets/SFX_PC_Grenade_Gun_Bullet_Hit";
    }
    ASSERT_EQ(sound->hits, 5);
    EXPECT_EQ(bounces, 3);

    // The count is read without stepping a frame, so the reset has to happen within this off and
    // on switch.
    grenade->SetActive(false);
    grenade->SetActive(true);
    EXPECT_EQ(sound->hits, 0) << "a new flight counts again";
}

struct BalloonRow {
    const char* balloon;
    const char* rising; // null: silent
    const char* falling; // null: silent
};

// Each balloon goes through heights 5.0, 5.5, 6.0, 6.0 and 4.0, giving a rise, a continued rise, a
// rest and a fall. Red rises with its Fast event and falls with its Slow one; blue has them the
// other way round.
TEST_F(PlayerProjectileSoundsTest, RedAndBlueBalloonsSoundTheirMotionEverySecondFrameOtherColoursNone) {
    const BalloonRow rows[] = {
        {"RedBalloon", "event:/SFX/Features/SFX_Red_Balloon_Fast", "event:/SFX/Features/SFX_Red_Balloon_Slow"},
        {"BlueBalloon", "event:/SFX/Features/SFX_Blue_Balloon_Slow", "event:/SFX/Features/SFX_Blue_Balloon_Fast"},
        {"GreenBalloon", nullptr, nullptr},
        {"PurpleBalloon", nullptr, nullptr},
        {"BrownBalloon", nullptr, nullptr},
    };
    ContentPlayer(true);
    // Turns a null path into an empty list, so silent and sounding colours go through the same
    // comparisons.
    auto started = [](const char* path) {
        return path ? std::vector<std::string>{std::string("Start ") + path} : std::vector<std::string>{};
    };
    for (const BalloonRow& row : rows) {
        engine::GameObject* balloon =
            FromTemplate((std::string("templates/balloons/") + row.balloon).c_str(), {20.0f, 5.0f, 0.0f});
        ASSERT_NE(balloon, nullptr) << row.balloon;
        ASSERT_NE(balloon->GetComponent<BalloonAudio>(), nullptr) << row.balloon;
        // Moved by hand only.
        balloon->GetComponent<NewBalloonController>()->SetEnabled(false);
        // This is the first frame of the two-frame rhythm, so the single frame stepped after the
        // move to 5.5 is the one that compares heights. Later phases step two frames and so
        // contain one comparison each. The read that follows also drops anything logged while the
        // previous balloon was destroyed.
        Step(1);
        Fresh();

        balloon->transform->SetPosition({20.0f, 5.5f, 0.0f});
        EXPECT_EQ(Starts(), started(row.rising)) << row.balloon << " rising, compared on the second frame";
        balloon->transform->SetPosition({20.0f, 6.0f, 0.0f});
        EXPECT_TRUE(Starts(2).empty()) << row.balloon << " still rising: once";
        Step(2);
        const std::vector<std::string> still = Fresh();
        if (row.rising) {
            EXPECT_EQ(Only(still, "Stop "), std::vector<std::string>{"Stop " + std::string(row.rising) + " fade"})
                << row.balloon << " standing still stops it";
        }
        balloon->transform->SetPosition({20.0f, 4.0f, 0.0f});
        EXPECT_EQ(Starts(2), started(row.falling)) << row.balloon << " falling";
        engine::Object::Destroy(balloon);
    }
}

} // namespace
} // namespace audiotest
