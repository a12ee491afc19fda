#include "engine/animation/AnimatorStateInfo.hpp"

#include "engine/animation/Animator.hpp"

namespace engine {

bool AnimatorStateInfo::IsName(std::string_view name) const {
    // All zero: no state is playing.
    if (fullPathHash == 0 && shortNameHash == 0 && nameHash == 0) return false;
    const int hash = Animator::StringToHash(name);
    return hash == fullPathHash || hash == shortNameHash || hash == nameHash;
}

} // namespace engine
