#pragma once
// A virtual camera of the camera rig: each frame (late) the live one, the
// enabled virtual camera with the highest priority, moves the main camera to
// its follow target plus followOffset, eased by damping (seconds per axis,
// 0 = at once), adds the wobble of its noise stage (a VirtualCameraNoise on
// the same object), and, with controlLens, sets the camera's size from lens.
// With moveTowardFollow off it keeps its follow target (others read and set
// it) but the camera sits at this object's own position plus the wobble, so
// another component can move the rig.

#include "engine/Behaviour.hpp"
#include "engine/Ref.hpp"
#include "engine/Transform.hpp"
#include "engine/Vector3.hpp"

namespace engine {

class VirtualCameraNoise;

struct LensSettings {
    float orthographicSize = 10.0f;
};

class VirtualCamera : public Behaviour {
public:
    int priority = 10;
    Ref<Transform> follow;
    Ref<Transform> lookAt;
    LensSettings lens;
    // Off: the camera keeps the size other components give it.
    bool controlLens = false;
    Vector3 followOffset{0.0f, 0.0f, -10.0f};
    Vector3 damping{1.0f, 1.0f, 1.0f};
    bool moveTowardFollow = true;

    Transform* GetFollow() const { return follow.Get(); }
    void SetFollow(Transform* target) { follow = target; }
    // The noise stage, or null.
    VirtualCameraNoise* GetNoise() const;
    // The enabled virtual camera that drives the main camera now.
    static VirtualCamera* GetLive();
    bool IsLive() const { return GetLive() == this; }
    // Jumps to the target without easing on the next update.
    void SnapToTarget() { snap_ = true; }

    void OnEnable() override;
    void LateUpdate() override;

private:
    Vector3 rawPosition_;
    Vector3 lastShake_;
    bool hasRaw_ = false;
    bool snap_ = true;
    long long enableStamp_ = 0;
};

} // namespace engine
