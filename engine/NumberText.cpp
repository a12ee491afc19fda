/*
 * Turns numbers into text, in a general shortest form or with fixed decimals, and fills numbered
 * placeholders in a pattern. Parse splits a format string into a kind letter and a precision, and
 * FormatReal and FormatInteger use them to choose between General, Fixed and plain integer digits.
 * General starts from the shortest digits that read back as the same value, while Fixed rounds a
 * long decimal expansion by hand. An unsupported format logs a warning and falls back to the
 * default form.
 */
#include "engine/NumberText.hpp"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/Debug.hpp"

namespace engine {

namespace {

// Shortest round-trip digits of a value: digits "d1d2..." and the position of
// the decimal point relative to the first digit (value = 0.d1d2... x 10^point).
struct Digits {
    std::string digits;
    int point = 0;
    bool negative = false;
};

// Takes the digits and exponent from scientific notation: 0.00123 is written "1.23e-03", so digits
// is "123" and point is -3 + 1 = -2, meaning 0.123 x 10^-2. The value must be finite, since NaN
// and infinity have no exponent to find; General handles those first.
template <class T>
Digits ShortestDigits(T value) {
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    std::string text(buffer, result.ptr);
    Digits d;
    std::size_t i = 0;
    if (text[i] == '-') {
        d.negative = true;
        ++i;
    }
    const std::size_t e = text.find('e');
    for (std::size_t k = i; k < e; ++k)
        if (text[k] != '.') d.digits.push_back(text[k]);
    d.point = std::atoi(text.c_str() + e + 1) + 1;
    while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
    return d;
}

// Uses exponent form when point exceeds both the digit count and precisionFloor, or is below -3.
// With a floor of 7, 1e6f has point 7 and prints "1000000", while 1e7f has point 8 and prints
// "1E+07". At the small end 0.0001 has point -3 and is written out, but 0.00001 becomes "1E-05".
template <class T>
std::string General(T value, int precisionFloor) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    if (value == 0) return std::signbit(value) ? "-0" : "0";
    const Digits d = ShortestDigits(value);
    std::string out = d.negative ? "-" : "";
    const int count = static_cast<int>(d.digits.size());
    const int maxDigits = count > precisionFloor ? count : precisionFloor;
    if (d.point > maxDigits || d.point < -3) {
        out += d.digits[0];
        if (count > 1) {
            out += '.';
            out.append(d.digits, 1, std::string::npos);
        }
        const int exponent = d.point - 1;
        char buffer[16];
        std::snprintf(buffer, sizeof buffer, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
        out += buffer;
        return out;
    }
    // Three places for the decimal point: 0.05 has digits "5" and point -1, so one zero follows
    // "0."; 120 has "12" and point 3, so one zero is appended; 12.5 has "125" and point 2, so the
    // digits are split.
    if (d.point <= 0) {
        out += "0.";
        out.append(static_cast<std::size_t>(-d.point), '0');
        out += d.digits;
    } else if (d.point >= count) {
        out += d.digits;
        out.append(static_cast<std::size_t>(d.point - count), '0');
    } else {
        out.append(d.digits, 0, static_cast<std::size_t>(d.point));
        out += '.';
        out.append(d.digits, static_cast<std::size_t>(d.point), std::string::npos);
    }
    return out;
}

std::string GroupThousands(const std::string& integerDigits) {
    std::string out;
    const int n = static_cast<int>(integerDigits.size());
    for (int i = 0; i < n; ++i) {
        // Counts from the right end: with 7 digits, commas go before positions 1 and 4, giving
        // "1,234,567". The i > 0 test prevents a leading comma when the length is a multiple of 3.
        if (i > 0 && (n - i) % 3 == 0) out += ',';
        out += integerDigits[static_cast<std::size_t>(i)];
    }
    return out;
}

// Fixed decimals from the exact binary value, halves rounded away from zero.
std::string Fixed(double value, int decimals, bool grouped) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    if (decimals < 0) decimals = 0;
    // The cap also bounds the buffer: a double has at most 309 integer digits, which with the
    // point and 110 decimals makes 420 characters, under the 512 available.
    if (decimals > 50) decimals = 50;
    const bool negative = std::signbit(value);
    // Enough extra digits that printf's own rounding cannot reach the digit we look at.
    char buffer[512];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals + 60, std::fabs(value));
    std::string text(buffer);
    const std::size_t dot = text.find('.');
    std::string integerPart = text.substr(0, dot);
    std::string fraction = text.substr(dot + 1, static_cast<std::size_t>(decimals));
    // The first dropped digit alone decides. To two decimals, 0.125 is exact and becomes "0.13",
    // but 1.005 is stored slightly below its written value and becomes "1.00".
    const bool roundUp = text[dot + 1 + static_cast<std::size_t>(decimals)] >= '5';
    if (roundUp) {
        // Joining both parts lets a carry cross the decimal point. For 9.996 to two decimals,
        // "999" turns into "000", the loop runs off the front and a '1' is inserted; "1000" then
        // splits into "10" and "00".
        std::string all = integerPart + fraction;
        int i = static_cast<int>(all.size()) - 1;
        while (i >= 0) {
            if (all[static_cast<std::size_t>(i)] == '9') {
                all[static_cast<std::size_t>(i)] = '0';
                --i;
            } else {
                ++all[static_cast<std::size_t>(i)];
                break;
            }
        }
        if (i < 0) all.insert(all.begin(), '1');
        integerPart = all.substr(0, all.size() - static_cast<std::size_t>(decimals));
        fraction = all.substr(all.size() - static_cast<std::size_t>(decimals));
    }
    // The sign is dropped when no nonzero digit is left, so -0.004 to two decimals gives "0.00",
    // not "-0.00".
    bool allZero = true;
    for (char c : integerPart + fraction)
        if (c != '0') allZero = false;
    std::string out = (negative && !allZero) ? "-" : "";
    out += grouped ? GroupThousands(integerPart) : integerPart;
    if (decimals > 0) out += "." + fraction;
    return out;
}

