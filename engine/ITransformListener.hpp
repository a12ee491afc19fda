#pragma once
// Told when the world placement of a transform may have changed: its own or a
// parent's local values or parent were set, or (for its own object only) the
// object's layer changed. Transform::AddListener / RemoveListener.

namespace engine {

class ITransformListener {
public:
    virtual void OnTransformChanged() = 0;

protected:
    ~ITransformListener() = default;
};

} // namespace engine
