/*
 * Reads and writes type names whose arguments are themselves qualified type names, to any depth.
 * Parse cuts the module off at the last comma outside brackets, then splits the bracketed
 * arguments and calls itself on each; a failure at any level makes the whole result empty.
 * FullName and ToString call each other in the same way to build the text again, with uniform
 * spacing.
 */
#include "account/SaveTypeName.hpp"

namespace Tallowick::Wrenfall {

namespace {
// Returns a view into the caller's text, so that text must outlive it. Only blanks are removed,
// not tabs or line ends.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

// The position of the last ',' outside brackets; npos when there is none.
std::size_t ModuleSeparator(std::string_view text) {
    int depth = 0;
    std::size_t found = std::string_view::npos;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '[')
            ++depth;
        else if (text[i] == ']')
            --depth;
        else if (text[i] == ',' && depth == 0)
            found = i;
        // A bracket closed before it was opened, as in "A], M", ends the search at once; a later
        // '[' could otherwise bring depth back to 0 and hide the error.
        if (depth < 0) return std::string_view::npos;
    }
    return depth == 0 ? found : std::string_view::npos;
}

// "[A, M],[B, M]" into its bracketed parts; empty on unbalanced brackets.
std::optional<std::vector<std::string_view>> SplitArguments(std::string_view text) {
    std::vector<std::string_view> parts;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] != '[') return std::nullopt;
        int depth = 0;
        std::size_t end = i;
        for (; end < text.size(); ++end) {
            if (text[end] == '[')
                ++depth;
            else if (text[end] == ']' && --depth == 0)
                break;
        }
        if (end == text.size()) return std::nullopt;
        // The outer brackets are left off and inner ones kept, so each part is a complete name
        // that Parse can take.
        parts.push_back(text.substr(i + 1, end - i - 1));
        i = end + 1;
        if (i < text.size() && text[i] == ',') ++i;
    }
    return parts;
}
} // namespace

std::optional<SaveTypeName> SaveTypeName::Parse(std::string_view text) {
    const std::size_t separator = ModuleSeparator(text);
    if (separator == std::string_view::npos) return std::nullopt;
    SaveTypeName type;
    type.module = std::string(Trim(text.substr(separator + 1)));
    std::string_view name = Trim(text.substr(0, separator));
    // For "List`1[[int32, std]], std" the name is 20 characters long with "[[" at 6. The 12
    // characters from 7 are "[int32, std]", which SplitArguments turns into "int32, std", and the
    // name left over is "List`1".
    if (const std::size_t open = name.find("[["); open != std::string_view::npos) {
        // With "[[" found and ']' at the end, at least three characters follow from open, so the
        // length computed below cannot wrap around.
        if (name.back() != ']') return std::nullopt;
        const auto parts = SplitArguments(name.substr(open + 1, name.size() - open - 2));
        if (!parts || parts->empty()) return std::nullopt;
        for (std::string_view part : *parts) {
            auto argument = Parse(part);
            if (!argument) return std::nullopt;
            type.arguments.push_back(std::move(*argument));
        }
        name = name.substr(0, open);
    }
    // Leftover separators mean another form: "A, B, M" splits at its last comma, and the name "A,
    // B" is refused here.
    if (name.empty() || type.module.empty() || name.find_first_of("[], ") != std::string_view::npos) {
        return std::nullopt;
    }
    type.name = std::string(name);
    return type;
}

std::string SaveTypeName::FullName() const {
    if (arguments.empty()) return name;
    std::string text = name + "[";
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        if (i > 0) text += ",";
        text += "[" + arguments[i].ToString() + "]";
    }
    return text + "]";
}

std::string SaveTypeName::ToString() const { return FullName() + ", " + module; }

} // namespace Tallowick::Wrenfall
