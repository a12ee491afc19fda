#pragma once
// The player's experience level number, read by the idle coin income.
// Seam until `ExperienceLevel` exists; callers then use that class and this goes.

namespace Tallowick::Wrenfall {

class IExperienceLevel {
public:
    virtual ~IExperienceLevel() = default;
    virtual int GetLevelNumber() const = 0;
};

} // namespace Tallowick::Wrenfall
