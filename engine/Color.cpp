/*
 * Blends colours and converts them between float channels, bytes and hex text. TryParseHtml turns
 * digit pairs into bytes and lets FromBytes scale them to 0..1; ToHexRGB goes the other way and
 * drops alpha.
 */
#include "engine/Color.hpp"

#include <cstdio>

#include "engine/Mathf.hpp"

namespace engine {

Color Color::Lerp(const Color& a, const Color& b, float t) {
    // Clamped, so t = 1.5 returns b instead of overshooting it.
    t = Mathf::Clamp01(t);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Color Color::FromBytes(std::uint8_t red, std::uint8_t green, std::uint8_t blue, std::uint8_t alpha) {
    return {red / 255.0f, green / 255.0f, blue / 255.0f, alpha / 255.0f};
}

namespace {
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
} // namespace

bool Color::TryParseHtml(const std::string& text, Color& result) {
    std::size_t start = (!text.empty() && text[0] == '#') ? 1 : 0;
    const std::size_t digits = text.size() - start;
    if (digits != 6 && digits != 8) return false;
    // Alpha starts at 255, so six digits give an opaque colour: "#FF8000" becomes 255, 128, 0,
    // 255.
    std::uint8_t channels[4] = {0, 0, 0, 255};
    for (std::size_t i = 0; i < digits / 2; ++i) {
        const int hi = HexDigit(text[start + 2 * i]);
        const int lo = HexDigit(text[start + 2 * i + 1]);
        if (hi < 0 || lo < 0) return false;
        channels[i] = static_cast<std::uint8_t>(hi * 16 + lo);
    }
    // Reached only when every digit was valid, so a failed parse leaves result untouched.
    result = FromBytes(channels[0], channels[1], channels[2], channels[3]);
    return true;
}

std::string Color::ToHexRGB() const {
    // Clamping keeps each channel to two digits, so six digits and the terminator fit the buffer.
    auto byte = [](float f) { return static_cast<unsigned>(Mathf::RoundToInt(Mathf::Clamp01(f) * 255.0f)); };
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "%02X%02X%02X", byte(r), byte(g), byte(b));
    return buffer;
}

} // namespace engine
