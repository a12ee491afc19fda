/*
 * Converts JSON numbers, texts, lists and objects into whole numbers, float groups, colours, layer
 * masks and enum values, and enum values back into JSON. FieldCodec::Read calls these readers once
 * the member's type has chosen a branch. Each reader checks the JSON type first, reports a refusal
 * through Fail, and returns true once its output is set. Enum names come from the table that
 * TypeRegistry holds for the type, and layer names from LayerMask.
 */
#include "engine/content/FieldCodec.hpp"

namespace engine {

bool FieldCodec::ReadWhole(const ContentJson& j, long long min, unsigned long long max, long long& out,
                           std::string& error) {
    constexpr unsigned long long signedMax = static_cast<unsigned long long>(std::numeric_limits<long long>::max());
    if (max > signedMax) max = signedMax;
    // Tested before is_number_integer, which is also true for unsigned values; a large unsigned
    // number read as long long could wrap to a negative one.
    if (j.is_number_unsigned()) {
        unsigned long long u = j.get<unsigned long long>();
        if (u > max) return Fail(error, "number out of range");
        out = static_cast<long long>(u);
        return true;
    }
    if (j.is_number_integer()) {
        long long v = j.get<long long>();
        if (v < min) return Fail(error, "number out of range");
        out = v;
        return true;
    }
    // Numbers such as 1e3 or 5.0 parse as floats, so whole floats are accepted: 5.0 gives 5, while
    // 5.5 is refused. NaN fails the floor comparison because it never equals itself.
    if (j.is_number_float()) {
        double d = j.get<double>();
        if (std::floor(d) != d) return Fail(error, "expected a whole number");
        // The 9e18 limit is needed for 64-bit fields: the largest long long rounds up to 2^63 as a
        // double, so a value of exactly 2^63 would pass the max test and overflow the cast below.
        if (d < static_cast<double>(min) || d > static_cast<double>(max) || std::abs(d) > 9e18)
            return Fail(error, "number out of range");
        out = static_cast<long long>(d);
        return true;
    }
    return Fail(error, "expected a whole number");
}

bool FieldCodec::ReadFloats(const ContentJson& j, float* out, size_t minCount, size_t maxCount, std::string& error) {
    static const char* names[] = {"x", "y", "z"};
    if (j.is_array()) {
        if (j.size() < minCount || j.size() > maxCount)
            return Fail(error, "expected " + std::to_string(minCount) +
                                   (minCount == maxCount ? "" : " to " + std::to_string(maxCount)) + " numbers");
        // Entries beyond the given ones are left alone, so a caller that allows fewer than
        // maxCount must preset them.
        for (size_t i = 0; i < j.size(); ++i) {
            if (!j[i].is_number()) return Fail(error, "expected numbers");
            out[i] = j[i].get<float>();
        }
        return true;
    }
    if (j.is_object()) {
        for (size_t i = 0; i < maxCount; ++i) {
            auto it = j.find(names[i]);
            if (it == j.end()) {
                // Keys below minCount are required and later ones optional: with 2 and 3, a
                // missing "y" fails but a missing "z" is skipped.
                if (i < minCount) return Fail(error, std::string("missing \"") + names[i] + "\"");
                continue;
            }
            if (!it->is_number()) return Fail(error, "expected numbers");
            out[i] = it->get<float>();
        }
        return true;
    }
    return Fail(error, "expected a list of numbers");
}

bool FieldCodec::ReadColor(const ContentJson& j, Color& out, std::string& error) {
    if (j.is_string()) {
        Color c;
        if (!Color::TryParseHtml(j.get<std::string>(), c)) return Fail(error, "not a colour: " + j.dump());
        out = c;
        return true;
    }
    if (!j.is_array() || j.size() < 3 || j.size() > 4) return Fail(error, "expected [r, g, b, a] or \"#rrggbbaa\"");
    // Alpha starts at 1, so a list of three numbers gives an opaque colour.
    float f[4] = {0, 0, 0, 1};
    for (size_t i = 0; i < j.size(); ++i) {
        if (!j[i].is_number()) return Fail(error, "expected numbers");
        f[i] = j[i].get<float>();
    }
    out = Color(f[0], f[1], f[2], f[3]);
    return true;
}

bool FieldCodec::ReadLayerMask(const ContentJson& j, LayerMask& out, std::string& error) {
    // A number is the mask itself, not a layer index: 5 selects layers 0 and 2.
    if (j.is_number_integer()) {
        out = LayerMask(j.get<int>());
        return true;
    }
    auto layerBit = [&](const ContentJson& name, int& mask) {
        if (!name.is_string()) return Fail(error, "expected layer names");
        int layer = LayerMask::NameToLayer(name.get<std::string>());
        if (layer < 0) return Fail(error, "unknown layer \"" + name.get<std::string>() + "\"");
        // Names combine by OR, so layers 0 and 3 give 1 + 8 = 9, and a repeated name changes
        // nothing. An empty list gives mask 0.
        mask |= 1 << layer;
        return true;
    };
    int mask = 0;
    if (j.is_string()) {
        if (!layerBit(j, mask)) return false;
    } else if (j.is_array()) {
        for (const auto& name : j)
            if (!layerBit(name, mask)) return false;
    } else {
        return Fail(error, "expected a mask number or layer names");
    }
    out = LayerMask(mask);
    return true;
}

bool FieldCodec::ReadEnum(const ContentJson& j, std::type_index type, int& out, std::string& error) {
    // Numbers are taken without a look at the registered names, which lets values that WriteEnum
    // wrote as numbers be read back.
    if (j.is_number_integer()) {
        out = j.get<int>();
        return true;
    }
    if (!j.is_string()) return Fail(error, "expected a name or a number");
    const auto* names = TypeRegistry::EnumNames(type);
    if (names)
        for (const auto& [name, value] : *names)
            if (name == j.get<std::string>()) {
                out = value;
                return true;
            }
    return Fail(error, "unknown value \"" + j.get<std::string>() + "\"");
}

// The first name with the value wins when several share it; a value without a name is written as
// its number.
ContentJson FieldCodec::WriteEnum(std::type_index type, int value) {
    if (const auto* names = TypeRegistry::EnumNames(type))
        for (const auto& [name, v] : *names)
            if (v == value) return name;
    return value;
}

} // namespace engine
