/*
 * Drives a countdown widget frame by frame and reads the number, scale and alpha of the label on
 * its child object. Each number gets ten steps of 0.1 s with the first taken at once, so the frame
 * counts in the tests decide which step is seen.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.hpp"
#include "engine/ui/Text.hpp"
#include "levels/flow/Countdown.hpp"
#include "support/WorldFixture.hpp"

namespace {

using Tallowick::Wrenfall::Countdown;

class CountdownTest : public support::WorldFixture {
protected:
    void SetUp() override {
        support::WorldFixture::SetUp();
        engine::GameObject* object = Create("Countdown");
        engine::GameObject* label = Create("Number");
        label->transform->SetParent(object->transform, false);
        label->transform->SetLocalScale({2.0f, 2.0f, 1.0f});
        text = label->AddComponent<engine::Text>();
        text->color = engine::Color(1.0f, 1.0f, 1.0f, 1.0f);
        countdown = object->AddComponent<Countdown>();
    }
    float Scale() const { return text->transform->GetLocalScale().x; }

    engine::Ref<engine::Text> text;
    engine::Ref<Countdown> countdown;
};

TEST_F(CountdownTest, EachNumberShrinksAndFadesInTenStepsThenTheWidgetHides) {
    Step(1, 0.05f);
    EXPECT_EQ(text->text, "3");
    EXPECT_FLOAT_EQ(Scale(), 1.8f) << "the first step at once";
    EXPECT_NEAR(text->color.a, 0.9f, 1e-5f);
    // Eighteen frames of 0.05 s have now run, which gives nine of the ten steps: 2.0 - 9 * 0.2 =
    // 0.2.
    Step(17, 0.05f);
    EXPECT_EQ(text->text, "3");
    EXPECT_NEAR(Scale(), 0.2f, 1e-5f);
    Step(3, 0.05f);
    EXPECT_EQ(text->text, "2");
    EXPECT_FLOAT_EQ(Scale(), 1.8f);
    Step(45, 0.05f);
    EXPECT_FALSE(countdown->gameObject->IsActiveSelf());
    EXPECT_FLOAT_EQ(Scale(), 2.0f) << "restored after the last number";
    EXPECT_FLOAT_EQ(text->color.a, 1.0f);
}

TEST_F(CountdownTest, HeldFromTheStartItShowsThreeAtFullSizeUntilReleased) {
    countdown->m_isPaused = true;
    Step(250, 0.02f);
    EXPECT_EQ(text->text, "3");
    EXPECT_FLOAT_EQ(Scale(), 2.0f);
    EXPECT_FLOAT_EQ(text->color.a, 1.0f);

    countdown->m_isPaused = false;
    Step(50, 0.02f);
    EXPECT_EQ(text->text, "3") << "ten steps of 0.1 s for the first number";
    Step(1, 0.02f);
    EXPECT_EQ(text->text, "2");
    // 110 frames of 0.02 s are 2.2 s, enough for the two numbers that remain at 1 s each.
    Step(110, 0.02f);
    EXPECT_FALSE(countdown->gameObject->IsActiveSelf());
}

TEST_F(CountdownTest, ResetStartsOverFromThreeAtFullSize) {
    Step(30, 0.05f);
    ASSERT_EQ(text->text, "2");
    // No frame runs between the reset and the checks, so the reset itself must take the first
    // step, from 2.0 to 1.8.
    countdown->resetCountdown();
    EXPECT_EQ(text->text, "3");
    EXPECT_FLOAT_EQ(Scale(), 1.8f);
}

} // namespace
