/*
 * Keeps a snapshot of a transform and its parents, leaf first, and later classifies how the live
 * chain differs from it. Remember fills the links; Compare and KeptPositionsBelow walk them in the
 * same order and leave them alone, so the baseline moves only when Remember runs again. A length
 * of zero stands for no snapshot.
 */
#include "engine/physics2d/TransformFingerprint.hpp"

#include "engine/Transform.hpp"

namespace engine {

namespace {

bool Same(const Vector3& a, const Vector3& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
bool Same(const Quaternion& a, const Quaternion& b) { return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w; }

} // namespace

TransformFingerprint::Change TransformFingerprint::Compare(const Transform& transform) const {
    if (length_ == 0) {
        return Change::Regrouped;
    }
    // An unchanged global counter makes the stored values current, so it only remains to check
    // that the caller asks about the same transform.
    if (changeCount_ == Transform::GetChangeCount()) {
        return &transform == links_[0].transform ? Change::None : Change::Regrouped;
    }
    Change change = Change::None;
    const Transform* current = &transform;
    for (int i = 0; i < length_; ++i) {
        const Link& link = links_[i];
        if (current != link.transform || current->GetParent() != link.parent) {
            return Change::Regrouped;
        }
        // Reshaped outranks Moved and is not lowered by later links. The walk still goes on,
        // because a parent further up may turn the answer into Regrouped.
        if (!Same(current->GetLocalRotation(), link.rotation) || !Same(current->GetLocalScale(), link.scale)) {
            change = Change::Reshaped;
        } else if (change == Change::None && !Same(current->GetLocalPosition(), link.position)) {
            change = Change::Moved;
        }
        current = link.parent;
    }
    return current == nullptr ? change : Change::Regrouped;
}

bool TransformFingerprint::KeptPositionsBelow(const Transform& top) const {
    for (int i = 0; i < length_; ++i) {
        const Link& link = links_[i];
        // Tested before the position, so a move of `top` itself does not count. The loop reads
        // through the stored pointers, so the remembered transforms must still exist.
        if (link.transform == &top) {
            return true;
        }
        if (!Same(link.transform->GetLocalPosition(), link.position)) {
            return false;
        }
    }
    return false;
}

void TransformFingerprint::Remember(const Transform& transform) {
    length_ = 0;
    changeCount_ = Transform::GetChangeCount();
    for (const Transform* current = &transform; current; current = current->GetParent()) {
        // A seventh link would not fit, and half a chain could hide a change above it, so the
        // whole snapshot is dropped.
        if (length_ == maxDepth) {
            length_ = 0;
            return;
        }
        links_[length_++] = Link{current, current->GetParent(), current->GetLocalPosition(),
                                 current->GetLocalRotation(), current->GetLocalScale()};
    }
}

} // namespace engine
