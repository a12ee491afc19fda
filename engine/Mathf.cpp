/*
 * Implements the scalar float helpers of Mathf plus a gradient noise function. The angle functions
 * share one idea: Repeat folds a difference into one turn, then anything above 180 degrees becomes
 * its negative equivalent. The interpolators clamp their factor before using it, while the
 * stepping functions limit distance. State between calls lives with the caller, as in the velocity
 * passed by reference to SmoothDamp.
 */
#include "engine/Mathf.hpp"

#include <cmath>

#include "engine/Time.hpp"

namespace engine {

// min is tested first, and a NaN value fails both comparisons and comes back unchanged.
float Mathf::Clamp(float value, float min, float max) {
    if (value < min) return min;
    if (value > max) return max;
    return value;
}

int Mathf::Clamp(int value, int min, int max) {
    if (value < min) return min;
    if (value > max) return max;
    return value;
}

float Mathf::Round(float f) {
    // nearbyint rounds halves to even in the default rounding mode.
    return std::nearbyint(f);
}

int Mathf::RoundToInt(float f) { return static_cast<int>(Round(f)); }

// The cast alone drops the fraction toward zero, so floor comes first: -1.5 gives -2, not -1.
int Mathf::FloorToInt(float f) { return static_cast<int>(std::floor(f)); }

int Mathf::CeilToInt(float f) { return static_cast<int>(std::ceil(f)); }

float Mathf::Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }

// Takes the shorter way round and does not wrap the result: from 350 to 10 the delta is 20, so t =
// 1 returns 370.
float Mathf::LerpAngle(float a, float b, float t) {
    float delta = Repeat(b - a, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    return a + delta * Clamp01(t);
}

float Mathf::InverseLerp(float a, float b, float value) {
    // Equal ends would divide by zero below. Reversed ends do work: a = 10, b = 0, value = 2.5
    // gives 0.75.
    if (a == b) return 0.0f;
    return Clamp01((value - a) / (b - a));
}

float Mathf::SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    // Cubic with zero slope at both ends: t = 0.25 becomes 0.15625.
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
}

float Mathf::MoveTowards(float current, float target, float maxDelta) {
    // Landing exactly on target here prevents stepping past it. A negative maxDelta never passes
    // this test, so the value moves away from target.
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}

float Mathf::MoveTowardsAngle(float current, float target, float maxDelta) {
    const float delta = DeltaAngle(current, target);
    if (-maxDelta < delta && delta < maxDelta) return target;
    // Aims at the unwrapped equivalent of target: 350 towards 10 with maxDelta 5 heads for 370 and
    // returns 355.
    return MoveTowards(current, current + delta, maxDelta);
}

// The caller must keep currentVelocity between calls, since it carries the motion from one step to
// the next.
float Mathf::SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed) {
    return SmoothDamp(current, target, currentVelocity, smoothTime, maxSpeed, Time::deltaTime);
}

float Mathf::SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                        float deltaTime) {
    // Critically damped spring (Game Programming Gems 4, 1.10).
    smoothTime = Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // Polynomial approximation of e^-x, the decay over this step.
    const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    const float originalTo = target;
    const float maxChange = maxSpeed * smoothTime;
    // Limiting the distance to the target caps the speed; an infinite maxSpeed leaves it
    // unchanged.
    change = Clamp(change, -maxChange, maxChange);
    // The target moves to match the limited distance, which is why originalTo is kept for the
    // overshoot test.
    target = current - change;
    const float temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * exp;
    float output = target + (change + temp) * exp;
    // Never overshoot the target.
    if ((originalTo - current > 0.0f) == (output > originalTo)) {
        output = originalTo;
        // A zero deltaTime must not reach the division.
        currentVelocity = deltaTime > 0.0f ? (output - originalTo) / deltaTime : 0.0f;
    }
    return output;
}

float Mathf::Repeat(float t, float length) {
    if (length == 0.0f) return 0.0f;
    // floor, unlike truncation, wraps negatives upwards: -30 with length 360 gives 330. The clamp
    // absorbs rounding error.
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

// Folds a period of twice the length: t = 7 with length 5 gives 5 - |7 - 5| = 3.
float Mathf::PingPong(float t, float length) {
    t = Repeat(t, length * 2.0f);
    return length - std::fabs(t - length);
}

float Mathf::DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    // Exactly 180 stays positive; 10 to 350 gives 340, then -20.
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}

