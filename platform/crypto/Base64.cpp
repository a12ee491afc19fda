/*
 * Converts between bytes and Base64 text by packing three bytes into a 24-bit group and cutting it
 * into four 6-bit indexes, or the reverse. Encoding reads the alphabet directly, while decoding
 * uses a reverse table built from that same alphabet at compile time, so the two cannot drift
 * apart.
 */
#include "platform/crypto/Base64.hpp"

#include <array>

namespace platform {

namespace {

constexpr char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::uint8_t invalid = 0xFF;

// Characters outside the alphabet keep the invalid marker 0xFF, which cannot clash with a real
// index because those end at 63. '=' is among them.
constexpr std::array<std::uint8_t, 256> MakeReverse()
{
    std::array<std::uint8_t, 256> table{};
    table.fill(invalid);
    for (std::uint8_t i = 0; i < 64; ++i) {
        table[static_cast<unsigned char>(alphabet[i])] = i;
    }
    return table;
}

constexpr std::array<std::uint8_t, 256> reverse = MakeReverse();

} // namespace

std::string Base64::Encode(std::span<const std::uint8_t> data)
{
    std::string text;
    // Rounds up to whole groups: 4 bytes give (4 + 2) / 3 * 4 = 8 characters.
    text.reserve((data.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= data.size(); i += 3) {
        const std::uint32_t group = (std::uint32_t{data[i]} << 16) | (std::uint32_t{data[i + 1]} << 8) | data[i + 2];
        text.push_back(alphabet[(group >> 18) & 0x3F]);
        text.push_back(alphabet[(group >> 12) & 0x3F]);
        text.push_back(alphabet[(group >> 6) & 0x3F]);
        text.push_back(alphabet[group & 0x3F]);
    }
    const std::size_t rest = data.size() - i;
    if (rest == 1) {
        const std::uint32_t group = std::uint32_t{data[i]} << 16;
        text.push_back(alphabet[(group >> 18) & 0x3F]);
        text.push_back(alphabet[(group >> 12) & 0x3F]);
        text.append("==");
    } else if (rest == 2) {
        const std::uint32_t group = (std::uint32_t{data[i]} << 16) | (std::uint32_t{data[i + 1]} << 8);
        text.push_back(alphabet[(group >> 18) & 0x3F]);
        text.push_back(alphabet[(group >> 12) & 0x3F]);
        text.push_back(alphabet[(group >> 6) & 0x3F]);
        text.push_back('=');
    }
    return text;
}

std::optional<std::vector<std::uint8_t>> Base64::Decode(std::string_view text)
{
    if (text.size() % 4 != 0) {
        return std::nullopt;
    }
    std::vector<std::uint8_t> data;
    data.reserve(text.size() / 4 * 3);
    for (std::size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        std::size_t padding = 0;
        // Padding is recognised only in the last group. A '=' anywhere else reaches the table
        // lookup and is rejected as invalid.
        if (last) {
            if (text[i + 3] == '=') {
                padding = text[i + 2] == '=' ? 2 : 1;
            }
        }
        std::uint32_t group = 0;
        for (std::size_t k = 0; k < 4; ++k) {
            std::uint8_t sextet = 0;
            if (k < 4 - padding) {
                sextet = reverse[static_cast<unsigned char>(text[i + k])];
                if (sextet == invalid) {
                    return std::nullopt;
                }
            }
            group = (group << 6) | sextet;
        }
        data.push_back(static_cast<std::uint8_t>(group >> 16));
        if (padding == 2) {
            // One byte fills 8 of the 12 bits in two characters, and the spare bits must be zero.
            // "QQ==" makes the group 0x410000 and decodes to 0x41; "QR==" makes 0x411000 and is
            // refused, otherwise both would mean the same byte.
            if ((group & 0xFFFF) != 0) {
                return std::nullopt;
            }
            break;
        }
        data.push_back(static_cast<std::uint8_t>(group >> 8));
        if (padding == 1) {
            if ((group & 0xFF) != 0) {
                return std::nullopt;
            }
            break;
        }
        data.push_back(static_cast<std::uint8_t>(group));
    }
    return data;
}

} // namespace platform
