#pragma once
// An unlockable challenge. Every challenge is registered under its ID; a
// second one with the same ID is refused with an exception.

#include <map>
#include <string>

#include "levels/flow/Unlockable.hpp"

namespace Tallowick::Wrenfall {

class Challenge : public Unlockable {
public:
    // Throws std::runtime_error "Challenge with ID {0} already exists!".
    Challenge(int ID, std::string name);
    ~Challenge() override;
    Challenge(const Challenge&) = delete;
    Challenge& operator=(const Challenge&) = delete;

    // Registered challenges by ID; a challenge leaves it when destroyed.
    static const std::map<int, Challenge*>& Existing() { return Registry(); }

private:
    static std::map<int, Challenge*>& Registry();
};

} // namespace Tallowick::Wrenfall
