#pragma once
// An orthographic camera looking along its transform's forward (+z by
// default). Screen points are pixels from the lower-left corner with z the
// distance in front of the camera; viewport points are 0..1.

#include <vector>

#include "engine/Behaviour.hpp"
#include "engine/Color.hpp"
#include "engine/Vector3.hpp"

namespace engine {

enum class DepthTextureMode { None = 0, Depth = 1, DepthNormals = 2, MotionVectors = 4 };
enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };

class Camera : public Behaviour {
public:
    bool orthographic = true;
    // Half the view's height in world units.
    float orthographicSize = 5.0f;
    Color backgroundColor{0.19215687f, 0.3019608f, 0.4745098f, 0.0f};
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    int cullingMask = -1;
    // Higher depth draws later (on top).
    float depth = 0.0f;
    int depthTextureMode = static_cast<int>(DepthTextureMode::None);
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;

    // The first enabled camera tagged "MainCamera", or null.
    static Camera* GetMain();
    // Enabled cameras on active objects, in the order they were enabled.
    static std::vector<Camera*> GetAllCameras();

    // The screen's by default; SetAspect fixes it until ResetAspect.
    float GetAspect() const;
    void SetAspect(float aspect);
    void ResetAspect();
    int GetPixelWidth() const;
    int GetPixelHeight() const;
    bool HasDepthTextureMode(DepthTextureMode mode) const { return (depthTextureMode & static_cast<int>(mode)) != 0; }

    Vector3 WorldToScreenPoint(const Vector3& world) const;
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    Vector3 WorldToViewportPoint(const Vector3& world) const;
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
    Vector3 ScreenToViewportPoint(const Vector3& screen) const;
    Vector3 ViewportToScreenPoint(const Vector3& viewport) const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    float fixedAspect_ = 0.0f;
};

} // namespace engine
