/*
 * Converts text between UTF-8 and UTF-16LE bytes. Encoding reads one code point at a time and
 * writes one or two 16-bit units; decoding joins surrogate pairs and writes UTF-8. Both directions
 * replace a bad sequence and carry on, so neither reports an error to its caller.
 */
#include "net/messages/Utf16.hpp"

namespace Tallowick::Wrenfall {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Reads one code point from UTF-8, advancing i; malformed input yields U+FFFD.
char32_t NextCodePoint(std::string_view s, size_t& i) {
    const auto lead = static_cast<unsigned char>(s[i++]);
    if (lead < 0x80) {
        return lead;
    }
    // The lead byte gives the number of continuation bytes, its own payload bits and the smallest
    // value that needs this length. E2 82 AC starts with cp 2, becomes 0x82, then 0x20AC.
    int extra = 0;
    char32_t cp = 0;
    char32_t minimum = 0;
    if ((lead & 0xE0) == 0xC0) {
        extra = 1;
        cp = lead & 0x1F;
        minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
        cp = lead & 0x0F;
        minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3;
        cp = lead & 0x07;
        minimum = 0x10000;
    } else {
        return kReplacement;
    }
    for (int k = 0; k < extra; ++k) {
        // The offending byte is not consumed, so it is read afresh as the next lead: C3 41 gives
        // U+FFFD and then "A".
        if (i >= s.size() || (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) {
            return kReplacement;
        }
        cp = (cp << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
    }
    // Refuses overlong forms (C0 80 would give 0, below the minimum 0x80), values past the Unicode
    // limit and surrogates, which are not characters by themselves.
    if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        return kReplacement;
    }
    return cp;
}

void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

void AppendUnit(std::vector<uint8_t>& out, uint16_t unit) {
    out.push_back(static_cast<uint8_t>(unit & 0xFF));
    out.push_back(static_cast<uint8_t>(unit >> 8));
}

} // namespace

std::vector<uint8_t> Utf16::EncodeLittleEndian(std::string_view utf8) {
    std::vector<uint8_t> out;
    // Enough for any input, as no UTF-8 byte yields more than two bytes of output.
    out.reserve(utf8.size() * 2);
    size_t i = 0;
    while (i < utf8.size()) {
        const char32_t cp = NextCodePoint(utf8, i);
        if (cp >= 0x10000) {
            // Splits the 20 bits left after the subtraction: U+1F600 gives v = 0xF600, hence the
            // units D83D and DE00.
            const char32_t v = cp - 0x10000;
            AppendUnit(out, static_cast<uint16_t>(0xD800 | (v >> 10)));
            AppendUnit(out, static_cast<uint16_t>(0xDC00 | (v & 0x3FF)));
        } else {
            AppendUnit(out, static_cast<uint16_t>(cp));
        }
    }
    return out;
}

std::string Utf16::DecodeLittleEndian(std::span<const uint8_t> bytes) {
    std::string out;
    out.reserve(bytes.size());
    // Rounds down, so an odd last byte is ignored.
    const size_t units = bytes.size() / 2;
    auto unitAt = [&](size_t k) {
        return static_cast<uint16_t>(bytes[2 * k] | (bytes[2 * k + 1] << 8));
    };
    for (size_t k = 0; k < units; ++k) {
        const uint16_t u = unitAt(k);
        // A high surrogate counts only with a low one right after it. Otherwise it alone becomes
        // U+FFFD, and the next unit is decoded in its own right.
        if (u >= 0xD800 && u <= 0xDBFF && k + 1 < units) {
            const uint16_t low = unitAt(k + 1);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                AppendUtf8(out, 0x10000 + ((static_cast<char32_t>(u - 0xD800) << 10) | (low - 0xDC00)));
                ++k;
                continue;
            }
        }
        AppendUtf8(out, (u >= 0xD800 && u <= 0xDFFF) ? kReplacement : u);
    }
    return out;
}

} // namespace Tallowick::Wrenfall
