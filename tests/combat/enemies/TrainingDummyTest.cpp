#include <gtest/gtest.h>

#include <string>

#include "EnemyWorld.hpp"
#include "combat/enemies/EnemeyHealthController.hpp"
#include "engine/render/SkinnedMeshRenderer.hpp"
#include "engine/scene/SceneManager.hpp"
#include "engine/ui/Text.hpp"
#include "support/TouchControls.hpp"

namespace enemytest {
namespace {

using engine::Vector3;

// The test level's training dummy, as authored.
class TrainingDummyTest : public EnemyWorld {
protected:
    void SetUp() override {
        EnemyWorld::SetUp();
        ASSERT_TRUE(engine::SceneManager::LoadScene("TestLevel"));
        // Built at the start of the next frame, started in the one after.
        Step(2);
        // With no finger down the level's touch controls stop the character; these tests drive it directly.
        support::SilenceTouchControls();
        engine::GameObject* dummyObject = engine::GameObject::Find("TrainingDummy");
        ASSERT_NE(dummyObject, nullptr);
        dummy = dummyObject->GetComponent<BaseEnemyScript>();
        engine::GameObject* playerObject = engine::GameObject::Find("Player2D");
        ASSERT_NE(playerObject, nullptr);
        player = playerObject->GetComponent<PlayerController>();
        ASSERT_TRUE(dummy && player);
    }
    bool Grounded(int frames = 200) {
        for (int i = 0; i < frames; ++i) {
            StepFixed();
            if (player->collisions.below) return true;
        }
        return false;
    }
    BaseEnemyScript* dummy = nullptr;
    PlayerController* player = nullptr;
};

TEST_F(TrainingDummyTest, ItShowsItsBarFlashesOnAHitAndShowsTheReadOut) {
    EXPECT_TRUE(dummy->testDamage);
    auto* bar = dummy->GetComponent<Tallowick::Wrenfall::EnemeyHealthController>();
    ASSERT_TRUE(bar && bar->healthBar);
    auto* body = dummy->enemyRenderer.Get();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->GetSharedMaterial(), dummy->normalMaterial);

    dummy->TakeDamage(150.0f, player->gameObject);
    Step();
    EXPECT_FLOAT_EQ(dummy->enemyCurrentHealth, 100.0f) << "a dummy refills instead of dying";
    EXPECT_FALSE(dummy->IsDead());
    EXPECT_EQ(body->GetSharedMaterial(), dummy->redFlashMaterial);
    EXPECT_EQ(bar->healthBar->GetComponentInChildren<engine::Text>()->text, "100.00");

    ASSERT_TRUE(Pump().StepUntil([] { return engine::GameObject::Find("DamageText(Clone)") != nullptr; }, 400));
    engine::GameObject* readOut = engine::GameObject::Find("DamageText(Clone)");
    EXPECT_EQ(readOut->GetComponentInChildren<engine::Text>()->text, "25");
    EXPECT_EQ(readOut->transform->GetPosition(), dummy->transform->GetPosition() + Vector3(0.0f, 2.0f, 0.0f));
    EXPECT_EQ(body->GetSharedMaterial(), dummy->normalMaterial);
}

TEST_F(TrainingDummyTest, APlayerJumpingOntoItStunsItHoweverTheLastStepFalls) {
    // The mover stops a landing character up to 0.1 above an enemy and ends the jump in that
    // step; the dummy's stomp box reaches above that, so every landing touches it mid-jump.
    for (int shift = 0; shift < 8; ++shift) {
        SCOPED_TRACE(shift);
        if (shift > 0) {
            TearDown();
            SetUp();
        }
        player->transform->SetPosition({-8.0f, 1.0f, 0.0f});
        ASSERT_TRUE(Grounded());
        player->Jump(false);
        player->SetRunning({-1.0f, 0.0f, 0.0f}, true);
        const float above = dummy->transform->GetPosition().x;
        for (int i = 0; i < 100 && player->transform->GetPosition().x > above; ++i) StepFixed();
        player->SetRunning(Vector3::zero, false);
        // Each shift moves the last step before the landing by 0.025.
        player->transform->SetPosition(player->transform->GetPosition() + Vector3(0.0f, 0.025f * shift, 0.0f));
        EXPECT_FALSE(dummy->isStunned);
        ASSERT_TRUE(Grounded());
        EXPECT_GT(player->transform->GetPosition().y, 1.5f) << "landed on the dummy, not beside it";
        EXPECT_TRUE(dummy->isStunned);
    }
    Pump().StepSeconds(dummy->stunTimer + 0.1f);
    EXPECT_FALSE(dummy->isStunned);
}

} // namespace
} // namespace enemytest
