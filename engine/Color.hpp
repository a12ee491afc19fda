/*
 * A small value type whose operators work on all four channels, alpha included, and never clamp,
 * so results can leave the 0..1 range. Lerp limits only its blend factor, while ToHexRGB clamps
 * the channels it prints. The named constants are declared inside the class and get their values
 * after it.
 */
#pragma once
// RGBA colour with float channels 0..1.

#include <cstdint>
#include <string>

namespace engine {

struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    // Opaque by default, so a default-constructed Color equals black, not clear.
    float a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float red, float green, float blue, float alpha = 1.0f) : r(red), g(green), b(blue), a(alpha) {}

    // Declared only: Color is still incomplete inside its own body, so objects of it cannot be
    // defined here.
    static const Color white;
    static const Color black;
    static const Color red;
    static const Color green;
    static const Color blue;
    static const Color yellow;
    static const Color cyan;
    static const Color magenta;
    static const Color gray;
    static const Color grey;
    static const Color clear;

    static Color Lerp(const Color& a, const Color& b, float t);
    // From 0..255 channels.
    static Color FromBytes(std::uint8_t red, std::uint8_t green, std::uint8_t blue, std::uint8_t alpha = 255);
    // "RRGGBB" or "RRGGBBAA", with or without a leading '#'. False on malformed text.
    static bool TryParseHtml(const std::string& text, Color& result);
    // Six upper-case hex digits, no '#'.
    std::string ToHexRGB() const;

    // Alpha adds up as well: the sum of two opaque colours has alpha 2.
    constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    // Subtracting one opaque colour from another leaves alpha 0.
    constexpr Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    // Fades as well as darkens: red * 0.5f is (0.5, 0, 0, 0.5).
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    // Tints channel by channel; multiplying by white changes nothing.
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    // Exact float comparison, so colours reached by different arithmetic may differ in the last
    // bit and compare unequal.
    constexpr bool operator==(const Color& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
    constexpr bool operator!=(const Color& o) const { return !(*this == o); }
};

// Inline, so several source files can include this header without clashing definitions.
inline const Color Color::white{1.0f, 1.0f, 1.0f, 1.0f};
inline const Color Color::black{0.0f, 0.0f, 0.0f, 1.0f};
inline const Color Color::red{1.0f, 0.0f, 0.0f, 1.0f};
inline const Color Color::green{0.0f, 1.0f, 0.0f, 1.0f};
inline const Color Color::blue{0.0f, 0.0f, 1.0f, 1.0f};
// Not pure (1, 1, 0): green is 235/255 and blue is 4/255.
inline const Color Color::yellow{1.0f, 0.92156863f, 0.015686275f, 1.0f};
inline const Color Color::cyan{0.0f, 1.0f, 1.0f, 1.0f};
inline const Color Color::magenta{1.0f, 0.0f, 1.0f, 1.0f};
inline const Color Color::gray{0.5f, 0.5f, 0.5f, 1.0f};
inline const Color Color::grey{0.5f, 0.5f, 0.5f, 1.0f};
// Differs from black only in its alpha of 0.
inline const Color Color::clear{0.0f, 0.0f, 0.0f, 0.0f};

} // namespace engine
