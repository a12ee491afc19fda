/*
 * Bit flags and their operators, letting several freezes share one value while staying typed.
 */
#pragma once
// Axes a 2D body may not move along (flags, combined with |).

namespace engine {

// The combined values are sums of single bits: 3 is 1 + 2, 7 adds 4.
enum class RigidbodyConstraints2D : int {
    None = 0,
    FreezePositionX = 1,
    FreezePositionY = 2,
    FreezePosition = 3,
    FreezeRotation = 4,
    FreezeAll = 7,
};

constexpr RigidbodyConstraints2D operator|(RigidbodyConstraints2D a, RigidbodyConstraints2D b) {
    return static_cast<RigidbodyConstraints2D>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr RigidbodyConstraints2D operator&(RigidbodyConstraints2D a, RigidbodyConstraints2D b) {
    return static_cast<RigidbodyConstraints2D>(static_cast<int>(a) & static_cast<int>(b));
}
constexpr RigidbodyConstraints2D operator~(RigidbodyConstraints2D a) {
    // The mask drops bits outside the three flags: ~FreezeRotation becomes 3, FreezePosition.
    return static_cast<RigidbodyConstraints2D>(~static_cast<int>(a) & 7);
}
// Needs every bit of flag: FreezePositionX alone does not satisfy FreezePosition.
constexpr bool HasConstraint(RigidbodyConstraints2D set, RigidbodyConstraints2D flag) {
    return (static_cast<int>(set) & static_cast<int>(flag)) == static_cast<int>(flag);
}

} // namespace engine
