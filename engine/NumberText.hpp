#pragma once
// The one number-to-text rule, as the game's texts expect:
//  - floats in the general form: shortest text that reads back to the same
//    float ("1.5", "0.1", "100", "1E+07", "1E-05", "-0", "NaN", "Infinity");
//  - "F<n>": n decimals, halves of the exact value rounded away from zero;
//  - "N<n>": like "F<n>" with "," thousands separators;
//  - "D<n>" for integers: at least n digits;
//  - "0.0"-style patterns are not supported (logged, general form used);
//  - bools "True"/"False".
// Format("Level {0} of {1:F2}", args...) substitutes numbered arguments.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class NumberText {
public:
    static std::string ToString(float value);
    static std::string ToString(double value);
    static std::string ToString(float value, std::string_view format);
    static std::string ToString(double value, std::string_view format);
    static std::string ToString(int value);
    static std::string ToString(long long value);
    static std::string ToString(int value, std::string_view format);
    static std::string ToString(long long value, std::string_view format);
    static std::string ToString(bool value) { return value ? "True" : "False"; }

    // "{0}", "{1:F2}" and so on; "{{" and "}}" are literal braces. An index
    // without an argument is left as written.
    template <class... Args>
    static std::string Format(std::string_view pattern, const Args&... args) {
        std::vector<Argument> list;
        list.reserve(sizeof...(Args));
        (list.push_back(MakeArgument(args)), ...);
        return FormatList(pattern, list);
    }

    struct Argument {
        enum class Kind { Text, Integer, Real, Single, Boolean };
        Kind kind = Kind::Text;
        std::string text;
        long long integer = 0;
        double real = 0.0;
    };
    static std::string FormatList(std::string_view pattern, const std::vector<Argument>& args);

private:
    static Argument MakeArgument(const std::string& v) { return {Argument::Kind::Text, v, 0, 0.0}; }
    static Argument MakeArgument(std::string_view v) { return {Argument::Kind::Text, std::string(v), 0, 0.0}; }
    static Argument MakeArgument(const char* v) { return {Argument::Kind::Text, v ? v : "", 0, 0.0}; }
    static Argument MakeArgument(bool v) { return {Argument::Kind::Boolean, {}, v ? 1 : 0, 0.0}; }
    static Argument MakeArgument(int v) { return {Argument::Kind::Integer, {}, v, 0.0}; }
    static Argument MakeArgument(long v) { return {Argument::Kind::Integer, {}, v, 0.0}; }
    static Argument MakeArgument(long long v) { return {Argument::Kind::Integer, {}, v, 0.0}; }
    static Argument MakeArgument(unsigned v) { return {Argument::Kind::Integer, {}, static_cast<long long>(v), 0.0}; }
    static Argument MakeArgument(unsigned long v) { return {Argument::Kind::Integer, {}, static_cast<long long>(v), 0.0}; }
    static Argument MakeArgument(unsigned long long v) {
        return {Argument::Kind::Integer, {}, static_cast<long long>(v), 0.0};
    }
    static Argument MakeArgument(float v) { return {Argument::Kind::Single, {}, 0, v}; }
    static Argument MakeArgument(double v) { return {Argument::Kind::Real, {}, 0, v}; }
};

} // namespace engine
