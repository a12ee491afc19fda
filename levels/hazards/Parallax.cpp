/*
 * Shifts scenery items in proportion to how far the camera has moved from a fixed start. Awake
 * records that start and each item's own position; Update works out every placement afresh from
 * these, so Awake must run first and rounding errors do not build up from frame to frame.
 */
#include "levels/hazards/Parallax.hpp"

#include <cmath>

#include "engine/Mathf.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "engine/render/Camera.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto itemRecord = engine::Register<Parallax::ParallaxItem>("ParallaxItem")
                            .Field("m_item", &Parallax::ParallaxItem::m_item)
                            .Field("distance", &Parallax::ParallaxItem::distance);
const auto registration = engine::Register<Parallax>("Parallax")
                              .Field("_activeCamera", &Parallax::_activeCamera)
                              .Field("_anchor", &Parallax::_anchor)
                              .Field("_itemsToParallax", &Parallax::_itemsToParallax)
                              .Field("_parallaxAmount", &Parallax::_parallaxAmount)
                              .Field("_distanceMax", &Parallax::_distanceMax)
                              .Field("_xParallax", &Parallax::_xParallax)
                              .Field("_yParallax", &Parallax::_yParallax)
                              .Field("_zParallax", &Parallax::_zParallax);
} // namespace

void Parallax::Awake() {
    if (!_activeCamera) {
        if (engine::Camera* main = engine::Camera::GetMain()) _activeCamera = main->gameObject;
    }
    // With an anchor set, travel counts from the anchor, so a camera that starts away from it
    // shifts the items from the first update.
    if (_activeCamera) m_startPositionCamera = (_anchor ? _anchor : _activeCamera)->transform->GetPosition();
    m_itemsToParallaxAnchors.clear();
    // An empty item still gets a placeholder, which keeps both lists matched index by index.
    for (const ParallaxItem& item : _itemsToParallax)
        m_itemsToParallaxAnchors.push_back(item.m_item ? item.m_item->transform->GetPosition() : engine::Vector3());
}

// The recorded start stays as it was, so travel to the new camera is still measured from the old
// start.
void Parallax::ChangeActiveCamera(engine::GameObject* activeCamera) { _activeCamera = activeCamera; }

float Parallax::Follow(float distance) const {
    // InverseLerp clamps to 0..1. With the defaults, distance 10 gives 50 / 200 = 0.25, while 40
    // and 60 both give 1.
    return engine::Mathf::InverseLerp(0.0f, _distanceMax, _parallaxAmount * std::fabs(distance));
}

void Parallax::Update() {
    if (!_activeCamera) return;
    const engine::Vector3 travel = _activeCamera->transform->GetPosition() - m_startPositionCamera;
    for (std::size_t i = 0; i < _itemsToParallax.size() && i < m_itemsToParallaxAnchors.size(); ++i) {
        const ParallaxItem& item = _itemsToParallax[i];
        if (!item.m_item || item.m_item->isStatic || item.distance == 0.0f) continue;
        // Follow drops the sign, so it is put back here: at distance -10, a camera travel of 8
        // shifts the item by -2.
        const engine::Vector3 shift = travel * (Follow(item.distance) * (item.distance > 0.0f ? 1.0f : -1.0f));
        const engine::Vector3 anchor = m_itemsToParallaxAnchors[i];
        // An axis that is switched off is held at its recorded value.
        item.m_item->transform->SetPosition({_xParallax ? anchor.x + shift.x : anchor.x,
                                             _yParallax ? anchor.y + shift.y : anchor.y,
                                             _zParallax ? anchor.z + shift.z : anchor.z});
    }
}

} // namespace Tallowick::Wrenfall
