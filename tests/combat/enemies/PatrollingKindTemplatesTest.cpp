// The authored bug, butterfly, slime and Ugly: each template builds without a
// content fault, its references are wired, and its own clips drive it.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "EnemyWorld.hpp"
#include "combat/enemies/BugEnemyScript.hpp"
#include "combat/enemies/ButterflyEnemyScript.hpp"
#include "combat/enemies/ParticleBulletScript.hpp"
#include "combat/enemies/SlimeEnemyScript.hpp"
#include "combat/enemies/UglyEnemyScript.hpp"
#include "engine/content/Instantiate.hpp"
#include "engine/physics2d/CircleCollider2D.hpp"
#include "engine/resources/ObjectTemplate.hpp"
#include "engine/resources/Resources.hpp"

namespace enemytest {
namespace {

using engine::Vector2;
using engine::Vector3;
namespace wf = Tallowick::Wrenfall;

// Puts authored templates into the world by name. Every placed enemy stays there until the test
// ends, so a test that needs several of them spaces them out along x.
class PatrollingKindTemplatesTest : public EnemyWorld {
protected:
    template <class Kind>
    Kind* Place(const std::string& name, Vector2 at = {0.0f, 2.0f}) {
        // The name is joined to a fixed folder, so "Bug" loads "templates/enemies/Bug". A template
        // that can't be loaded, a failed instantiation or an object without a Kind component gives
        // null, which is why callers assert the result before using it.
        auto original = engine::Resources::Load<engine::ObjectTemplate>("templates/enemies/" + name);
        if (!original) return nullptr;
        engine::GameObject* go = engine::Instantiate(original, Vector3(at.x, at.y, 0.0f), engine::Quaternion::identity);
        return go ? go->GetComponent<Kind>() : nullptr;
    }
    // The clip's work has been done within `frames` frames.
    bool Within(int frames, const std::function<bool()>& done) { return Pump().StepUntil(done, frames); }
};

TEST_F(PatrollingKindTemplatesTest, EachTemplateIsWiredAndItsClipsDriveIt) {
    // Bug and butterfly: the shot clip shoots, then ends the shot.
    {
        SCOPED_TRACE("Bug");
        auto* bug = Place<wf::BugEnemyScript>("Bug");
        ASSERT_NE(bug, nullptr);
        // One frame has to pass first, because a component is started by its first frame and the
        // checks below read what it has by then.
        Step();
        ASSERT_TRUE(bug->enemyAnimationEventReference);
        ASSERT_TRUE(bug->GetEnemyAnimatorReference()->IsInitialized());
        EXPECT_NE(dynamic_cast<engine::CircleCollider2D*>(bug->mainCollider.Get()), nullptr);
        // The bullet's damage is compared with the bug's own value, not with a number, so the
        // authored damage can change without touching the test.
        EXPECT_FLOAT_EQ(
            bug->enemyParticleSystemReference->gameObject->GetComponent<wf::ParticleBulletScript>()->_damage,
            bug->enemyDamage);
        bug->GetEnemyAnimatorReference()->SetBool("Shooting", true);
        // Both conditions must hold in the same frame: one shot counted and the flag cleared
        // again. A clip that shoots but leaves "Shooting" set runs out the 60 frames and fails.
        EXPECT_TRUE(Within(60, [&] {
            return bug->enemyRangedShotCounter == 1 && !bug->GetEnemyAnimatorReference()->GetBool("Shooting");
        }));
    }
    {
        SCOPED_TRACE("Butterfly");
        auto* butterfly = Place<wf::ButterflyEnemyScript>("Butterfly", {10.0f, 2.0f});
        ASSERT_NE(butterfly, nullptr);
        Step();
        butterfly->GetEnemyAnimatorReference()->SetBool("Shooting", true);
        EXPECT_TRUE(Within(60, [&] {
            return butterfly->enemyRangedShotCounter == 1 &&
                   !butterfly->GetEnemyAnimatorReference()->GetBool("Shooting");
        }));
    }
    // The slime leaves its spawn by its clip; the Ugly's teleport clip sends its three events.
    {
        SCOPED_TRACE("Slime");
        auto* slime = Place<wf::SlimeEnemyScript>("Slime", {20.0f, 2.0f});
        ASSERT_NE(slime, nullptr);
        Step();
        // Checked after one frame, so that the wait below proves a change of state and not a slime
        // that began elsewhere.
        EXPECT_EQ(slime->currentState, wf::SlimeEnemyScript::States::SPAWN);
        EXPECT_TRUE(Within(80, [&] { return slime->currentState != wf::SlimeEnemyScript::States::SPAWN; }));
    }
    {
        SCOPED_TRACE("Ugly");
        auto* ugly = Place<wf::UglyEnemyScript>("Ugly", {30.0f, 2.0f});
        ASSERT_NE(ugly, nullptr);
        Step();
        ASSERT_TRUE(ugly->uglyBullet);
        EXPECT_FLOAT_EQ(ugly->uglyBullet->_damage, ugly->enemyDamage);
        ugly->GetEnemyAnimatorReference()->SetTrigger("Teleport");
        // The events are seen through the log. Count compares whole lines, so "Teleport" below is
        // not also counted for "TeleportStart" or "TeleportEnd". Waiting for the end event first
        // gives the other two time to arrive.
        EXPECT_TRUE(Within(80, [&] { return Count("TeleportEnd") == 1; }));
        EXPECT_EQ(Count("TeleportStart"), 1);
        EXPECT_EQ(Count("Teleport"), 1);
    }
    // Runs after all four blocks, so a warning logged by any of these templates fails the test and
    // shows its text.
    for (const engine::LogLine& line : Log().Lines())
        EXPECT_NE(line.severity, engine::LogSeverity::Warning) << line.text;
}

TEST_F(PatrollingKindTemplatesTest, ABulletInTheAuthoredBrainExplodesTheSlime) {
    auto* slime = Place<wf::SlimeEnemyScript>("Slime");
    ASSERT_NE(slime, nullptr);
    Step();
    engine::GameObject* bullet = Create("Bullet");
    bullet->tag = "Bullet";
    bullet->layer = Layer("BulletLayer");
    // Low and to the left of the slime's position, a place where a bullet of radius 0.05 meets the
    // body but not the brain. Without gravity it stays there for the three frames.
    bullet->transform->SetPosition(slime->transform->GetPosition() + Vector3(-0.5f, -0.2f, 0.0f));
    bullet->AddComponent<engine::Rigidbody2D>()->gravityScale = 0.0f;
    auto* shape = bullet->AddComponent<engine::CircleCollider2D>();
    shape->radius = 0.05f;
    shape->isTrigger = true;
    Step(3);
    EXPECT_NE(slime->currentState, wf::SlimeEnemyScript::States::DEATH) << "the body is hit, not the brain";
    // The same bullet is moved to 0.35 straight above the slime's position, so only the place of
    // the hit differs from the first half.
    bullet->transform->SetPosition(slime->transform->GetPosition() + Vector3(0.0f, 0.35f, 0.0f));
    ASSERT_TRUE(Within(5, [&] { return slime->currentState == wf::SlimeEnemyScript::States::DEATH; }));
    EXPECT_FALSE(slime->IsDead()) << "an explosion, not the base death";
}

} // namespace
} // namespace enemytest
