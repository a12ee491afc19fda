/*
 * Covers breakable crates and the panel that shows a level's coins. Most tests build a tagged
 * crate with a shared helper, damage it directly, by a bullet or by the player's punch, and read
 * back its health, animator and collider. The tag decides the kind, and with it the starting
 * health, the damage threshold and the rewards. Several tests deliver the same contact twice or
 * reuse one bullet, since a hit must count once per contact yet work again on the next crate.
 */
#include <gtest/gtest.h>

#include <string>

#include "../player/PlayerWorld.hpp"
#include "core/collectibles/Box.hpp"
#include "core/collectibles/CoinsBox.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/animation/RuntimeAnimatorController.hpp"
#include "engine/ui/Text.hpp"

namespace {

using namespace Tallowick::Wrenfall;
using engine::Vector3;

class BoxTest : public playertest::PlayerWorld {
protected:
    // Tag, collider, animator and model child are in place before Box is added, and the closing
    // Step runs its start-up. Callers therefore get a crate whose health already matches its tag.
    Box* Crate(const std::string& tag, engine::Vector2 at = {0.0f, 0.0f}) {
        engine::GameObject* go = Create("Crate");
        go->tag = tag;
        go->transform->SetPosition({at.x, at.y, 0.0f});
        go->AddComponent<engine::BoxCollider2D>()->isTrigger = true;
        auto* animator = go->AddComponent<engine::Animator>();
        animator->runtimeAnimatorController =
            engine::Resources::Load<engine::RuntimeAnimatorController>("animators/collectibles/Crate");
        engine::GameObject* model = Create("Boxes_Rig:joint_Root");
        model->transform->SetParent(go->transform, false);
        auto* crate = go->AddComponent<Box>();
        Step();
        return crate;
    }
};

// The starting healths are 4 for wooden, 6 for metal and 10 for golden. Halves round to the even
// number, so 1.5 and 2.5 both take 2, while 0.4 takes nothing. A wooden crate shows damage even at
// its full 4; metal shows it at 4 but not at 5, golden at 6 but not at 7.
TEST_F(BoxTest, HitsRoundHalvesToEvenAndEachKindShowsDamageFromItsThreshold) {
    struct Case {
        const char* tag;
        float hit;
        float healthAfter;
        bool showsDamage;
    };
    const Case cases[] = {{"WoodenBox", 1.5f, 2.0f, true}, {"WoodenBox", 2.5f, 2.0f, true},
                          {"WoodenBox", 0.4f, 4.0f, true}, {"MetalBox", 1.0f, 5.0f, false},
                          {"MetalBox", 2.0f, 4.0f, true},  {"GoldenBox", 3.0f, 7.0f, false},
                          {"GoldenBox", 4.0f, 6.0f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.tag) + " " + std::to_string(c.hit));
        Box* crate = Crate(c.tag);
        crate->TakeDamage(c.hit);
        EXPECT_EQ(crate->boxHealth, c.healthAfter);
        EXPECT_EQ(crate->_boxAnimator->GetBool("IdleDamage"), c.showsDamage);
        EXPECT_TRUE(crate->GetComponent<engine::BoxCollider2D>()->IsEnabled());
    }
}

// Both hits bring health to exactly zero. The collider goes off and the model shrinks to nothing
// at once, while the object itself stays for about a second.
TEST_F(BoxTest, ABreakingHitHidesTheModelAndRemovesTheCrateASecondLater) {
    Box* wooden = Crate("WoodenBox");
    wooden->TakeDamage(3.5f);
    EXPECT_EQ(wooden->boxHealth, 0.0f) << "3.5 rounds to 4";
    Box* golden = Crate("GoldenBox", {4.0f, 0.0f});
    golden->TakeDamage(10.0f);
    for (Box* crate : {wooden, golden}) {
        EXPECT_FALSE(crate->GetComponent<engine::BoxCollider2D>()->IsEnabled());
        EXPECT_EQ(crate->_boxModel->GetLocalScale(), Vector3::zero);
    }
    EXPECT_EQ(wooden->_boxAnimator->GetFloat("TypeBox"), 0.0f);
    EXPECT_EQ(golden->_boxAnimator->GetFloat("TypeBox"), 2.0f);
    // The two waits, 0.9 s and 1.1 s in total, enclose the one-second delay. Both crates carry the
    // same name, so the final null means that both are gone.
    Pump().StepSeconds(0.9f);
    EXPECT_NE(engine::GameObject::Find("Crate"), nullptr);
    Pump().StepSeconds(0.2f);
    EXPECT_EQ(engine::GameObject::Find("Crate"), nullptr);
}

