#include "engine/ui/RaycastTargets.hpp"

#include <algorithm>

namespace engine {

void RaycastTargets::Add(Graphic& graphic) {
    if (std::find(enabled_.begin(), enabled_.end(), &graphic) == enabled_.end()) enabled_.push_back(&graphic);
    Changed();
}

void RaycastTargets::Remove(Graphic& graphic) {
    auto it = std::find(enabled_.begin(), enabled_.end(), &graphic);
    if (it == enabled_.end()) return;
    // Order is not kept: the hit test orders what it finds by the hierarchy.
    *it = enabled_.back();
    enabled_.pop_back();
    Changed();
}

} // namespace engine