bool Mathf::Approximately(float a, float b) {
    // The tolerance scales with the larger magnitude, about 0.001 near 1000. The Epsilon term
    // keeps it above zero, so 0 equals 0 under the strict comparison.
    return std::fabs(b - a) < Max(1e-6f * Max(std::fabs(a), std::fabs(b)), Epsilon * 8.0f);
}

namespace {
// Ken Perlin's improved noise permutation.
const int kPermutation[256] = {
    151, 160, 137, 91,  90,  15,  131, 13,  201, 95,  96,  53,  194, 233, 7,   225, 140, 36,  103, 30,  69,  142,
    8,   99,  37,  240, 21,  10,  23,  190, 6,   148, 247, 120, 234, 75,  0,   26,  197, 62,  94,  252, 219, 203,
    117, 35,  11,  32,  57,  177, 33,  88,  237, 149, 56,  87,  174, 20,  125, 136, 171, 168, 68,  175, 74,  165,
    71,  134, 139, 48,  27,  166, 77,  146, 158, 231, 83,  111, 229, 122, 60,  211, 133, 230, 220, 105, 92,  41,
    55,  46,  245, 40,  244, 102, 143, 54,  65,  25,  63,  161, 1,   216, 80,  73,  209, 76,  132, 187, 208, 89,
    18,  169, 200, 196, 135, 130, 116, 188, 159, 86,  164, 100, 109, 198, 173, 186, 3,   64,  52,  217, 226, 250,
    124, 123, 5,   202, 38,  147, 118, 126, 255, 82,  85,  212, 207, 206, 59,  227, 47,  16,  58,  17,  182, 189,
    28,  42,  223, 183, 170, 213, 119, 248, 152, 2,   44,  154, 163, 70,  221, 153, 101, 155, 167, 43,  172, 9,
    129, 22,  39,  253, 19,  98,  108, 110, 79,  113, 224, 232, 178, 185, 112, 104, 218, 246, 97,  228, 251, 34,
    242, 193, 238, 210, 144, 12,  191, 179, 162, 241, 81,  51,  145, 235, 249, 14,  239, 107, 49,  192, 214, 31,
    181, 199, 106, 157, 184, 84,  204, 176, 115, 121, 50,  45,  127, 4,   150, 254, 138, 236, 205, 93,  222, 114,
    67,  29,  24,  72,  243, 141, 128, 195, 78,  66,  215, 61,  156, 180};

// The mask wraps any index into the table, so callers can add offsets to a hash freely.
int Perm(int i) { return kPermutation[i & 255]; }
// Its first and second derivatives vanish at 0 and 1, which hides seams between noise cells.
float Fade(float t) { return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f); }
// The low two bits pick one of four diagonal gradients; the result is its dot product with the
// offset (x, y).
float Grad(int hash, float x, float y) {
    switch (hash & 3) {
        case 0: return x + y;
        case 1: return -x + y;
        case 2: return x - y;
        default: return -x - y;
    }
}
} // namespace

float Mathf::PerlinNoise(float x, float y) {
    // The pattern repeats every 256 units per axis. Negative input stays continuous: -0.25 gives
    // cell 255 and fraction 0.75.
    const int xi = static_cast<int>(std::floor(x)) & 255;
    const int yi = static_cast<int>(std::floor(y)) & 255;
    const float xf = x - std::floor(x);
    const float yf = y - std::floor(y);
    const float u = Fade(xf);
    const float v = Fade(yf);
    // Hashes the four cell corners, x first and then y, so neighbouring cells get the same
    // gradient at a shared corner.
    const int aa = Perm(Perm(xi) + yi);
    const int ab = Perm(Perm(xi) + yi + 1);
    const int ba = Perm(Perm(xi + 1) + yi);
    const int bb = Perm(Perm(xi + 1) + yi + 1);
    // Each corner's gradient takes the offset from that corner, hence the - 1.0f terms. At whole
    // coordinates the blend is 0, so the function returns 0.5.
    const float x1 = LerpUnclamped(Grad(aa, xf, yf), Grad(ba, xf - 1.0f, yf), u);
    const float x2 = LerpUnclamped(Grad(ab, xf, yf - 1.0f), Grad(bb, xf - 1.0f, yf - 1.0f), u);
    // Gradient noise lies in [-1, 1]; engines report it in [0, 1].
    return Clamp01((LerpUnclamped(x1, x2, v) + 1.0f) * 0.5f);
}

} // namespace engine
