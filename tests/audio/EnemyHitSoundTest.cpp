/*
 * Counts how often each of three enemy sound emitters starts its hit event while the enemy's
 * health changes from frame to frame. HitsFor builds a fresh enemy, hangs the emitter on a child
 * object, feeds it one row of health values and returns the number of starts in the log. The test
 * first puts all three events into a looping bank, then runs each row against the crab, slime and
 * bug emitters, which have separate expected counts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EmitterWorld.hpp"
#include "combat/enemies/BaseEnemyScript.hpp"
#include "engine/GameObject.hpp"
#include "engine/content/TypeRegistry.hpp"
#include "engine/physics2d/Rigidbody2D.hpp"

namespace {

using Tallowick::Wrenfall::BaseEnemyScript;

struct Emitter {
    const char* emitter;
    const char* enemy;
    const char* hit;
};
const Emitter kCrab{"CrabAudio", "CrabEnemyScript", "event:/SFX/ENM/Crab/SFX_Crab_Get_Hit_Close"};
const Emitter kSlime{"SlimeAudio", "SlimeEnemyScript", "event:/SFX/ENM/Slime/SFX_Slime_Get_Hit"};
const Emitter kBug{"BlueBugAudio", "BugEnemyScript", "event:/SFX/ENM/Blue Bug/SFX_Blue_Bug_Get_Hit"};

// Health values per frame (several in one frame: set one after the other
// before that frame runs), from a maximum of 100.
struct Case {
    const char* name;
    std::vector<std::vector<float>> frames;
    // Expected starts, one per emitter, because the same health row can differ: hit, heal, hit
    // gives 1 for the crab and slime but 2 for the bug.
    int crab;
    int slime;
    int bug;
};

class EnemyHitSoundTest : public support::EmitterWorld {
protected:
    int HitsFor(const Emitter& e, const Case& c) {
        engine::GameObject* root = Create("Enemy");
        root->AddComponent<engine::Rigidbody2D>()->bodyType = engine::RigidbodyType2D::Kinematic;
        auto* enemy = dynamic_cast<BaseEnemyScript*>(engine::TypeRegistry::Find(e.enemy)->addComponent(*root));
        // With the enemy script disabled, the health changes only where this test writes it.
        enemy->SetEnabled(false);
        enemy->enemyMaximumHealth = 100.0f;
        enemy->enemyCurrentHealth = 100.0f;
        engine::GameObject* model = Create("Model");
        model->transform->SetParent(root->transform, false);
        engine::TypeRegistry::Find(e.emitter)->addComponent(*model);
        // One frame at full health passes before the log is cleared, so sounds made on creation
        // are not counted as hits.
        Step();
        ClearCalls();
        for (const auto& frame : c.frames) {
            // Only the last value is left when the frame runs: {80, 60} is seen as a single drop
            // from 100 to 60.
            for (float health : frame) enemy->enemyCurrentHealth = health;
            Step();
        }
        // Counted before the enemy is destroyed, so nothing logged during its removal can change
        // the result.
        const int hits = Count("Start " + std::string(e.hit));
        engine::Object::Destroy(root);
        Step();
        return hits;
    }
};

TEST_F(EnemyHitSoundTest, HealthDropsPlayTheHitSound) {
    const Case cases[] = {
        {"one hit 100 to 60", {{60}}, 1, 1, 1},
        {"a killing hit", {{0}}, 0, 0, 0},
        {"hit, heal to 80, hit to 70", {{60}, {80}, {70}}, 1, 1, 2},
        {"two drops in one frame", {{80, 60}}, 1, 1, 1},
        {"a drop, then the same health", {{60}, {60}, {60}}, 1, 1, 1},
    };
    UseLoopingBank({kCrab.hit, kSlime.hit, kBug.hit});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(HitsFor(kCrab, c), c.crab);
        EXPECT_EQ(HitsFor(kSlime, c), c.slime);
        EXPECT_EQ(HitsFor(kBug, c), c.bug);
    }
}

} // namespace
