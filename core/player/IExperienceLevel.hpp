#pragma once
// The player's experience level number, read by the idle coin income.

namespace Tallowick::Wrenfall {

class IExperienceLevel {
public:
    virtual ~IExperienceLevel() = default;
    virtual int GetLevelNumber() const = 0;
};

} // namespace Tallowick::Wrenfall
