/*
 * Creates, parses and prints 16-byte identifiers. Parsing and printing walk the same 36 text
 * positions, skip the dashes and count hexadecimal digits separately, which keeps the two
 * directions symmetrical.
 */
#include "platform/crypto/Guid.hpp"

#include "platform/crypto/SecureRandom.hpp"

#include <algorithm>

namespace platform {

namespace {

// Positions of the dashes in the text form.
constexpr std::array<std::size_t, 4> dashes{8, 13, 18, 23};

bool IsDash(std::size_t position)
{
    return std::find(dashes.begin(), dashes.end(), position) != dashes.end();
}

int HexValue(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

} // namespace

Guid::Guid(const Bytes& bytes)
    : bytes(bytes)
{
}

Guid Guid::NewV4()
{
    Bytes bytes;
    SecureRandom::Fill(bytes);
    // The high half of byte 6 becomes the version, 4, and the top two bits of byte 8 become the
    // variant, binary 10. So 0xAB turns into 0x4B and 0xFF into 0xBF; the other 122 bits stay
    // random.
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40);
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);
    return Guid(bytes);
}

std::optional<Guid> Guid::Parse(std::string_view text)
{
    if (text.size() != textLength) {
        return std::nullopt;
    }
    Bytes bytes{};
    std::size_t nibble = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (IsDash(i)) {
            if (text[i] != '-') {
                return std::nullopt;
            }
            continue;
        }
        const int value = HexValue(text[i]);
        if (value < 0) {
            return std::nullopt;
        }
        // The even digit fills the high half and the odd one is merged into the low half: "a5"
        // gives 0xA0, then 0xA5. This relies on the bytes starting at zero. Text position 9, just
        // after the first dash, is digit 8 and so lands in byte 4.
        bytes[nibble / 2] = static_cast<std::uint8_t>(bytes[nibble / 2] | (nibble % 2 == 0 ? value << 4 : value));
        ++nibble;
    }
    return Guid(bytes);
}

std::string Guid::ToString() const
{
    static constexpr char digits[] = "0123456789abcdef";
    std::string text;
    text.reserve(textLength);
    std::size_t nibble = 0;
    for (std::size_t i = 0; i < textLength; ++i) {
        if (IsDash(i)) {
            text.push_back('-');
            continue;
        }
        const std::uint8_t b = bytes[nibble / 2];
        text.push_back(digits[nibble % 2 == 0 ? b >> 4 : b & 0x0F]);
        ++nibble;
    }
    return text;
}

bool Guid::IsEmpty() const
{
    return std::all_of(bytes.begin(), bytes.end(), [](std::uint8_t b) { return b == 0; });
}

} // namespace platform
