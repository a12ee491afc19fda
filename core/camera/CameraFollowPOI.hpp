#pragma once
// The story camera rig: eases an anchor toward the followed character (or
// vehicle) blended with nearby points of interest, keeps it within a window
// around the followed object and eases the orthographic size toward the zoom.

#include <vector>

#include "engine/Behaviour.hpp"
#include "engine/Ref.hpp"
#include "engine/Vector2.hpp"
#include "engine/Vector3.hpp"
#include "engine/render/Camera.hpp"

namespace Tallowick::Wrenfall {

class PointOfInterest;

class CameraFollowPOI : public engine::Behaviour {
public:
    engine::Vector2 m_levelClampValues{-1000.0f, 1000.0f};
    engine::Ref<engine::GameObject> m_playerObj;
    engine::Ref<engine::GameObject> m_vehicleObj;
    engine::Ref<engine::GameObject> m_objectToFollow;
    bool changeZoom = false;
    engine::Vector2 m_CameraClampValuesX;
    engine::Vector2 m_CameraClampValuesY;
    engine::Vector2 m_zoomClampValues{5.0f, 30.0f};
    float m_speed = 5.0f;
    float m_PointOfInterestMaxDistance = 10.0f;
    float m_baseZoom = 10.0f;
    float m_vehicleZoom = 10.0f;
    float m_combatZoom = 10.0f;
    int m_lastDirectionsNumber = 20;
    std::vector<engine::Vector3> m_lastDirections;
    int m_lastDirectionTracker = 0;
    engine::Ref<engine::GameObject> m_cameraAnchor;
    engine::Ref<engine::Camera> m_camera;
    std::vector<engine::Ref<PointOfInterest>> m_PoI;
    bool m_UseZAxisInsteadOfX = false;
    float m_cameraSizeRatio = 1.0f;
    float m_zoom = 10.0f;

    void Awake() override;
    // The networked rig replaces both with ones that do nothing.
    void Start() override;
    void Update() override;

    void ChangeCameraZoom(float zoomValue);
    void AddPointOfInterest(PointOfInterest* poi);
    void FillPointOfInterest();
    // The target for an input point; also sets m_zoom.
    engine::Vector3 PointOfInterestBlend(engine::Vector3 inputPoint);
};

} // namespace Tallowick::Wrenfall
