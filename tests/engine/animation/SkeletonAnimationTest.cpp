/*
 * Steps a skeleton component through two named animations, one of 1 second and one of 0.5, and
 * counts how often it reports completion. The Make helper builds the component with its start
 * animation and hooks the counter, and each test then advances time in 0.1 second steps or asks
 * for another animation by name.
 */
#include <gtest/gtest.h>

#include "engine/animation/SkeletonAnimation.hpp"
#include "support/WorldFixture.hpp"

namespace {

// ASSERT macros only work in functions returning void, so a parse failure is recorded here and the
// null data is still returned.
std::shared_ptr<engine::SkeletonData> Data() {
    std::string error;
    auto data = engine::SkeletonData::FromJson(
        nlohmann::ordered_json::parse(R"({"animations": [{"name": "perspective", "duration": 1},
                                                         {"name": "idle", "duration": 0.5}]})"),
        error);
    EXPECT_TRUE(data) << error;
    return data;
}

class SkeletonAnimationTest : public support::WorldFixture {
protected:
    engine::SkeletonAnimation* Make(const std::string& start, bool loop) {
        // The fields are set before FinishConstruction, so the component already has its data,
        // start name and loop flag when construction ends.
        engine::GameObject* go = World().CreateUnderConstruction("Wall", World().GetActiveScene());
        auto* skeleton = go->AddComponent<engine::SkeletonAnimation>();
        skeleton->skeletonDataAsset = Data();
        skeleton->animationName = start;
        skeleton->loop = loop;
        World().FinishConstruction(go);
        skeleton->AddCompleteListener([this](engine::SkeletonAnimation&) { ++completes; });
        return skeleton;
    }
    int completes = 0;
};

TEST_F(SkeletonAnimationTest, StartsItsNamedAnimationAndCompletesEveryLoop) {
    auto* skeleton = Make("idle", true);
    EXPECT_EQ(skeleton->GetAnimationName(), "idle");
    ASSERT_TRUE(skeleton->FindAnimation("perspective"));
    EXPECT_FLOAT_EQ(skeleton->FindAnimation("perspective")->duration, 1.0f);
    EXPECT_FALSE(skeleton->FindAnimation("run"));
    // Ten steps make 1 second, two passes of the 0.5 second animation. At time scale 2 the next
    // five steps cover another full second, which brings the total to 4.
    Step(10, 0.1f);
    EXPECT_EQ(completes, 2);
    skeleton->timeScale = 2.0f;
    Step(5, 0.1f);
    EXPECT_EQ(completes, 4);
}

TEST_F(SkeletonAnimationTest, NonLoopingAnimationCompletesOnceAndHoldsItsEnd) {
    auto* skeleton = Make("", false);
    EXPECT_EQ(skeleton->GetAnimationName(), "");
    ASSERT_TRUE(skeleton->SetAnimation("perspective", false));
    // Three seconds would give three completions if the animation looped; here the track time
    // stops at the duration.
    Step(30, 0.1f);
    EXPECT_EQ(completes, 1);
    EXPECT_TRUE(skeleton->IsComplete());
    EXPECT_FLOAT_EQ(skeleton->GetTrackTime(), 1.0f);
}

TEST_F(SkeletonAnimationTest, UnknownAnimationIsLoggedOnceAndKeepsTheCurrentOne) {
    auto* skeleton = Make("idle", true);
    EXPECT_FALSE(skeleton->SetAnimation("fly", true));
    EXPECT_FALSE(skeleton->SetAnimation("fly", true));
    EXPECT_EQ(Log().Count("no animation named \"fly\""), 1);
    EXPECT_EQ(skeleton->GetAnimationName(), "idle");
}

} // namespace
