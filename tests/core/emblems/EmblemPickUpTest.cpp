/*
 * Puts a character and emblem pick-ups into a small physics world and follows a pick-up from first
 * contact to expiry. A short Step lets contacts register, then StepSeconds carries the clock to
 * either side of a deadline. A taken emblem shows in several places that have to agree: the
 * pick-up's inUse flag, the character's list of kinds and the controller's own list. Pick-ups and
 * widgets can be destroyed along the way, so a test that must ask whether one still exists holds
 * it through a Ref.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "EmblemFixture.hpp"
#include "core/emblems/EmblemUISpeed.hpp"
#include "core/emblems/TEMPLATE_EMBLEM.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/resources/ObjectTemplate.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"

namespace emblemtest {
namespace {

using Tallowick::Wrenfall::EmblemUISpeed;
using Tallowick::Wrenfall::TEMPLATE_EMBLEM;

class EmblemPickUpTest : public EmblemFixture {};

// The waits add up to 5.0, 9.8, 10.2, 12.8 and 13.2 s. Both deadlines, 10 s for the kind and 13 s
// for the widget, are thus checked 0.2 s before and 0.2 s after, which leaves room for the few
// frames spent in Step(2).
TEST_F(EmblemPickUpTest, TheKindStaysTenSecondsAndTheWidgetThirteen) {
    engine::GameObject* canvas = Create("Canvas");
    canvas->tag = "Gameplay_UI_Canvas";
    canvas->AddComponent<engine::RectTransform>();
    canvas->AddComponent<engine::Canvas>();
    PlayerController* player = Player();
    auto* emblem = PickUp<TEMPLATE_EMBLEM>({0.0f, 1.0f}, Kind::DOUBLE_BONUS);
    // The timer options are set before the first step, because the contact in that step is what
    // takes the emblem and brings up the widget.
    emblem->useUITimer = true;
    emblem->emblemText = "Double Bonus";
    // The Ref can still be asked about the object after its destruction, while the raw emblem
    // pointer must not be used from then on.
    const engine::Ref<engine::GameObject> pickUp(emblem->gameObject);
    Step(2);

    ASSERT_TRUE(emblem->inUse()) << "the character standing in the circle takes it";
    EXPECT_EQ(player->activeEmblems, std::vector<Kind>{Kind::DOUBLE_BONUS});
    EXPECT_EQ(player->GetRecentEmblem(), pickUp.Get());
    EXPECT_FALSE(emblem->GetComponent<engine::CircleCollider2D>()->IsEnabled());
    EXPECT_FALSE(emblem->GetComponentInChildren<engine::MeshRenderer>()->IsEnabled())
        << "hidden at once without animation";

    const engine::Ref<engine::GameObject> widget = emblem->timerObject;
    ASSERT_TRUE(widget) << "the widget comes from TEMPLATE_TIMER_PREFAB";
    EXPECT_EQ(widget->transform->GetParent(), canvas->transform);
    EXPECT_EQ(widget->transform->GetLocalPosition(), engine::Vector3(416.0f, -310.0f, 0.0f));
    auto* speed = widget->GetComponent<EmblemUISpeed>();
    ASSERT_NE(speed, nullptr);
    EXPECT_FLOAT_EQ(speed->Duration(), 10.0f);
    EXPECT_EQ(speed->emblemText->text, "Double Bonus");
    engine::Image* fill = widget->transform->Find("Timer_Fill")->gameObject->GetComponent<engine::Image>();

    Pump().StepSeconds(5.0f);
    // 5 s of 10 s leaves half the fill. The tolerance of 0.03 stands for 0.3 s of the duration.
    EXPECT_NEAR(fill->fillAmount, 0.5f, 0.03f) << "the fill empties over the duration";
    Pump().StepSeconds(4.8f);
    EXPECT_EQ(CountKind(player, Kind::DOUBLE_BONUS), 1) << "9.8 s in";
    Pump().StepSeconds(0.4f);
    EXPECT_TRUE(player->activeEmblems.empty()) << "10.2 s in";
    EXPECT_EQ(player->GetRecentEmblem(), nullptr);
    EXPECT_FALSE(pickUp) << "destroyed after use";
    Pump().StepSeconds(2.6f);
    EXPECT_TRUE(widget) << "12.8 s in";
    Pump().StepSeconds(0.4f);
    EXPECT_FALSE(widget) << "13.2 s in";
}

TEST_F(EmblemPickUpTest, APickUpInUseIgnoresFurtherContacts) {
    // A box trigger stays live while the pick-up is in use (only a circle is switched off), so a
    // second "Player" collider entering in the same step, or the character coming back, meets it.
    PlayerController* player = Player();
    engine::GameObject* other = Create("PlayerPart");
    other->tag = "Player";
    // The 1 by 1 box centred at x = 0.2 spans -0.3 to 0.7, so it covers the pick-up's centre at 0.
    // A kinematic body is not pulled down by gravity and stays there.
    other->transform->SetPosition({0.2f, 1.0f, 0.0f});
    other->AddComponent<engine::Rigidbody2D>()->bodyType = engine::RigidbodyType2D::Kinematic;
    other->AddComponent<engine::BoxCollider2D>()->size = engine::Vector2(1.0f, 1.0f);
    auto* emblem = PickUp<TEMPLATE_EMBLEM>({0.0f, 1.0f}, Kind::ARMOUR, 1.0f, true);
    Step(2);
    // Going away and coming back, with steps in between, gives the box trigger a fresh contact
    // while the first use is still running.
    player->transform->SetPosition({6.0f, 1.0f, 0.0f});
    Step(2);
    player->transform->SetPosition({0.0f, 1.0f, 0.0f});
    Step(2);

    EXPECT_EQ(player->activeEmblems, std::vector<Kind>{Kind::ARMOUR});
    EXPECT_EQ(ControllerOf(player)->ActiveEmblems.size(), 1u);
    EXPECT_EQ(Log().Count("Created 'TEMPLATE_EMBLEM' Emblem."), 1);
    ASSERT_TRUE(emblem->inUse());
    // The emblem was made with a use of 1 s, so 1.2 s is enough for its single entry to be gone.
    Pump().StepSeconds(1.2f);
    EXPECT_TRUE(player->activeEmblems.empty()) << "one expiry takes away all it added";
}

// The character's list holds one entry per pick-up, not per kind, so an expiry removes one entry.
// SLEEPING runs for 2 s and 4 s, ARMOUR for 3 s. After 2.5 s one SLEEPING and ARMOUR remain, after
// 3.5 s just the longer SLEEPING, and after 4.2 s nothing.
TEST_F(EmblemPickUpTest, TwoOfAKindKeepTheKindUntilBothExpire) {
    PlayerController* player = Player();
    PickUp<TEMPLATE_EMBLEM>({-0.2f, 1.0f}, Kind::SLEEPING, 2.0f);
    PickUp<TEMPLATE_EMBLEM>({0.2f, 1.0f}, Kind::SLEEPING, 4.0f);
    Step(2);
    EXPECT_EQ(CountKind(player, Kind::SLEEPING), 2);
    auto* other = PickUp<TEMPLATE_EMBLEM>({0.0f, 1.5f}, Kind::ARMOUR, 3.0f);
    Step(1);
    EXPECT_EQ(player->GetRecentEmblem(), other->gameObject) << "the last one picked up";

    Pump().StepSeconds(2.5f);
    EXPECT_TRUE(player->HasEmblem(Kind::SLEEPING)) << "the longer one still runs";
    EXPECT_TRUE(player->HasEmblem(Kind::ARMOUR)) << "another kind is left alone";
    Pump().StepSeconds(1.0f);
    EXPECT_EQ(player->activeEmblems, std::vector<Kind>{Kind::SLEEPING});
    Pump().StepSeconds(0.7f);
    EXPECT_TRUE(player->activeEmblems.empty());
    EXPECT_TRUE(ControllerOf(player)->ActiveEmblems.empty());
}

TEST_F(EmblemPickUpTest, KeptAfterUseItReArmsAndCanBeTakenAgain) {
    PlayerController* player = Player();
    auto* emblem = PickUp<TEMPLATE_EMBLEM>({0.0f, 1.0f}, Kind::INFINITE_JUMPS, 1.0f);
    emblem->destroyAfterUse = false;
    Step(2);
    ASSERT_TRUE(emblem->inUse());
    // The character leaves before the 1 s use ends. Standing in the circle, it could take the
    // re-armed pick-up again, and the checks for the idle state below would not hold.
    player->transform->SetPosition({6.0f, 1.0f, 0.0f});
    Pump().StepSeconds(1.2f);

    ASSERT_TRUE(engine::Ref<Emblem>(emblem)) << "kept";
    EXPECT_FALSE(emblem->inUse());
    EXPECT_TRUE(player->activeEmblems.empty());
    EXPECT_TRUE(emblem->GetComponent<engine::CircleCollider2D>()->IsEnabled());
    EXPECT_TRUE(emblem->GetComponentInChildren<engine::MeshRenderer>()->IsEnabled());

    player->transform->SetPosition({0.0f, 1.0f, 0.0f});
    Step(2);
    EXPECT_TRUE(emblem->inUse());
    EXPECT_EQ(player->activeEmblems, std::vector<Kind>{Kind::INFINITE_JUMPS});
}

TEST_F(EmblemPickUpTest, OnlyThePlayerTakesIt) {
    // The character waits at x = 8, out of reach, so the crate lying right on the pick-up is the
    // one thing that could set it off.
    Player({8.0f, 0.0f});
    auto* emblem = PickUp<TEMPLATE_EMBLEM>({0.0f, 1.0f}, Kind::ARMOUR);
    engine::GameObject* crate = Create("Crate");
    crate->tag = "Box";
    crate->transform->SetPosition({0.0f, 1.0f, 0.0f});
    crate->AddComponent<engine::Rigidbody2D>()->bodyType = engine::RigidbodyType2D::Kinematic;
    crate->AddComponent<engine::BoxCollider2D>();
    Step(3);
    EXPECT_FALSE(emblem->inUse());
}

TEST_F(EmblemPickUpTest, ThePickUpEffectIsOneOfTheFourColoursOrNone) {
    const std::vector<std::pair<PickUpType, std::string>> fixed = {{PickUpType::BLUE, "touch_blue"},
                                                                   {PickUpType::GREEN, "touch_green"},
                                                                   {PickUpType::PURPLE, "touch_purple"},
                                                                   {PickUpType::RED, "touch_red"}};
    for (const auto& [type, name] : fixed) {
        auto effect = EmblemController::DeterminePickUpAsset(type);
        ASSERT_NE(effect, nullptr) << name;
        EXPECT_EQ(effect->name, name);
    }
    EXPECT_EQ(EmblemController::DeterminePickUpAsset(PickUpType::NONE), nullptr);
    std::set<std::string> drawn;
    // Every draw must give an effect, as its name is read at once. If the four colours are equally
    // likely, the chance that 200 draws miss a given one is 0.75 to the power 200, about 1 in
    // 10^25, so the test does not fail by luck.
    for (int i = 0; i < 200; ++i) drawn.insert(EmblemController::DeterminePickUpAsset(PickUpType::RANDOM)->name);
    EXPECT_EQ(drawn, (std::set<std::string>{"touch_blue", "touch_green", "touch_purple", "touch_red"}));
}

TEST_F(EmblemPickUpTest, ThePickUpEffectPlaysOnceAndGoes) {
    // Starting at x = 8 keeps the character off both pick-ups, so the first step can show the
    // effect attached but still hidden.
    PlayerController* player = Player({8.0f, 0.0f});
    auto* withEffect = PickUp<TEMPLATE_EMBLEM>({0.0f, 1.0f}, Kind::ARMOUR);
    withEffect->pickUpParticleType = PickUpType::GREEN;
    auto* without = PickUp<TEMPLATE_EMBLEM>({3.0f, 1.0f}, Kind::ARMOUR);
    Step(1);
    const engine::Ref<engine::GameObject> effect = withEffect->_activeParticle;
    ASSERT_TRUE(effect);
    EXPECT_EQ(effect->transform->GetParent(), withEffect->transform);
    EXPECT_FALSE(effect->IsActiveSelf()) << "hidden until the pick-up";
    EXPECT_FALSE(without->_activeParticle);

    player->transform->SetPosition({0.0f, 1.0f, 0.0f});
    Step(2);
    ASSERT_TRUE(withEffect->inUse());
    EXPECT_TRUE(effect->IsActiveSelf());
    auto* particles = effect->GetComponent<engine::ParticleSystem>();
    EXPECT_TRUE(particles->IsPlaying());
    // The wait is taken from the effect's own duration, so the test still fits when the asset is
    // retimed.
    Pump().StepSeconds(particles->main.duration + 0.1f);
    EXPECT_FALSE(effect) << "destroyed after the effect's duration";
}

} // namespace
} // namespace emblemtest
