/*
 * Keeps position, rotation and scale relative to the parent and works out world values by walking
 * up the parent chain on each call. World setters convert their argument into the parent's space
 * and pass it to the local setters. SetParent relinks the tree and keeps three things in step with
 * it: the sibling or root lists, the scene, and the listener counts. Those counts let
 * NotifySubtree skip branches where nobody listens.
 */
#include "engine/Transform.hpp"

#include <algorithm>
#include <cmath>

#include "engine/Debug.hpp"
#include "engine/GameObject.hpp"
#include "engine/Scene.hpp"
#include "engine/World.hpp"

namespace engine {

Transform::Transform() {
    // Registered at construction: a hidden object has not woken yet and must still be shown by name.
    RegisterOperation("SetActive", [this](bool active) { gameObject->SetActive(active); });
}

namespace {

// Divides per axis and gives 0 where the scale is 0, avoiding infinities: (6, 4, 5) by (2, 0, 1)
// gives (3, 0, 5).
Vector3 DivideScale(const Vector3& v, const Vector3& s) {
    auto div = [](float a, float b) { return b != 0.0f ? a / b : 0.0f; };
    return {div(v.x, s.x), div(v.y, s.y), div(v.z, s.z)};
}

} // namespace

Vector3 Transform::GetPosition() const { return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_; }

void Transform::SetPosition(const Vector3& p) { SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p); }

Quaternion Transform::GetRotation() const {
    // Normalizing at each level keeps rounding errors from building up along a deep chain.
    return parent_ ? (parent_->GetRotation() * localRotation_).Normalized() : localRotation_;
}

void Transform::SetRotation(const Quaternion& q) {
    const Quaternion n = q.Normalized();
    // World rotation is parent * local, so local is the inverse of the parent's rotation times the
    // wanted one. The order matters, as quaternion products don't commute.
    SetLocalRotation(parent_ ? Quaternion::Inverse(parent_->GetRotation()) * n : n);
}

// A plain product per axis that ignores rotation, so it is only approximate when a rotated child
// sits under an unevenly scaled parent.
Vector3 Transform::GetLossyScale() const {
    return parent_ ? Vector3::Scale(parent_->GetLossyScale(), localScale_) : localScale_;
}

void Transform::SetPositionAndRotation(const Vector3& p, const Quaternion& q) {
    SetPosition(p);
    SetRotation(q);
}

Vector3 Transform::GetRight() const { return GetRotation() * Vector3::right; }
Vector3 Transform::GetUp() const { return GetRotation() * Vector3::up; }
Vector3 Transform::GetForward() const { return GetRotation() * Vector3::forward; }

// The new rotation is built from the direction alone, here and in the two setters below, so no
// earlier roll about that axis is kept.
void Transform::SetRight(const Vector3& direction) {
    SetRotation(Quaternion::FromToRotation(Vector3::right, direction));
}
void Transform::SetUp(const Vector3& direction) { SetRotation(Quaternion::FromToRotation(Vector3::up, direction)); }
void Transform::SetForward(const Vector3& direction) { SetRotation(Quaternion::LookRotation(direction)); }

// In Self space the offset is turned by the rotation but not scaled, so a move of 2 covers 2 world
// units whatever the object's scale.
void Transform::Translate(const Vector3& translation, Space relativeTo) {
    if (relativeTo == Space::World)
        SetPosition(GetPosition() + translation);
    else
        SetPosition(GetPosition() + TransformDirection(translation));
}

// Multiplying on the right turns about the object's own axes, on the left about the world's. The
// axis-angle overload follows the same rule.
void Transform::Rotate(const Vector3& eulerDegrees, Space relativeTo) {
    const Quaternion r = Quaternion::Euler(eulerDegrees);
    if (relativeTo == Space::Self)
        SetLocalRotation(localRotation_ * r);
    else
        SetRotation(r * GetRotation());
}

