#pragma once
// Authoring-tool component that rendered menu thumbnails; the game only carries
// its wiring. Widgets are referenced through their objects.

#include <memory>
#include <vector>

#include "engine/Behaviour.hpp"
#include "engine/GameObject.hpp"
#include "engine/Ref.hpp"
#include "engine/resources/ObjectTemplate.hpp"

namespace Tallowick::Wrenfall {

class ThumbnailCreator : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> screenShotCamera;
    std::vector<engine::Ref<engine::GameObject>> texts;
    std::vector<engine::Ref<engine::GameObject>> imagesForeground;
    std::vector<engine::Ref<engine::GameObject>> imagesBackground;
    engine::Ref<engine::GameObject> canvasBack;
    engine::Ref<engine::GameObject> canvasFront;
    engine::Ref<engine::GameObject> canvasText;
    std::shared_ptr<engine::ObjectTemplate> prefabBackground;
    std::shared_ptr<engine::ObjectTemplate> prefabForeground;
    std::shared_ptr<engine::ObjectTemplate> prefabText;
};

} // namespace Tallowick::Wrenfall
