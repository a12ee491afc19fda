#pragma once
// The one random source of the game (xorshift128, seedable). Main thread only.

#include <cstdint>

#include "engine/Quaternion.hpp"
#include "engine/Vector2.hpp"
#include "engine/Vector3.hpp"

namespace engine {

class Random {
public:
    static void InitState(std::uint32_t seed);

    // Integer in [a, b): a draw from 0 to 10 gives 0..9. Returns a when b <= a.
    static int Range(int a, int b);
    // Real in [a, b], both ends possible.
    static float Range(float a, float b);
    // Real in [0, 1], both ends possible.
    static float Value();
    static Vector2 InsideUnitCircle();
    static Vector3 InsideUnitSphere();
    static Vector3 OnUnitSphere();
    static Quaternion RotationUniform();

    // Raw 32 random bits (also used by the other draws).
    static std::uint32_t NextUInt();
};

} // namespace engine
