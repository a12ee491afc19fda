/*
 * These tests pin down how a curve is evaluated between its keys, before the first, after the last
 * and with no keys at all, and how added keys are sorted.
 */
#include "engine/AnimationCurve.hpp"

#include <gtest/gtest.h>

#include <limits>

using engine::AnimationCurve;

TEST(AnimationCurve, LinearConstantAndEaseCurvesHitTheirKeysAndHoldOutside) {
    struct Case {
        AnimationCurve curve;
        float time;
        float expected;
    };
    // The ease curve at 0.25 gives 3 * 0.0625 - 2 * 0.015625 = 0.15625, and a curve without keys
    // evaluates to 0.
    const Case cases[] = {
        {AnimationCurve::Linear(0, 0, 1, 1), 0.25f, 0.25f},
        {AnimationCurve::Linear(0, 10, 0.05f, 6), 0.025f, 8.0f},
        {AnimationCurve::Linear(0, 0, 1, 1), -3.0f, 0.0f},
        {AnimationCurve::Linear(0, 0, 1, 1), 7.0f, 1.0f},
        {AnimationCurve::Constant(0, 1, 1), 0.5f, 1.0f},
        {AnimationCurve::EaseInOut(0, 0, 1, 1), 0.5f, 0.5f},
        {AnimationCurve::EaseInOut(0, 0, 1, 1), 0.25f, 0.15625f},
        {AnimationCurve(), 0.5f, 0.0f},
    };
    for (const Case& c : cases) EXPECT_NEAR(c.curve.Evaluate(c.time), c.expected, 1e-5f) << c.time;
}

TEST(AnimationCurve, KeysStayOrderedAndInfiniteTangentsStep) {
    AnimationCurve curve;
    curve.AddKey(1.0f, 5.0f);
    EXPECT_EQ(curve.AddKey(0.0f, 1.0f), 0);
    ASSERT_EQ(curve.length(), 2);
    EXPECT_FLOAT_EQ(curve.keys[1].time, 1.0f);
    // An infinite tangent turns the segment into a step: the left value 1 holds until the next
    // key's time is reached.
    curve.keys[0].outTangent = std::numeric_limits<float>::infinity();
    EXPECT_FLOAT_EQ(curve.Evaluate(0.9f), 1.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(1.0f), 5.0f);
}
