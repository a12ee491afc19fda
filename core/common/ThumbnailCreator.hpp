/*
 * Holds references to a camera, text and image lists, canvases and templates as plain public data,
 * with no methods of its own.
 */
#pragma once
// Authoring-tool component that rendered menu thumbnails; the game only carries
// its wiring.

#include <memory>
#include <vector>

#include "engine/Behaviour.hpp"
#include "engine/GameObject.hpp"
#include "engine/Ref.hpp"
#include "engine/render/Camera.hpp"
#include "engine/resources/ObjectTemplate.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"

namespace Tallowick::Wrenfall {

class ThumbnailCreator : public engine::Behaviour {
public:
    engine::Ref<engine::Camera> screenShotCamera;
    // The three lists start empty and are separate: nothing here ties an index in one to an index
    // in another.
    std::vector<engine::Ref<engine::Text>> texts;
    std::vector<engine::Ref<engine::Image>> imagesForeground;
    std::vector<engine::Ref<engine::Image>> imagesBackground;
    engine::Ref<engine::GameObject> canvasBack;
    engine::Ref<engine::GameObject> canvasFront;
    engine::Ref<engine::GameObject> canvasText;
    // Shared pointers make this component a co-owner of the templates, so they live at least as
    // long as it holds them.
    std::shared_ptr<engine::ObjectTemplate> prefabBackground;
    std::shared_ptr<engine::ObjectTemplate> prefabForeground;
    std::shared_ptr<engine::ObjectTemplate> prefabText;
};

} // namespace Tallowick::Wrenfall
