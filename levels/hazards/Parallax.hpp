#pragma once
// Parallax layers: each item moves with the camera's travel since the start,
// scaled by its distance (items at `_distanceMax` / `_parallaxAmount` or beyond
// keep pace with the camera; negative distances move against it; 0 and
// objects marked static stay put).

#include <vector>

#include "engine/Behaviour.hpp"
#include "engine/GameObject.hpp"
#include "engine/Ref.hpp"
#include "engine/Vector3.hpp"

namespace Tallowick::Wrenfall {

class Parallax : public engine::Behaviour {
public:
    struct ParallaxItem {
        engine::Ref<engine::GameObject> m_item;
        float distance = 0.0f;
    };

    // Defaults to the main camera's object.
    engine::Ref<engine::GameObject> _activeCamera;
    engine::Ref<engine::GameObject> _anchor;
    std::vector<ParallaxItem> _itemsToParallax;
    float _parallaxAmount = 5.0f;
    float _distanceMax = 200.0f;
    bool _xParallax = true;
    bool _yParallax = true;
    bool _zParallax = false;
    engine::Vector3 m_startPositionCamera;
    std::vector<engine::Vector3> m_itemsToParallaxAnchors;

    void Awake() override;
    void Update() override;
    void ChangeActiveCamera(engine::GameObject* activeCamera);

    // How far an item follows the camera: 0 at distance 0, 1 from `_distanceMax` / `_parallaxAmount` on.
    float Follow(float distance) const;
};

} // namespace Tallowick::Wrenfall
