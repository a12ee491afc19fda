/*
 * Fixes the numeric conventions of the math types: rounding, wrapping, angle direction, rotation
 * axes, tolerant equality and layer numbering. Most tests feed literal inputs to static functions
 * and compare with hand-worked results. Random and LayerMask keep shared state, so their tests
 * seed the generator or add a layer first, and the order of those calls matters.
 */
#include <gtest/gtest.h>

#include "engine/Debug.hpp"
#include "engine/LayerMask.hpp"
#include "engine/Mathf.hpp"
#include "engine/Quaternion.hpp"

using namespace engine;

namespace {

// Compares each component with an absolute tolerance, so it suits values of ordinary size, not
// very large ones.
void ExpectNear(const Vector3& a, const Vector3& b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

// Exact halves go to the even neighbour: 12.5 gives 12 but 13.5 gives 14, and -2.5 gives -2. Floor
// goes towards negative infinity, so -0.5 becomes -1.
TEST(Mathf, RoundingRules) {
    struct Case {
        float in;
        int round;
        int floor;
    };
    const Case cases[] = {{12.5f, 12, 12}, {13.5f, 14, 13}, {-2.5f, -2, -3}, {-0.5f, 0, -1},
                          {0.5f, 0, 0},    {1.5f, 2, 1},    {2.4999f, 2, 2}, {-3.7f, -4, -4}};
    for (const Case& c : cases) {
        EXPECT_EQ(Mathf::RoundToInt(c.in), c.round) << c.in;
        EXPECT_EQ(Mathf::FloorToInt(c.in), c.floor) << c.in;
    }
    EXPECT_EQ(Mathf::CeilToInt(-0.5f), 0);
}

TEST(Mathf, SignClampLerpAndFriends) {
    // Zero counts as positive, negative zero included, so the result is never 0 here.
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-3.0f), -1.0f);
    EXPECT_EQ(Mathf::Lerp(0.0f, 10.0f, 1.5f), 10.0f);
    EXPECT_EQ(Mathf::Lerp(0.0f, 10.0f, -1.0f), 0.0f);
    EXPECT_EQ(Mathf::LerpUnclamped(0.0f, 10.0f, 1.5f), 15.0f);
    EXPECT_EQ(Mathf::MoveTowards(0.0f, 1.0f, 0.3f), 0.3f);
    EXPECT_EQ(Mathf::MoveTowards(0.9f, 1.0f, 0.3f), 1.0f);
    // Repeat wraps into the range from 0 up to the length, without reaching it: -1 becomes 2, and
    // 7.5, being three times 2.5, becomes 0.
    EXPECT_NEAR(Mathf::Repeat(-1.0f, 3.0f), 2.0f, 1e-6f);
    EXPECT_NEAR(Mathf::Repeat(7.5f, 2.5f), 0.0f, 1e-6f);
    // The value climbs to 2 and falls back over a period of 4, so 3 is on the way down at 1 and 5
    // is on the way up again at 1.
    EXPECT_NEAR(Mathf::PingPong(3.0f, 2.0f), 1.0f, 1e-6f);
    EXPECT_NEAR(Mathf::PingPong(5.0f, 2.0f), 1.0f, 1e-6f);
    EXPECT_EQ(Mathf::Clamp(5, 0, 3), 3);
    EXPECT_EQ(Mathf::Clamp01(-2.0f), 0.0f);
    EXPECT_TRUE(Mathf::Approximately(0.1f + 0.2f, 0.3f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.001f));
    // The shorter way round is taken with its sign: 10 - 350 is -340, which is the same turn as
    // +20. A half turn comes out as +180.
    EXPECT_NEAR(Mathf::DeltaAngle(350.0f, 10.0f), 20.0f, 1e-4f);
    EXPECT_NEAR(Mathf::DeltaAngle(10.0f, 350.0f), -20.0f, 1e-4f);
    EXPECT_NEAR(Mathf::DeltaAngle(0.0f, 180.0f), 180.0f, 1e-4f);
    // The path crosses zero, 20 degrees in all. A step of 5 reaches 355, and a step of 50 stops at
    // the target.
    EXPECT_NEAR(Mathf::MoveTowardsAngle(350.0f, 10.0f, 5.0f), 355.0f, 1e-4f);
    EXPECT_NEAR(Mathf::MoveTowardsAngle(350.0f, 10.0f, 50.0f), 10.0f, 1e-4f);
    EXPECT_NEAR(Mathf::Deg2Rad * 180.0f, Mathf::PI, 1e-6f);
}

