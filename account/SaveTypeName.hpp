#pragma once
// A qualified type name of the save file: "<name>, <module>", where a list
// names its element type in brackets: "List`1[[int32, std]], std".

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Tallowick::Wrenfall {

struct SaveTypeName {
    std::string name;
    std::string module;
    std::vector<SaveTypeName> arguments;

    // Empty when the text is not of that form.
    static std::optional<SaveTypeName> Parse(std::string_view text);
    // The name with its arguments, without the module: "List`1[[int32, std]]".
    std::string FullName() const;
    std::string ToString() const;
};

} // namespace Tallowick::Wrenfall
