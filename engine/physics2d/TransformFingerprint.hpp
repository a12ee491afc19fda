#pragma once
// Remembers the local placement of a transform and its parents, so the
// physics can tell in a few comparisons that nothing moved since it last read
// the world placement (a queued collider may have been written an equal value).

#include <array>
#include <cstdint>

#include "engine/Quaternion.hpp"
#include "engine/Vector3.hpp"

namespace engine {

class Transform;

class TransformFingerprint {
public:
    enum class Change {
        // The transform and every parent kept their local values and parents.
        None,
        // Only local positions changed: the world rotation and scale are as they were.
        Moved,
        // Rotations or scales changed, with the same chain of parents.
        Reshaped,
        // Another chain of parents, or nothing remembered.
        Regrouped,
    };
    Change Compare(const Transform& transform) const;
    bool Matches(const Transform& transform) const { return Compare(transform) == Change::None; }
    // True when `top` (the transform or one of its parents) was remembered and every
    // transform below it kept its local position.
    bool KeptPositionsBelow(const Transform& top) const;
    void Remember(const Transform& transform);
    void Forget() { length_ = 0; }

private:
    struct Link {
        const Transform* transform = nullptr;
        const Transform* parent = nullptr;
        Vector3 position;
        Quaternion rotation;
        Vector3 scale;
    };
    // Deeper hierarchies are re-read every time.
    static constexpr int maxDepth = 6;
    std::array<Link, maxDepth> links_{};
    int length_ = 0;
    // No transform anywhere changed since then: nothing to compare.
    std::uint64_t changeCount_ = 0;
};

} // namespace engine
