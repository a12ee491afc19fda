/*
 * Checks when projectile emitters start and stop their travel sound and when they add an impact
 * sound, by counting recorded audio calls. Particle emitters are built by type name from a table
 * and driven by playing, stopping and reporting a hit on a bare particle system. The skull and
 * clam shots come from authored templates and are driven by their own burst or end. Each test sets
 * its counts against the calls recorded so far, so the places where the record is cleared matter.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EmitterWorld.hpp"
#include "combat/enemies/SkullBullet.hpp"
#include "engine/GameObject.hpp"
#include "engine/content/Instantiate.hpp"
#include "engine/content/TypeRegistry.hpp"
#include "engine/render/ParticleCollisionHandler.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/resources/ObjectTemplate.hpp"
#include "engine/resources/Resources.hpp"

namespace {

using Tallowick::Wrenfall::SkullBullet;

// The particle-shot emitters: travel sound, and what a particle hit adds.
struct ParticleEmitter {
    // The name under which TypeRegistry finds the component, so no emitter header is needed here.
    const char* emitter;
    const char* travel;
    const char* impact; // null: none
    // True if a particle hit also stops the travel sound with a fade; when false, the travel sound
    // gets no stop call from the hit.
    bool fadesTravel;
};
// Two rows differ from the rest: BlueBugBulletAudio leaves its travel sound running on a hit, and
// SkullLightningAudio has no impact event.
const ParticleEmitter kParticleEmitters[] = {
    {"LargeButterflyBulletAudio", "event:/SFX/ENM/Large Butterfly/SFX_Large_Butterfly_Bullet",
     "event:/SFX/ENM/Large Butterfly/SFX_Large_Butterfly_Bullet_Hit", true},
    {"CrabBulletAudio", "event:/SFX/ENM/Crab/SFX_Crab_Bullet", "event:/SFX/ENM/Crab/SFX_Crab_Bullet_Impact", true},
    {"ShellBugBulletAudio", "event:/SFX/ENM/Shell Bug/SFX_Shell_Bug_Bullet_Move",
     "event:/SFX/ENM/Shell Bug/SFX_Shell_Bug_Bullet_Impact", true},
    {"UglyBulletAudio", "event:/SFX/ENM/Ugly/SFX_Ugly_Bullet", "event:/SFX/ENM/Ugly/SFX_Ugly_BulletImpact", true},
    {"BSBulletAudio", "event:/SFX/ENM/Butterfly Small/SFX_Butterfly_Small_Bullet",
     "event:/SFX/ENM/Butterfly Small/SFX_Butterfly_Small_BulletImpact", true},
    {"ColossusBulletAudio", "event:/SFX/ENM/Colossus/SFX_Colossus_Bullet",
     "event:/SFX/ENM/Colossus/SFX_Colossus_BulletImpact", true},
    {"BlueBugBulletAudio", "event:/SFX/ENM/Blue Bug/SFX_Blue_Bug_Bullet_Move",
     "event:/SFX/ENM/Blue Bug/SFX_Blue_Bug_Bullet_Hit", false},
    {"SkullLightningAudio", "event:/SFX/ENM/Skull/SFX_Skull_Lightning_Particle", nullptr, true},
};

const std::string kSkullMove = "event:/SFX/ENM/Skull/SFX_Skull_Bullet_Move";
const std::string kSkullHit = "event:/SFX/ENM/Skull/SFX_Skull_Bullet_Hit";

class ProjectileEmitterTest : public support::EmitterWorld {
protected:
    engine::GameObject* Place(const std::string& path) {
        return engine::Instantiate(engine::Resources::Load<engine::ObjectTemplate>(path));
    }
};

TEST_F(ProjectileEmitterTest, TravelSoundOncePerRunOfTheParticlesAndTheHitAsEachEmitterHasIt) {
    std::vector<std::string> paths;
    for (const auto& e : kParticleEmitters) {
        paths.push_back(e.travel);
        // A null impact must be skipped, because building a std::string from a null pointer is
        // undefined.
        if (e.impact) paths.push_back(e.impact);
    }
    UseLoopingBank(paths);
    for (const auto& e : kParticleEmitters) {
        SCOPED_TRACE(e.emitter);
        const std::string travel = std::string("Start ") + e.travel;
        engine::GameObject* shot = Create("Shot");
        auto* particles = shot->AddComponent<engine::ParticleSystem>();
        // Looping keeps the particles from running out by themselves, so the starts and stops the
        // emitter sees are the ones made below.
        particles->main.loop = true;
        // Stopped before the emitter is added, so its first frames find no running particles and
        // must stay silent.
        particles->Stop(true, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
        engine::Component* emitter = engine::TypeRegistry::Find(e.emitter)->addComponent(*shot);
        Step(3);
        EXPECT_EQ(Count(travel), 0) << "silent while the particles are stopped";

        particles->Play();
        Step(5);
        EXPECT_EQ(Count(travel), 1) << "once however long the particles play";
        particles->Stop(true, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
        // Gives the emitter one frame with the particles stopped, so that the next Play is a new
        // run.
        Step();
        particles->Play();
        Step(3);
        // The record was not cleared since the first run, so the total goes from 1 to 2.
        EXPECT_EQ(Count(travel), 2) << "again after a restart";

        ClearCalls();
        engine::GameObject* wall = Create("Wall");
        // The hit is reported by calling the handler directly, with no physics involved. The cast
        // is needed because the registry hands back a plain Component.
        dynamic_cast<engine::IParticleCollisionHandler*>(emitter)->OnParticleCollision(*wall);
        EXPECT_EQ(Count(std::string("Stop ") + e.travel + " fade"), e.fadesTravel ? 1 : 0);
        // The flag counts as 1 or 0 in the sum: the crab gives 1 + 2 = 3 calls, the blue bug 0 + 2
        // = 2 and the skull lightning 1 + 0 = 1. Comparing the total also rules out calls that the
        // counts around it don't name.
        EXPECT_EQ(Calls().size(), e.fadesTravel + (e.impact ? 2u : 0u)) << "stop, start and release of the impact";
        if (e.impact) {
            EXPECT_EQ(Count(std::string("Start ") + e.impact), 1);
        }
        engine::Object::Destroy(shot);
        engine::Object::Destroy(wall);
        Step();
    }
}

TEST_F(ProjectileEmitterTest, SkullShotSoundsItsFlightOnceAndItsBurstOnce) {
    UseLoopingBank({kSkullMove, kSkullHit});
    engine::GameObject* flying = Place("templates/enemies/SkullShot");
    Step(3);
    EXPECT_EQ(Count("Start " + kSkullMove), 1);
    EXPECT_EQ(Count("Start " + kSkullHit), 0);
    // The shot has already sounded its flight, so the burst must fade that sound once and start
    // the hit once, without starting the flight again.
    flying->GetComponent<SkullBullet>()->StartExplosion();
    Step(3);
    EXPECT_EQ(Count("Stop " + kSkullMove + " fade"), 1);
    EXPECT_EQ(Count("Start " + kSkullHit), 1);
    EXPECT_EQ(Count("Start " + kSkullMove), 1);

    ClearCalls();
    engine::GameObject* burstAtOnce = Place("templates/enemies/SkullShot");
    // Called before any frame is stepped for this shot, so its flight has had no chance to sound.
    burstAtOnce->GetComponent<SkullBullet>()->StartExplosion();
    Step(3);
    EXPECT_EQ(Count("Start " + kSkullHit), 1);
    EXPECT_EQ(Count("Start " + kSkullMove), 0) << "a shot that burst before its first frame never sounded its flight";
}

TEST_F(ProjectileEmitterTest, ClamShotSoundsOnEachLaunchAndItsHitWhenItGoes) {
    const std::string bullet = "event:/SFX/Hazards/SFX_Hazards_Shooting_Clam_Bullet";
    // A Ref rather than a raw pointer, because the shot may end by its own lifetime during the
    // steps below and the test then has to see that it is gone.
    engine::Ref<engine::GameObject> shot = Place("templates/hazards/TrapProjectile");
    // Checked before any frame is stepped, so the launch sound has to start while the template is
    // being instantiated.
    EXPECT_EQ(Count("Start " + bullet), 1);
    EXPECT_EQ(Count("Start " + bullet + "_Hit"), 0);
    // Its lifetime ends it, or the test does.
    Step(2);
    if (shot) engine::Object::Destroy(shot.Get());
    Step();
    // Whichever way the shot ended, the result is the same: one fade of the flight and one hit.
    EXPECT_EQ(Count("Stop " + bullet + " fade"), 1);
    EXPECT_EQ(Count("Start " + bullet + "_Hit"), 1);
    EXPECT_EQ(Count("Start " + bullet), 1);
}

} // namespace
