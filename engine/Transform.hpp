#pragma once
// Placement of a GameObject in its hierarchy: local position, rotation
// (normalised on set), scale; parent and ordered children. World values are
// derived through the parents on every read. Listeners (the 2D physics'
// colliders and bodies) hear of every change of their transform's world
// placement; each transform counts the listeners in its subtree, so moving a
// branch without any costs nothing.

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/Component.hpp"
#include "engine/ITransformListener.hpp"
#include "engine/Quaternion.hpp"
#include "engine/Vector3.hpp"

namespace engine {

enum class Space { World, Self };

class Transform : public Component {
public:
    // Every object answers "SetActive" (bool) by name, so authored widget calls show and hide objects.
    Transform();

    Vector3 GetLocalPosition() const { return localPosition_; }
    void SetLocalPosition(const Vector3& p) {
        localPosition_ = p;
        Moved();
    }
    Quaternion GetLocalRotation() const { return localRotation_; }
    void SetLocalRotation(const Quaternion& q) {
        localRotation_ = q.Normalized();
        Moved();
    }
    Vector3 GetLocalScale() const { return localScale_; }
    void SetLocalScale(const Vector3& s) {
        localScale_ = s;
        Moved();
    }
    Vector3 GetLocalEulerAngles() const { return localRotation_.EulerAngles(); }
    void SetLocalEulerAngles(const Vector3& degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }

    Vector3 GetPosition() const;
    void SetPosition(const Vector3& p);
    Quaternion GetRotation() const;
    void SetRotation(const Quaternion& q);
    Vector3 GetEulerAngles() const { return GetRotation().EulerAngles(); }
    void SetEulerAngles(const Vector3& degrees) { SetRotation(Quaternion::Euler(degrees)); }
    // World scale (product of the scales up the chain).
    Vector3 GetLossyScale() const;
    void SetPositionAndRotation(const Vector3& p, const Quaternion& q);

    Vector3 GetRight() const;
    Vector3 GetUp() const;
    Vector3 GetForward() const;
    // Turns the object so its local axis points along the world direction.
    void SetRight(const Vector3& direction);
    void SetUp(const Vector3& direction);
    void SetForward(const Vector3& direction);

    void Translate(const Vector3& translation, Space relativeTo = Space::Self);
    void Rotate(const Vector3& eulerDegrees, Space relativeTo = Space::Self);
    void Rotate(const Vector3& axis, float degrees, Space relativeTo = Space::Self);
    void LookAt(const Vector3& worldPosition, const Vector3& worldUp = Vector3::up);

    Vector3 TransformPoint(const Vector3& localPoint) const;
    Vector3 InverseTransformPoint(const Vector3& worldPoint) const;
    Vector3 TransformDirection(const Vector3& localDirection) const;
    Vector3 InverseTransformDirection(const Vector3& worldDirection) const;
    // With scale, without translation.
    Vector3 TransformVector(const Vector3& localVector) const;
    Vector3 InverseTransformVector(const Vector3& worldVector) const;

    Transform* GetParent() const { return parent_; }
    // worldPositionStays keeps world position, rotation and (as near as it
    // can) scale. Refused (logged) when the new parent is this or a descendant.
    // May fire OnEnable/OnDisable when the active state in the hierarchy changes.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* GetRoot();
    int ChildCount() const { return static_cast<int>(children_.size()); }
    // Null when out of range.
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& Children() const { return children_; }
    // Child by name, or by path "a/b/c" through children; finds inactive ones.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform* parent) const;

    // Bumped by every change of any transform's local values or parent, in
    // every world: caches of world placement (physics queries) compare it.
    static std::uint64_t GetChangeCount() { return changeCount_; }
    // Bumped by every change of a parent or of an order among siblings, in
    // every world: the user interface's hit order follows the hierarchy.
    static std::uint64_t GetHierarchyChangeCount() { return hierarchyChangeCount_; }
    // Told of every change of this transform's world placement (its own or a
    // parent's local values or parent); a listener is added once.
    void AddListener(ITransformListener& listener);
    void RemoveListener(ITransformListener& listener);
    // This object's own listeners only (its layer changed).
    void NotifyOwnListeners();

    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

private:
    friend class GameObject;
    friend class World;
    void Moved() {
        ++changeCount_;
        if (listenersBelow_ > 0) NotifySubtree();
    }
    void NotifySubtree();
    // Adds to the listener count of this transform and its parents.
    void CountListeners(int delta);

    Vector3 localPosition_ = Vector3::zero;
    Quaternion localRotation_ = Quaternion::identity;
    Vector3 localScale_ = Vector3::one;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    std::vector<ITransformListener*> listeners_;
    // Listeners on this transform and its descendants.
    int listenersBelow_ = 0;
    static inline std::uint64_t changeCount_ = 0;
    static inline std::uint64_t hierarchyChangeCount_ = 0;
};

} // namespace engine
