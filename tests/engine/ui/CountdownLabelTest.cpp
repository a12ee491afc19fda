// A countdown label shows the whole seconds left, rounded up, and removes its
// own object when the time is up, in game time.

#include <gtest/gtest.h>

#include "engine/Time.hpp"
#include "engine/ui/CountdownLabel.hpp"
#include "engine/ui/Text.hpp"
#include "support/WorldFixture.hpp"

namespace {

using namespace engine;

class CountdownLabelTest : public support::WorldFixture {};

TEST_F(CountdownLabelTest, ShowsTheSecondsLeftRoundedUp) {
    struct Case {
        float remaining;
        int shown;
    };
    // 9.99 still shows 10 and 0.01 shows 1, so 0 appears only when nothing is left; a negative
    // remainder stays at 0.
    for (const Case& c :
         {Case{10.0f, 10}, Case{9.99f, 10}, Case{9.0f, 9}, Case{0.01f, 1}, Case{0.0f, 0}, Case{-1.0f, 0}}) {
        EXPECT_EQ(CountdownLabel::WholeSecondsLeft(c.remaining), c.shown) << c.remaining;
    }
}

TEST_F(CountdownLabelTest, RemovesItsObjectWhenTheTimeIsUpAndStandsStillWhilePaused) {
    GameObject* go = Create("Countdown");
    auto* label = go->AddComponent<Text>();
    auto* countdown = go->AddComponent<CountdownLabel>();
    countdown->seconds = 2.0f;
    countdown->label = label;
    // The Ref turns false once the object is destroyed, so it can be tested where the raw pointer
    // could not.
    const Ref<GameObject> object(go);
    Step();
    EXPECT_EQ(label->text, "2");
    // One step is 0.02 s: 49 frames leave 1.02 s, and two more leave 0.98 s, which rounds up to 1.
    Step(48);
    EXPECT_EQ(label->text, "2") << "1.02 s left";
    Step(2);
    EXPECT_EQ(label->text, "1");

    Time::timeScale = 0.0f;
    Step(100);
    EXPECT_TRUE(object);
    Time::timeScale = 1.0f;
    // 51 + 48 frames make 1.98 s; the 100 paused ones added nothing.
    Step(48);
    EXPECT_TRUE(object);
    Step();
    EXPECT_FALSE(object) << "gone at 2 s of game time";
}

TEST_F(CountdownLabelTest, WorksWithoutALabel) {
    GameObject* go = Create("Countdown");
    go->AddComponent<CountdownLabel>()->seconds = 0.1f;
    const Ref<GameObject> object(go);
    Step(5);
    EXPECT_FALSE(object);
    EXPECT_FALSE(Log().Contains("Exception"));
}

} // namespace
