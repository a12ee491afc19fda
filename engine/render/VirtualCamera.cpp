/*
 * Moves the main camera on behalf of the live virtual camera; the others leave LateUpdate at once.
 * The live one keeps an unshaken position in rawPosition_, adds the noise offset, writes the sum
 * to the camera, then turns it and sets its size. lastShake_ carries the offset into the next
 * frame, so it can be subtracted when a position is read back. With no main camera, this object's
 * own transform is moved instead.
 */
#include "engine/render/VirtualCamera.hpp"

#include <cmath>

#include "engine/GameObject.hpp"
#include "engine/Object.hpp"
#include "engine/Time.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/VirtualCameraNoise.hpp"

namespace engine {

namespace {
const auto lensRecord = Register<LensSettings>("LensSettings").Field("orthographicSize", &LensSettings::orthographicSize);
const auto registration = Register<VirtualCamera>("VirtualCamera")
                              .Field("priority", &VirtualCamera::priority)
                              .Field("follow", &VirtualCamera::follow)
                              .Field("lookAt", &VirtualCamera::lookAt)
                              .Field("lens", &VirtualCamera::lens)
                              .Field("controlLens", &VirtualCamera::controlLens)
                              .Field("followOffset", &VirtualCamera::followOffset)
                              .Field("damping", &VirtualCamera::damping)
                              .Field("moveTowardFollow", &VirtualCamera::moveTowardFollow);
// Shared by all virtual cameras, so a larger stamp means enabled later.
long long enableCounter = 0;

// Fraction of the remaining distance covered this frame: 99 % after `seconds`.
float DampFactor(float seconds, float deltaTime) {
    // Also keeps a zero from reaching the division below.
    if (seconds <= 0.0f) return 1.0f;
    // 4.6051702 is ln 100. With seconds = 1, a step of 0.5 covers 0.9 of the gap and a second one
    // 0.9 of the rest, 0.99 in total, the same as one step of 1, so easing does not depend on the
    // frame rate.
    return 1.0f - std::exp(-4.6051702f * deltaTime / seconds);
}
} // namespace

VirtualCameraNoise* VirtualCamera::GetNoise() const { return gameObject->GetComponent<VirtualCameraNoise>(); }

void VirtualCamera::OnEnable() {
    enableStamp_ = ++enableCounter;
    // A camera enabled again jumps to its target instead of gliding from its old position.
    snap_ = true;
}

VirtualCamera* VirtualCamera::GetLive() {
    VirtualCamera* best = nullptr;
    for (VirtualCamera* v : Object::FindObjectsOfType<VirtualCamera>(false)) {
        if (!v->IsActiveAndEnabled()) continue;
        // Equal priorities go to the camera enabled last.
        if (!best || v->priority > best->priority || (v->priority == best->priority && v->enableStamp_ > best->enableStamp_))
            best = v;
    }
    return best;
}

void VirtualCamera::LateUpdate() {
    if (!IsLive()) return;
    Camera* camera = Camera::GetMain();
    Transform* target = camera ? camera->transform : transform;
    const float dt = Time::deltaTime;
    if (!moveTowardFollow) {
        // The rig is moved by others; without a camera the wobble lands on this object itself.
        rawPosition_ = transform->GetPosition() - (target == transform ? lastShake_ : Vector3::zero);
    } else if (!hasRaw_ || !follow) {
        // Without a target the camera stays where others put it; only the wobble is ours.
        rawPosition_ = target->GetPosition() - lastShake_;
    }
    // From now on a followed target eases from the stored rawPosition_, not from the transform,
    // which includes the wobble.
    hasRaw_ = true;
    // Null when moveTowardFollow is off or no target is set; either way rawPosition_ stays as just
    // read.
    if (Transform* f = moveTowardFollow ? follow.Get() : nullptr) {
        const Vector3 desired = f->GetPosition() + followOffset;
        if (snap_) {
            rawPosition_ = desired;
        } else {
            rawPosition_.x += (desired.x - rawPosition_.x) * DampFactor(damping.x, dt);
            rawPosition_.y += (desired.y - rawPosition_.y) * DampFactor(damping.y, dt);
            rawPosition_.z += (desired.z - rawPosition_.z) * DampFactor(damping.z, dt);
        }
    }
    // Cleared even if nothing was followed this frame. A camera that is not live returns earlier
    // and keeps its pending snap.
    snap_ = false;
    Vector3 shake = Vector3::zero;
    if (VirtualCameraNoise* noise = GetNoise()) shake = noise->Step(dt);
    target->SetPosition(rawPosition_ + shake);
    lastShake_ = shake;
    if (Transform* look = lookAt.Get()) {
        const Vector3 toward = look->GetPosition() - target->GetPosition();
        // At almost the same position there is no direction to look in, so the rotation stays.
        if (toward.SqrMagnitude() > 1e-8f) target->LookAt(look->GetPosition());
    }
    // This object gets the position without the wobble, so the next read from it with
    // moveTowardFollow off needs nothing subtracted.
    if (target != transform) transform->SetPosition(rawPosition_);
    if (camera && controlLens) camera->orthographicSize = lens.orthographicSize;
}

} // namespace engine
