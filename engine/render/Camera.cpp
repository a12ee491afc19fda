/*
 * Keeps a list of enabled cameras and converts points between world, viewport and screen space.
 * Enabling and disabling maintain the list, and the static lookups filter it again when asked.
 * World and screen conversions are built from the viewport ones, so the size and aspect arithmetic
 * sits in one pair of functions.
 */
#include "engine/render/Camera.hpp"

#include <algorithm>

#include "engine/GameObject.hpp"
#include "engine/Ref.hpp"
#include "engine/Transform.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "engine/render/Screen.hpp"

namespace engine {

namespace {
const auto clearKinds = RegisterEnum<CameraClearFlags>({{"Skybox", CameraClearFlags::Skybox},
                                                        {"SolidColor", CameraClearFlags::SolidColor},
                                                        {"Depth", CameraClearFlags::Depth},
                                                        {"Nothing", CameraClearFlags::Nothing}});
const auto registration = Register<Camera>("Camera")
                              .Field("orthographic", &Camera::orthographic)
                              .Field("orthographicSize", &Camera::orthographicSize)
                              .Field("backgroundColor", &Camera::backgroundColor)
                              .Field("clearFlags", &Camera::clearFlags)
                              .Field("cullingMask", &Camera::cullingMask)
                              .Field("depth", &Camera::depth)
                              .Field("depthTextureMode", &Camera::depthTextureMode)
                              .Field("nearClipPlane", &Camera::nearClipPlane)
                              .Field("farClipPlane", &Camera::farClipPlane);

// Holds Refs rather than plain pointers so that entries whose camera is gone test as empty and can
// be skipped or swept out.
std::vector<Ref<Camera>>& Enabled() {
    static std::vector<Ref<Camera>> cameras;
    return cameras;
}
} // namespace

// Removing this camera before appending prevents duplicates and puts a re-enabled camera last,
// which affects which one GetMain finds first.
void Camera::OnEnable() {
    auto& list = Enabled();
    std::erase_if(list, [&](const Ref<Camera>& c) { return !c || c == this; });
    list.emplace_back(this);
}

void Camera::OnDisable() {
    std::erase_if(Enabled(), [&](const Ref<Camera>& c) { return !c || c == this; });
}

// Repeating the removal is harmless if the camera was already disabled.
void Camera::OnDestroy() { OnDisable(); }

std::vector<Camera*> Camera::GetAllCameras() {
    std::vector<Camera*> out;
    for (const auto& c : Enabled())
        if (c && c->IsActiveAndEnabled()) out.push_back(c.Get());
    return out;
}

Camera* Camera::GetMain() {
    for (const auto& c : Enabled())
        if (c && c->IsActiveAndEnabled() && c->gameObject->CompareTag("MainCamera")) return c.Get();
    return nullptr;
}

// A positive fixed aspect wins; 0 means unset, and the screen's ratio is used, such as 800 / 400 =
// 2.
float Camera::GetAspect() const {
    if (fixedAspect_ > 0.0f) return fixedAspect_;
    const int h = GetPixelHeight();
    return h > 0 ? static_cast<float>(GetPixelWidth()) / static_cast<float>(h) : 1.0f;
}

// Zero, negative and NaN values all clear the fixed aspect, just as ResetAspect does.
void Camera::SetAspect(float aspect) { fixedAspect_ = aspect > 0.0f ? aspect : 0.0f; }
void Camera::ResetAspect() { fixedAspect_ = 0.0f; }
// At least 1, since the screen conversions divide by the width and height.
int Camera::GetPixelWidth() const { return std::max(1, Screen::width); }
int Camera::GetPixelHeight() const { return std::max(1, Screen::height); }

// Undoes the camera's position and rotation, then maps -half..half to 0..1. With size 5 and aspect
// 2, a local x of 5 is 5 / 10 = 0.5, giving 0.75. A zero extent yields the centre, 0.5, instead of
// dividing by zero.
Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    const Vector3 local = Quaternion::Inverse(transform->GetRotation()) * (world - transform->GetPosition());
    const float halfHeight = orthographicSize;
    const float halfWidth = orthographicSize * GetAspect();
    const float x = halfWidth != 0.0f ? local.x / halfWidth : 0.0f;
    const float y = halfHeight != 0.0f ? local.y / halfHeight : 0.0f;
    return Vector3((x + 1.0f) * 0.5f, (y + 1.0f) * 0.5f, local.z);
}

// The reverse mapping: x 0.75 with size 5 and aspect 2 gives 0.5 * 5 * 2 = 5 before rotation and
// position are applied. Change it together with WorldToViewportPoint or round trips break.
Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const {
    const Vector3 local((viewport.x * 2.0f - 1.0f) * orthographicSize * GetAspect(),
                        (viewport.y * 2.0f - 1.0f) * orthographicSize, viewport.z);
    return transform->GetPosition() + transform->GetRotation() * local;
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& screen) const {
    return Vector3(screen.x / static_cast<float>(GetPixelWidth()), screen.y / static_cast<float>(GetPixelHeight()), screen.z);
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& viewport) const {
    return Vector3(viewport.x * static_cast<float>(GetPixelWidth()), viewport.y * static_cast<float>(GetPixelHeight()),
                   viewport.z);
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }

} // namespace engine