void Transform::Rotate(const Vector3& axis, float degrees, Space relativeTo) {
    const Quaternion r = Quaternion::AngleAxis(degrees, axis);
    if (relativeTo == Space::Self)
        SetLocalRotation(localRotation_ * r);
    else
        SetRotation(r * GetRotation());
}

void Transform::LookAt(const Vector3& worldPosition, const Vector3& worldUp) {
    const Vector3 d = worldPosition - GetPosition();
    // A target at the object's own position gives no direction, so the rotation is left as it is.
    if (d.SqrMagnitude() > 0.0f) SetRotation(Quaternion::LookRotation(d, worldUp));
}

// Scales, rotates, then shifts, and lets the parent do the same with the result. Unrotated at (1,
// 0, 0) with scale 2, the point (3, 0, 0) becomes (7, 0, 0).
Vector3 Transform::TransformPoint(const Vector3& localPoint) const {
    const Vector3 p = localRotation_ * Vector3::Scale(localScale_, localPoint) + localPosition_;
    return parent_ ? parent_->TransformPoint(p) : p;
}

// Undoes TransformPoint in reverse order, starting at the root: (7 - 1) / 2 gives 3 again. An axis
// with scale 0 can't be recovered and comes back as 0.
Vector3 Transform::InverseTransformPoint(const Vector3& worldPoint) const {
    const Vector3 p = parent_ ? parent_->InverseTransformPoint(worldPoint) : worldPoint;
    return DivideScale(Quaternion::Inverse(localRotation_) * (p - localPosition_), localScale_);
}

Vector3 Transform::TransformDirection(const Vector3& localDirection) const { return GetRotation() * localDirection; }

Vector3 Transform::InverseTransformDirection(const Vector3& worldDirection) const {
    return Quaternion::Inverse(GetRotation()) * worldDirection;
}

// Applies scale and rotation but no position, so it suits offsets; TransformDirection applies
// rotation alone.
Vector3 Transform::TransformVector(const Vector3& localVector) const {
    const Vector3 v = localRotation_ * Vector3::Scale(localScale_, localVector);
    return parent_ ? parent_->TransformVector(v) : v;
}

Vector3 Transform::InverseTransformVector(const Vector3& worldVector) const {
    const Vector3 v = parent_ ? parent_->InverseTransformVector(worldVector) : worldVector;
    return DivideScale(Quaternion::Inverse(localRotation_) * v, localScale_);
}

// Moves this object under a new parent, or makes it a root when parent is null. With
// worldPositionStays the local values are recomputed to hold the world pose; otherwise they stay
// and the object moves with its new parent.
void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    // A cycle would make every walk up the parent chain endless.
    if (parent == this || (parent && parent->IsChildOf(this))) {
        Debug::LogError("Cannot make '" + gameObject->name + "' a child of itself or of its own descendant");
        return;
    }
    if (gameObject->IsTearingDown() || (parent && parent->gameObject->IsTearingDown())) return;
    World& world = gameObject->GetWorld();
    // The world pose must be read before relinking, because the getters go through parent_.
    const Vector3 position = GetPosition();
    const Quaternion rotation = GetRotation();
    const Vector3 scale = GetLossyScale();
    ++hierarchyChangeCount_;

    if (parent_) {
        auto& siblings = parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
        // The old ancestors lose this whole subtree's listeners and the new ones gain them.
        // Without this, NotifySubtree could skip a branch that still has listeners.
        if (listenersBelow_ > 0) parent_->CountListeners(-listenersBelow_);
    } else {
        world.RemoveRoot(*gameObject);
    }
    parent_ = parent;
    if (parent_) {
        parent_->children_.push_back(this);
        if (listenersBelow_ > 0) parent_->CountListeners(listenersBelow_);
        world.SetSceneRecursive(*gameObject, parent_->gameObject->scene_);
    } else {
        world.AddRoot(*gameObject->scene_, *gameObject);
    }
    if (worldPositionStays) {
        SetPosition(position);
        SetRotation(rotation);
        // A world scale of 2 under a parent scaled by 4 gives a local scale of 0.5.
        localScale_ = parent_ ? DivideScale(scale, parent_->GetLossyScale()) : scale;
    }
    // Needed in both cases: without worldPositionStays no setter runs here, yet the world pose can
    // change with the parent.
    Moved();
    world.RefreshActive(*gameObject);
}

