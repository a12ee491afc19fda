/*
 * Keeps one shared map from ID to living challenge, which the constructor fills and the destructor
 * clears entry by entry.
 */
#include "levels/flow/Challenge.hpp"

#include <stdexcept>
#include <utility>

namespace Tallowick::Wrenfall {

std::map<int, Challenge*>& Challenge::Registry() {
    static std::map<int, Challenge*> existing;
    return existing;
}

Challenge::Challenge(int ID, std::string name) : Unlockable(ID, std::move(name)) {
    // try_emplace leaves an existing entry alone, so a refused duplicate doesn't displace the
    // first.
    if (!Registry().try_emplace(ID, this).second) {
        throw std::runtime_error("Challenge with ID " + std::to_string(ID) + " already exists!");
    }
}

Challenge::~Challenge() {
    auto it = Registry().find(GetID());
    if (it != Registry().end() && it->second == this) Registry().erase(it);
}

} // namespace Tallowick::Wrenfall
