/*
 * Draws random numbers from a single state shared by every caller, so each draw changes what later
 * ones return. NextUInt advances the state, Value and Range scale its bits, and the shape and
 * rotation draws build on those. The same seed followed by the same calls in the same order
 * repeats the results.
 */
#include "engine/Random.hpp"

#include <chrono>
#include <cmath>

#include "engine/Mathf.hpp"

namespace engine {

namespace {

struct State {
    std::uint32_t x, y, z, w;
};

State Seeded(std::uint32_t seed) {
    // Spreads the seed over the four words; xorshift needs a non-zero state.
    State s;
    s.x = seed;
    s.y = s.x * 1812433253u + 1u;
    s.z = s.y * 1812433253u + 1u;
    s.w = s.z * 1812433253u + 1u;
    if ((s.x | s.y | s.z | s.w) == 0) s.w = 1;
    return s;
}

// Seeded from the clock on first use, so runs differ unless InitState is called.
State& Source() {
    static State state =
        Seeded(static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    return state;
}

} // namespace

void Random::InitState(std::uint32_t seed) { Source() = Seeded(seed); }

std::uint32_t Random::NextUInt() {
    State& s = Source();
    std::uint32_t t = s.x ^ (s.x << 11);
    s.x = s.y;
    s.y = s.z;
    s.z = s.w;
    s.w = s.w ^ (s.w >> 19) ^ t ^ (t >> 8);
    return s.w;
}

int Random::Range(int a, int b) {
    if (b <= a) return a;
    // Widened first, since b - a can overflow an int.
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(b) - a);
    // Scales the draw by its high bits: for a span of 10, a draw of 2^31 gives 5. The result stays
    // below span, so b never comes out.
    const std::uint64_t pick = (static_cast<std::uint64_t>(NextUInt()) * span) >> 32;
    return static_cast<int>(a + static_cast<std::int64_t>(pick));
}

float Random::Value() {
    // 23 random bits over 2^23 - 1 steps, so both 0 and 1 can come out.
    return static_cast<float>(NextUInt() & 0x7FFFFFu) / 8388607.0f;
}

float Random::Range(float a, float b) {
    const float r = a + (b - a) * Value();
    // Guard against rounding past an end.
    const float lo = a < b ? a : b;
    const float hi = a < b ? b : a;
    return Mathf::Clamp(r, lo, hi);
}

Vector2 Random::InsideUnitCircle() {
    const float angle = Value() * 2.0f * Mathf::PI;
    // Area grows with the squared radius; without the root, points would crowd the centre.
    const float radius = std::sqrt(Value());
    return {std::cos(angle) * radius, std::sin(angle) * radius};
}

Vector3 Random::OnUnitSphere() {
    // Equal slices of height cover equal sphere area, so a uniform z gives an even spread.
    const float z = Range(-1.0f, 1.0f);
    const float angle = Value() * 2.0f * Mathf::PI;
    const float r = std::sqrt(Mathf::Max(0.0f, 1.0f - z * z));
    return {r * std::cos(angle), r * std::sin(angle), z};
}

// The cube root does the same for volume.
Vector3 Random::InsideUnitSphere() { return OnUnitSphere() * std::cbrt(Value()); }

Quaternion Random::RotationUniform() {
    const float u1 = Value();
    const float u2 = Value() * 2.0f * Mathf::PI;
    const float u3 = Value() * 2.0f * Mathf::PI;
    // a and b squared add up to 1, so the result has unit length.
    const float a = std::sqrt(1.0f - u1);
    const float b = std::sqrt(u1);
    return Quaternion(a * std::sin(u2), a * std::cos(u2), b * std::sin(u3), b * std::cos(u3)).Normalized();
}

} // namespace engine