Transform* Transform::GetRoot() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= ChildCount()) return nullptr;
    return children_[static_cast<std::size_t>(index)];
}

// Follows a path such as "Arm/Hand" through direct children, one name per level. Empty segments
// are skipped, so "/Arm//Hand" finds the same object and "/" finds nothing. Objects being torn
// down are passed over.
Transform* Transform::Find(std::string_view path) const {
    if (path.empty()) return nullptr;
    const Transform* current = this;
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view segment = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (segment.empty()) continue;
        const Transform* next = nullptr;
        for (Transform* child : current->children_) {
            if (child->gameObject->name == segment && !child->gameObject->IsTearingDown()) {
                next = child;
                // The first match wins and there is no backtracking: with two children named
                // "Arm", a "Hand" under the second is not found.
                break;
            }
        }
        if (!next) return nullptr;
        current = next;
    }
    return current == this ? nullptr : const_cast<Transform*>(current);
}

// An object counts as a child of itself, which SetParent's cycle check allows for separately; null
// gives false.
bool Transform::IsChildOf(const Transform* parent) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == parent) return true;
    return false;
}

void Transform::AddListener(ITransformListener& listener) {
    // Duplicates are refused so that each listener is counted once and RemoveListener takes off
    // exactly what was added.
    if (std::find(listeners_.begin(), listeners_.end(), &listener) != listeners_.end()) return;
    listeners_.push_back(&listener);
    CountListeners(1);
}

void Transform::RemoveListener(ITransformListener& listener) {
    auto it = std::find(listeners_.begin(), listeners_.end(), &listener);
    if (it == listeners_.end()) return;
    listeners_.erase(it);
    CountListeners(-1);
}

void Transform::NotifyOwnListeners() {
    // By index: a listener may remove itself.
    for (std::size_t i = 0; i < listeners_.size(); ++i) listeners_[i]->OnTransformChanged();
}

void Transform::NotifySubtree() {
    NotifyOwnListeners();
    for (Transform* child : children_)
        if (child->listenersBelow_ > 0) child->NotifySubtree();
}

// Starts at this transform, so listenersBelow_ covers its own listeners as well as those of its
// descendants.
void Transform::CountListeners(int delta) {
    for (Transform* t = this; t; t = t->parent_) t->listenersBelow_ += delta;
}

int Transform::GetSiblingIndex() const {
    if (parent_) {
        const auto& s = parent_->children_;
        return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
    }
    const auto& roots = gameObject->scene_->roots_;
    return static_cast<int>(std::find(roots.begin(), roots.end(), gameObject) - roots.begin());
}

void Transform::SetSiblingIndex(int index) {
    ++hierarchyChangeCount_;
    // Generic because children are listed as Transforms but roots as GameObjects.
    auto move = [index](auto& list, auto* item) {
        auto it = std::find(list.begin(), list.end(), item);
        if (it == list.end()) return;
        list.erase(it);
        // Clamped after the removal, so the index is the item's final place. In A, B, C, moving A
        // to 1 gives B, A, C; an index of 9 becomes 2, the end.
        const int clamped = std::clamp(index, 0, static_cast<int>(list.size()));
        list.insert(list.begin() + clamped, item);
    };
    if (parent_)
        move(parent_->children_, this);
    else
        move(gameObject->scene_->roots_, gameObject);
}

void Transform::SetAsLastSibling() {
    const int count = parent_ ? parent_->ChildCount() : gameObject->scene_->RootCount();
    // The count still includes this object, so count - 1 is the last place once it has been taken
    // out.
    SetSiblingIndex(count - 1);
}

} // namespace engine
