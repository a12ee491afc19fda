#pragma once
// Names of the sound types and the resource folders their clips live in.

#include <string>

#include "core/common/Enumerators.hpp"

namespace Tallowick::Wrenfall {

class SoundTypeFolders {
public:
    static constexpr int count = 34;
    static std::string MemberName(Enumerators::SoundType type);
    // "Sounds/<folder>/" for the type.
    static std::string ResourceFolder(Enumerators::SoundType type);
};

} // namespace Tallowick::Wrenfall