// Passing the number in makes the reward predictable. Between 50 and 71 a metal crate changes from
// coins to gems, and a golden one starts to give coins on top of its gems.
TEST_F(BoxTest, TheRewardNumberPicksCoinsAndGemsByKind) {
    struct Case {
        const char* tag;
        int number;
        int coins;
        int gems;
    };
    const Case cases[] = {{"WoodenBox", 50, 5, 0}, {"WoodenBox", 71, 7, 0}, {"WoodenBox", 99, 8, 0},
                          {"WoodenBox", 1, 2, 0},  {"MetalBox", 50, 22, 0}, {"MetalBox", 71, 0, 1},
                          {"MetalBox", 99, 0, 2},  {"GoldenBox", 50, 0, 5}, {"GoldenBox", 71, 35, 6},
                          {"GoldenBox", 99, 40, 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.tag) + " " + std::to_string(c.number));
        Box* crate = Crate(c.tag);
        crate->SetReward(c.number);
        EXPECT_EQ(crate->coinReward, c.coins);
        EXPECT_EQ(crate->gemReward, c.gems);
    }
    // Ten cases give ten lines, so each SetReward call logs once and building a crate logs none.
    EXPECT_EQ(Log().Count("Reward Number = "), 10);

    engine::GameObject* other = Create("Barrel");
    auto* barrel = other->AddComponent<Box>();
    // Set before the Step, so start-up runs with the 3 already there and has to leave it.
    barrel->boxHealth = 3.0f;
    Step();
    EXPECT_EQ(barrel->boxHealth, 3.0f) << "another tag keeps its authored health";
    EXPECT_EQ(barrel->coinReward + barrel->gemReward, 0);
}

// One bullet object serves for both shots, as a pool would reuse it. Metal starts at 6, so 4 means
// a single hit of 2; a contact counted twice would leave 2.
TEST_F(BoxTest, ABulletThatHitACrateHitsAgainOnceItsPoolHandsItOut) {
    Box* first = Crate("MetalBox", {0.0f, 0.0f});
    Box* second = Crate("MetalBox", {10.0f, 0.0f});
    engine::GameObject* bullet = Create("Bullet");
    bullet->tag = "Bullet";
    bullet->layer = Layer("BulletLayer");
    bullet->AddComponent<engine::Rigidbody2D>()->bodyType = engine::RigidbodyType2D::Kinematic;
    bullet->AddComponent<engine::BoxCollider2D>()->size = {0.2f, 0.2f};

    // The bullet starts 3 units to the left and moves 0.25 per fixed step, so 20 steps carry it at
    // most 5 units. It stops sooner if the hit deactivates it. The second crate is 10 units away,
    // out of reach of the first shot.
    const auto shootAt = [&](Box* crate) {
        bullet->transform->SetPosition(crate->transform->GetPosition() - Vector3(3.0f, 0.0f, 0.0f));
        bullet->SetActive(true);
        for (int i = 0; i < 20 && bullet->IsActiveSelf(); ++i) {
            bullet->transform->Translate(Vector3(0.25f, 0.0f, 0.0f), engine::Space::World);
            StepFixed();
        }
    };
    shootAt(first);
    EXPECT_EQ(first->boxHealth, 4.0f);
    EXPECT_FALSE(bullet->IsActiveSelf()) << "back in its pool";
    shootAt(second);
    EXPECT_EQ(second->boxHealth, 4.0f);
    EXPECT_FALSE(bullet->IsActiveSelf());
}

// The same contact is reported twice by hand. A damage of 2.5 rounds to 2, so 4 becomes 2; a
// second count would bring the crate to 0.
TEST_F(BoxTest, APunchDamagesTheCrateItLandsOnOnce) {
    Box* crate = Crate("WoodenBox", {5.0f, 0.0f});
    PlayerController* player = Player({5.0f, -0.5f});
    player->canDamage = true;
    player->damage = 2.5f;
    player->OnTriggerEnter2D(*crate->GetComponent<engine::BoxCollider2D>());
    player->OnTriggerEnter2D(*crate->GetComponent<engine::BoxCollider2D>());
    EXPECT_EQ(crate->boxHealth, 2.0f);
}

TEST_F(BoxTest, TheCoinPanelShowsHalfTheLevelsCoins) {
    engine::GameObject* panel = Create("CoinsBox");
    auto* box = panel->AddComponent<CoinsBox>();
    box->_coinsPercent = Create("Percent")->AddComponent<engine::Text>();
    box->_coinsCollected = Create("Collected")->AddComponent<engine::Text>();
    box->_coinsInButton = Create("Button")->AddComponent<engine::Text>();
    Step();
    EXPECT_EQ(box->_coinsPercent->text, "Coins collected: 50%");
    EXPECT_EQ(box->_coinsCollected->text, "Coins: 50");
    EXPECT_EQ(box->_coinsInButton->text, "100");
    // The numbers are random, so many draws are needed to give a value outside 1 to 499 a fair
    // chance to show up.
    for (int i = 0; i < 200; ++i) {
        box->SetRandomCoinNumber();
        ASSERT_GE(box->coinsInLevel, 1);
        ASSERT_LE(box->coinsInLevel, 499);
    }
}

} // namespace