struct ParsedFormat {
    char kind = 'G';
    int precision = -1;
    bool valid = true;
};

// Reads a kind letter in either case, then optional digits: "f2" gives kind F and precision 2.
// Without digits the precision stays -1, which lets callers tell "F", with its default of two
// decimals, from "F0".
ParsedFormat Parse(std::string_view format) {
    ParsedFormat f;
    if (format.empty()) return f;
    const char c = format[0];
    f.kind = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
    if (f.kind != 'G' && f.kind != 'F' && f.kind != 'N' && f.kind != 'D') f.valid = false;
    if (format.size() > 1) {
        int p = 0;
        for (std::size_t i = 1; i < format.size(); ++i) {
            // Testing p before taking in another digit limits the precision to 999, so the int
            // cannot overflow on a long run of digits.
            if (format[i] < '0' || format[i] > '9' || p > 99) {
                f.valid = false;
                break;
            }
            p = p * 10 + (format[i] - '0');
        }
        f.precision = p;
    }
    return f;
}

void ReportUnsupported(std::string_view format) {
    Debug::LogWarning("Unsupported number format \"" + std::string(format) + "\"; using the general form");
}

// The single flag narrows the value back to float before General, so 0.1f prints as "0.1" and not
// as the digits of its widened double, 0.10000000149011612. Kind D is for integers and is reported
// as unsupported here.
std::string FormatReal(double value, bool single, std::string_view format) {
    const ParsedFormat f = Parse(format);
    if (!f.valid || f.kind == 'D') {
        ReportUnsupported(format);
        return single ? General(static_cast<float>(value), 7) : General(value, 15);
    }
    switch (f.kind) {
        case 'F': return Fixed(value, f.precision < 0 ? 2 : f.precision, false);
        case 'N': return Fixed(value, f.precision < 0 ? 2 : f.precision, true);
        default: return single ? General(static_cast<float>(value), 7) : General(value, 15);
    }
}

std::string FormatInteger(long long value, std::string_view format) {
    const ParsedFormat f = Parse(format);
    if (!f.valid) {
        ReportUnsupported(format);
        return std::to_string(value);
    }
    switch (f.kind) {
        case 'D': {
            // Negating in unsigned arithmetic avoids signed overflow for the lowest long long. The
            // sign is added after padding and does not count towards the precision: -5 with "D3"
            // gives "-005".
            const unsigned long long magnitude =
                value < 0 ? 0ull - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
            std::string digits = std::to_string(magnitude);
            if (f.precision > 0 && static_cast<int>(digits.size()) < f.precision)
                digits.insert(0, static_cast<std::size_t>(f.precision) - digits.size(), '0');
            return (value < 0 ? "-" : "") + digits;
        }
        case 'F': return Fixed(static_cast<double>(value), f.precision < 0 ? 2 : f.precision, false);
        case 'N': return Fixed(static_cast<double>(value), f.precision < 0 ? 2 : f.precision, true);
        default: return std::to_string(value);
    }
}