TEST(Mathf, SmoothDampApproachesWithoutOvershoot) {
    // SmoothDamp updates this by reference, so the same variable has to be carried from call to
    // call.
    float velocity = 0.0f;
    float x = 0.0f;
    float previous = 0.0f;
    for (int i = 0; i < 200; ++i) {
        // 200 steps of 0.02 make 4 seconds, many times the smoothing time of 0.3, so x has settled
        // by the end.
        x = Mathf::SmoothDamp(x, 10.0f, velocity, 0.3f, Mathf::Infinity, 0.02f);
        EXPECT_GE(x, previous);
        EXPECT_LE(x, 10.0f);
        previous = x;
    }
    EXPECT_NEAR(x, 10.0f, 1e-3f);
    Vector3 v3;
    const Vector3 p = Vector3::SmoothDamp(Vector3::zero, Vector3(3, 4, 0), v3, 0.1f, 1.0f, 0.02f);
    // Speed cap of 1 unit/s limits the first step.
    EXPECT_LT(p.Magnitude(), 0.05f);
}

TEST(Random, IntegerRangeExcludesTheTopAndFloatRangeIsInclusive) {
    // A fixed seed makes the coverage check below repeatable.
    Random::InitState(42);
    bool seen[10] = {};
    for (int i = 0; i < 10000; ++i) {
        const int v = Random::Range(0, 10);
        // ASSERT rather than EXPECT, because a value out of range would index past the end of
        // seen.
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 10);
        seen[v] = true;
    }
    for (bool s : seen) EXPECT_TRUE(s);
    // An empty or reversed integer range returns its first argument.
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(7, 3), 7);
    EXPECT_EQ(Random::Range(-3, -2), -3);
    for (int i = 0; i < 1000; ++i) {
        const float f = Random::Range(-1.0f, 1.0f);
        ASSERT_GE(f, -1.0f);
        ASSERT_LE(f, 1.0f);
        ASSERT_LE(Random::InsideUnitCircle().SqrMagnitude(), 1.0f + 1e-5f);
    }
}

TEST(Random, SameSeedSameSequence) {
    Random::InitState(7);
    const int a = Random::Range(0, 1000000);
    const float b = Random::Value();
    // Reseeding restarts the sequence, so the draws must be repeated in the same order and with
    // the same bounds to match.
    Random::InitState(7);
    EXPECT_EQ(Random::Range(0, 1000000), a);
    EXPECT_EQ(Random::Value(), b);
}

// Shows the sign of a 90 degree turn about each axis: y takes forward to right, z takes right to
// up, x takes forward to down.
TEST(Quaternion, YawNinetyFacesPlusX) {
    const Quaternion q = Quaternion::Euler(0, 90, 0);
    ExpectNear(q * Vector3::forward, Vector3::right);
    ExpectNear(Quaternion::Euler(0, 0, 90) * Vector3::right, Vector3::up);
    ExpectNear(Quaternion::Euler(90, 0, 0) * Vector3::forward, Vector3::down);
}

TEST(Quaternion, LookRotationPointsForwardAlongTheDirection) {
    // Straight up and straight down are parallel to the usual up vector, where a plain cross
    // product would vanish, yet forward must still land on them.
    const Vector3 dirs[] = {{1, 0, 0}, {0, 0, -1}, {1, 2, 3}, {0, 1, 0}, {0, -1, 0}, {-1, 0.5f, 0}};
    for (const Vector3& d : dirs) {
        const Quaternion q = Quaternion::LookRotation(d);
        ExpectNear(q * Vector3::forward, d.Normalized());
    }
    EXPECT_EQ(Quaternion::LookRotation(Vector3::right), Quaternion::Euler(0, 90, 0));
    // A zero direction has nothing to face and yields identity.
    EXPECT_EQ(Quaternion::LookRotation(Vector3::zero), Quaternion::identity);
}

TEST(Quaternion, EulerRoundTrip) {
    // Each x lies within 90 degrees of zero (300 is -60). Beyond that, the same rotation has a
    // second triple of angles, and comparing angles would fail.
    const Vector3 angles[] = {{30, 45, 60}, {0, 270, 0}, {10, 200, 350}, {80, 0, 0}, {0, 0, 0}, {300, 10, 20}};
    for (const Vector3& a : angles) {
        const Vector3 back = Quaternion::Euler(a).EulerAngles();
        ExpectNear(back, a, 1e-2f);
    }
    // Out-of-range inputs come back in [0, 360).
    ExpectNear(Quaternion::Euler(0, -90, 0).EulerAngles(), Vector3(0, 270, 0), 1e-2f);
    // Gimbal lock keeps the rotation itself.
    const Quaternion lock = Quaternion::Euler(90, 30, 20);
    // With x at 90 the y and z turns share an axis, so different angle pairs give one rotation;
    // the rotations are compared instead of the angles.
    EXPECT_EQ(Quaternion::Euler(lock.EulerAngles()), lock);
}

