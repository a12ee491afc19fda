/*
 * Moves a camera anchor after the player, or the vehicle when one is set, and eases the camera's
 * zoom. Each Update asks PointOfInterestBlend for an aim point, which also sets m_zoom as a side
 * effect, then steps the anchor toward it at a rate that depends on distance, camera size and
 * recent motion. The step made is written to a ring of past steps that feeds the next rate. Awake
 * has to come first, because it sizes that ring and fills in a missing camera or anchor.
 */
#include "core/camera/CameraFollowPOI.hpp"

#include "core/camera/PointOfInterest.hpp"
#include "core/player/PlayerController.hpp"
#include "engine/Debug.hpp"
#include "engine/GameObject.hpp"
#include "engine/Mathf.hpp"
#include "engine/Time.hpp"
#include "engine/World.hpp"
#include "engine/content/TypeBuilder.hpp"

namespace Tallowick::Wrenfall {

using engine::Mathf;
using engine::Vector3;

namespace {
const auto registration = engine::Register<CameraFollowPOI>("CameraFollowPOI")
                              .Field("m_levelClampValues", &CameraFollowPOI::m_levelClampValues)
                              .Field("m_playerObj", &CameraFollowPOI::m_playerObj)
                              .Field("m_vehicleObj", &CameraFollowPOI::m_vehicleObj)
                              .Field("m_CameraClampValuesX", &CameraFollowPOI::m_CameraClampValuesX)
                              .Field("m_CameraClampValuesY", &CameraFollowPOI::m_CameraClampValuesY)
                              .Field("m_speed", &CameraFollowPOI::m_speed)
                              .Field("m_PointOfInterestMaxDistance", &CameraFollowPOI::m_PointOfInterestMaxDistance)
                              .Field("m_baseZoom", &CameraFollowPOI::m_baseZoom)
                              .Field("m_vehicleZoom", &CameraFollowPOI::m_vehicleZoom)
                              .Field("m_combatZoom", &CameraFollowPOI::m_combatZoom)
                              .Field("m_lastDirectionsNumber", &CameraFollowPOI::m_lastDirectionsNumber)
                              .Field("m_cameraAnchor", &CameraFollowPOI::m_cameraAnchor)
                              .Field("m_camera", &CameraFollowPOI::m_camera)
                              .Field("m_UseZAxisInsteadOfX", &CameraFollowPOI::m_UseZAxisInsteadOfX);

// The two followed axes: y and x, or y and depth.
float Planar(const Vector3& v, bool depth) { return depth ? v.z : v.x; }
} // namespace

void CameraFollowPOI::Awake() {
    if (!m_camera) m_camera = engine::Camera::GetMain();
    if (!m_cameraAnchor) {
        m_cameraAnchor = gameObject;
        engine::Debug::LogWarning("CameraFollowPOI: There was no cameraAnchor");
    }
    // The zeros make the camera start at its slowest rate. A negative setting gives an empty ring,
    // which Update allows for.
    m_lastDirections.assign(static_cast<std::size_t>(std::max(m_lastDirectionsNumber, 0)), Vector3::zero);
}

void CameraFollowPOI::Start() {
    if (!m_playerObj) {
        m_playerObj = gameObject;
        engine::Debug::LogWarning("CameraFollowPOI: There is no player Object in the scene");
    }
    const Vector3 player = m_playerObj->transform->GetPosition();
    transform->SetPosition(Vector3(player.x, player.y, -10.0f));
}

void CameraFollowPOI::Update() {
    if (m_playerObj) {
        // The camera holds still while the player is dead, even if a vehicle is set.
        if (const auto* player = m_playerObj->GetComponent<PlayerController>(); player && player->isDead) return;
    }
    m_objectToFollow = m_vehicleObj ? m_vehicleObj : m_playerObj;
    if (!m_objectToFollow) return;
    // The ratio is 1 at an orthographic size of 10; a wider view moves faster and gets wider
    // limits.
    if (m_camera) m_cameraSizeRatio = m_camera->orthographicSize / 10.0f;

    engine::Transform* anchor = m_cameraAnchor->transform;
    const Vector3 followed = m_objectToFollow->transform->GetPosition();
    const Vector3 anchorPosition = anchor->GetPosition();
    const bool depth = m_UseZAxisInsteadOfX;
    // The axis that isn't followed is taken from the anchor itself, so the step below leaves it
    // unchanged.
    const Vector3 inputPoint = depth ? Vector3(anchorPosition.x, followed.y, followed.z)
                                     : Vector3(followed.x, followed.y, anchorPosition.z);
    const Vector3 target = PointOfInterestBlend(inputPoint);

    Vector3 sum;
    for (const Vector3& d : m_lastDirections) sum += d;
    const float count = static_cast<float>(std::max(m_lastDirectionsNumber, 1));
    // Length of the mean step, not the mean of lengths: steps in opposite directions cancel out,
    // so a jittering camera counts as slow.
    const float v = (sum / count).Magnitude();
    const float dy = target.y - anchorPosition.y;
    const float da = Planar(target, depth) - Planar(anchorPosition, depth);
    const float d = Mathf::Sqrt(dy * dy + da * da);
    // At rest the last term is 0.1, and it reaches 1 at a mean step of 2.7 units, so the camera
    // gathers speed gradually. With deltaTime 0.02, ratio 1, d 3, speed 5 and no past motion the
    // factor is 0.02 x 1 x 2 x 5 x 0.1 = 0.02, or 2% of the gap.
    const float factor = engine::Time::deltaTime * m_cameraSizeRatio * (d / 3.0f + 1.0f) * m_speed *
                         Mathf::Clamp(v / 3.0f + 0.1f, 0.0f, 1.0f);
    Vector3 p = Vector3::Lerp(anchorPosition, target, factor);

    // The limits are soft: a fifth of the excess is taken back per frame. With limits of -2 to 2
    // around the followed object and ratio 1, an offset of 3 becomes 2.8; inside the limits
    // nothing changes.
    const float ratio = m_cameraSizeRatio;
    if (depth) {
        p.z = Mathf::Lerp(p.z, Mathf::Clamp(p.z, followed.z + m_CameraClampValuesX.x * ratio,
                                            followed.z + m_CameraClampValuesX.y * ratio), 0.2f);
    } else {
        p.x = Mathf::Lerp(p.x, Mathf::Clamp(p.x, followed.x + m_CameraClampValuesX.x * ratio,
                                            followed.x + m_CameraClampValuesX.y * ratio), 0.2f);
    }
    p.y = Mathf::Lerp(p.y, Mathf::Clamp(p.y, followed.y + m_CameraClampValuesY.x * ratio,
                                        followed.y + m_CameraClampValuesY.y * ratio), 0.2f);

    if (!m_lastDirections.empty()) {
        // Stores the step after limiting, over the oldest entry. The check for an empty ring also
        // keeps the modulo from dividing by zero.
        m_lastDirections[static_cast<std::size_t>(m_lastDirectionTracker)] = p - anchorPosition;
        m_lastDirectionTracker = (m_lastDirectionTracker + 1) % static_cast<int>(m_lastDirections.size());
    }

    if (m_camera) {
        m_camera->orthographicSize =
            Mathf::Lerp(m_camera->orthographicSize, m_zoom, engine::Time::deltaTime * 5.0f);
    }

    anchor->SetPosition(p);
    // Read after the anchor has moved: if this object is the anchor, as Awake arranges when none
    // is set, the clamp then applies to the new position.
    Vector3 own = transform->GetPosition();
    own.x = Mathf::Clamp(own.x, m_levelClampValues.x, m_levelClampValues.y);
    transform->SetPosition(own);
}

Vector3 CameraFollowPOI::PointOfInterestBlend(Vector3 inputPoint) {
    // Combat zoom wins over vehicle zoom, and that over the base; nearby points then add to the
    // chosen value.
    if (changeZoom) {
        m_zoom = m_combatZoom;
    } else if (m_vehicleObj) {
        m_zoom = m_vehicleZoom;
    } else {
        m_zoom = m_baseZoom;
    }
    const float R = m_PointOfInterestMaxDistance;
    const float R2 = R * R;
    const float size = m_camera ? m_camera->orthographicSize : 10.0f;
    // Squared pull radius, scaled by the view: R 20 at size 5 gives a radius of 10 and f 100.
    const float f = (R * size / 10.0f) * (R * size / 10.0f);
    const bool depth = m_UseZAxisInsteadOfX;
    const Vector3 followed = m_objectToFollow ? m_objectToFollow->transform->GetPosition() : inputPoint;

    float sumY = 0.0f;
    float sumA = 0.0f;
    int n = 0;
    for (const auto& poiRef : m_PoI) {
        PointOfInterest* poi = poiRef.Get();
        if (!poi) continue;
        const Vector3 point = poi->transform->GetPosition();
        const float dy = point.y - followed.y;
        const float da = Planar(point, depth) - Planar(followed, depth);
        const float s = dy * dy + da * da;
        // Zoom uses the unscaled radius and fades with the squared distance: for R 10 a point 5
        // units away adds 75% of its change, and one at 10 or beyond adds nothing.
        if (R2 > 0.0f) m_zoom += ((R2 - Mathf::Min(s, R2)) / R2) * poi->m_zoomChange;
        const float q = (point - followed).SqrMagnitude();
        if (q > f) continue;
        // At the edge of the radius t is 1 and the point contributes the followed position itself,
        // so the aim doesn't jump when a point comes into range.
        const float t = f > 0.0f ? q / f : 0.0f;
        // Weight works by repetition: a point of weight 2 counts as two, and one of 0 affects only
        // the zoom.
        for (int w = 0; w < poi->m_pointWeight; ++w) {
            sumY += Mathf::Lerp(point.y, followed.y, t);
            sumA += Mathf::Lerp(Planar(point, depth), Planar(followed, depth), t);
            ++n;
        }
    }

    Vector3 result = inputPoint;
    result.y += sumY;
    if (depth) result.z += sumA; else result.x += sumA;
    // The input point counts as one more entry in the mean. With the object at x 0, one point of
    // weight 1 at x 4, R 8 and size 10, t is 0.25, the point adds 3 and the aim is 1.5.
    if (n >= 1) {
        result.y /= static_cast<float>(n + 1);
        if (depth) result.z /= static_cast<float>(n + 1); else result.x /= static_cast<float>(n + 1);
    }
    return result;
}

void CameraFollowPOI::ChangeCameraZoom(float zoomValue) {
    // Replaces the configured combat zoom; the camera eases to the new value over the following
    // frames.
    m_combatZoom = zoomValue;
    changeZoom = true;
}

// Duplicates aren't filtered, so a point added twice pulls and zooms twice.
void CameraFollowPOI::AddPointOfInterest(PointOfInterest* poi) { m_PoI.emplace_back(poi); }

void CameraFollowPOI::FillPointOfInterest() {
    // Emptied first, so that points already listed aren't counted twice after the search.
    m_PoI.clear();
    for (PointOfInterest* poi : FindObjectsOfType<PointOfInterest>()) {
        poi->alreadyAdded = true;
        m_PoI.emplace_back(poi);
    }
}

} // namespace Tallowick::Wrenfall