// Booleans and text ignore the format; numbers go to the formatter for their kind.
std::string FormatArgument(const NumberText::Argument& a, std::string_view format) {
    using Kind = NumberText::Argument::Kind;
    switch (a.kind) {
        case Kind::Integer: return format.empty() ? std::to_string(a.integer) : FormatInteger(a.integer, format);
        case Kind::Single: return FormatReal(a.real, true, format);
        case Kind::Real: return FormatReal(a.real, false, format);
        case Kind::Boolean: return a.integer ? "True" : "False";
        case Kind::Text: break;
    }
    return a.text;
}

} // namespace

std::string NumberText::ToString(float value) { return General(value, 7); }
std::string NumberText::ToString(double value) { return General(value, 15); }
std::string NumberText::ToString(float value, std::string_view format) { return FormatReal(value, true, format); }
std::string NumberText::ToString(double value, std::string_view format) { return FormatReal(value, false, format); }
std::string NumberText::ToString(int value) { return std::to_string(value); }
std::string NumberText::ToString(long long value) { return std::to_string(value); }
std::string NumberText::ToString(int value, std::string_view format) { return FormatInteger(value, format); }
std::string NumberText::ToString(long long value, std::string_view format) { return FormatInteger(value, format); }

// Copies the pattern while replacing placeholders: "{0,6:F1}" with 2.5 gives three spaces and
// "2.5". Doubled braces become single ones. A placeholder that cannot be resolved is copied
// unchanged, and an opening brace that is never closed ends the scan with the rest copied as it
// stands.
std::string NumberText::FormatList(std::string_view pattern, const std::vector<Argument>& args) {
    std::string out;
    out.reserve(pattern.size() + 16);
    std::size_t i = 0;
    while (i < pattern.size()) {
        const char c = pattern[i];
        if (c == '{' && i + 1 < pattern.size() && pattern[i + 1] == '{') {
            out += '{';
            i += 2;
            continue;
        }
        if (c == '}' && i + 1 < pattern.size() && pattern[i + 1] == '}') {
            out += '}';
            i += 2;
            continue;
        }
        if (c != '{') {
            out += c;
            ++i;
            continue;
        }
        const std::size_t close = pattern.find('}', i);
        if (close == std::string_view::npos) {
            out.append(pattern.substr(i));
            break;
        }
        const std::string_view spec = pattern.substr(i + 1, close - i - 1);
        std::string_view indexText = spec;
        std::string_view format;
        int alignment = 0;
        // The colon is split off before the comma is looked for, so a comma inside the format is
        // not taken for an alignment.
        if (const std::size_t colon = spec.find(':'); colon != std::string_view::npos) {
            format = spec.substr(colon + 1);
            indexText = spec.substr(0, colon);
        }
        if (const std::size_t comma = indexText.find(','); comma != std::string_view::npos) {
            std::string_view a = indexText.substr(comma + 1);
            // On text that is not a number from_chars leaves alignment at 0, which means no
            // padding.
            std::from_chars(a.data(), a.data() + a.size(), alignment);
            indexText = indexText.substr(0, comma);
        }
        int index = -1;
        auto parsed = std::from_chars(indexText.data(), indexText.data() + indexText.size(), index);
        // The index must use up its whole text, so "{0x}" is copied through instead of being read
        // as argument 0.
        if (parsed.ec != std::errc() || parsed.ptr != indexText.data() + indexText.size() || index < 0 ||
            index >= static_cast<int>(args.size())) {
            out.append(pattern.substr(i, close - i + 1));
        } else {
            std::string piece = FormatArgument(args[static_cast<std::size_t>(index)], format);
            const int width = std::abs(alignment);
            // A positive alignment pads on the left and a negative one on the right. A piece
            // already as long as the width is kept whole.
            if (static_cast<int>(piece.size()) < width) {
                const std::string pad(static_cast<std::size_t>(width) - piece.size(), ' ');
                piece = alignment > 0 ? pad + piece : piece + pad;
            }
            out += piece;
        }
        i = close + 1;
    }
    return out;
}

} // namespace engine