TEST(Quaternion, AngleAxisInverseAndNormalisation) {
    const Quaternion q = Quaternion::AngleAxis(90, Vector3::up);
    EXPECT_EQ(q, Quaternion::Euler(0, 90, 0));
    ExpectNear(Quaternion::Inverse(q) * (q * Vector3(1, 2, 3)), Vector3(1, 2, 3));
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity, q), 90.0f, 1e-3f);
    const Quaternion n = Quaternion(0, 0, 0, 5).Normalized();
    EXPECT_FLOAT_EQ(n.w, 1.0f);
    // A zero quaternion has no length to divide by, so identity is returned.
    EXPECT_EQ(Quaternion(0, 0, 0, 0).Normalized(), Quaternion::identity);
    ExpectNear(Quaternion::FromToRotation(Vector3::right, Vector3::up) * Vector3::right, Vector3::up);
    // Opposite vectors leave the turning axis open, so the check looks at where the vector lands
    // and not at the quaternion.
    ExpectNear(Quaternion::FromToRotation(Vector3::right, Vector3::left) * Vector3::right, Vector3::left);
}

TEST(Vector, ApproximateEqualityAndHelpers) {
    EXPECT_EQ(Vector2(0.1f + 0.2f, 0), Vector2(0.3f, 0));
    EXPECT_NE(Vector3(0, 0, 0), Vector3(0, 0, 0.001f));
    // Vectors this short normalise to zero instead of being blown up to unit length.
    EXPECT_EQ(Vector3(0, 0, 0.000001f).Normalized(), Vector3::zero);
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::right, Vector2::up), 90.0f, 1e-4f);
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::up, Vector2::right), -90.0f, 1e-4f);
    EXPECT_EQ(Vector2::MoveTowards(Vector2::zero, Vector2(3, 4), 10.0f), Vector2(3, 4));
    // (3, 4) has length 5, so one unit along it is (0.6, 0.8). The step of 10 above stops at the
    // target.
    EXPECT_EQ(Vector2::MoveTowards(Vector2::zero, Vector2(3, 4), 1.0f), Vector2(0.6f, 0.8f));
    EXPECT_EQ(Vector3::Cross(Vector3::right, Vector3::up), Vector3::forward);
    // The conversion is implicit and drops z.
    const Vector2 fromV3 = Vector3(1, 2, 3);
    EXPECT_EQ(fromV3, Vector2(1, 2));
}

TEST(LayerMask, BuiltInNamesMasksAndAddedLayers) {
    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
    EXPECT_EQ(LayerMask::NameToLayer("Ignore Raycast"), 2);
    EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
    EXPECT_EQ(LayerMask::NameToLayer("Monsters"), 8);
    EXPECT_EQ(LayerMask::NameToLayer("3DObject"), 11);
    EXPECT_EQ(LayerMask::NameToLayer("NoSuchLayer"), -1);
    EXPECT_EQ(LayerMask::LayerToName(4), "Water");
    EXPECT_EQ(LayerMask::LayerToName(40), "");
    // Bits 5 and 4 give 32 + 16 = 48; the unknown name adds nothing.
    EXPECT_EQ(LayerMask::GetMask("UI", "Water", "Unknown"), (1 << 5) | (1 << 4));
    EXPECT_TRUE(LayerMask(LayerMask::GetMask("Monsters")).Contains(8));
    LogCapture log;
    // Takes slot 30, which the refusal below depends on. The log capture has to exist before these
    // calls to catch their messages.
    EXPECT_TRUE(LayerMask::AddLayer("TestLayer", 30));
    EXPECT_EQ(LayerMask::NameToLayer("TestLayer"), 30);
    EXPECT_FALSE(LayerMask::AddLayer("Other", 30));
    // Layers are bits of a 32-bit mask, so 31 is the highest index.
    EXPECT_FALSE(LayerMask::AddLayer("Late", 32));
    EXPECT_TRUE(log.Contains("Layer 30 is already \"TestLayer\""));
}

} // namespace
