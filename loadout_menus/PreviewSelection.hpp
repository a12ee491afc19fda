#pragma once
// The gun picker's preview: picking a gun hides every preview and selection
// marker, then shows that gun's preview and marker.

#include <vector>

#include "engine/Behaviour.hpp"
#include "engine/Ref.hpp"

namespace engine {
class GameObject;
}

namespace Tallowick::Wrenfall {

class PreviewSelection : public engine::Behaviour {
public:
    // In roster order: AlienGunPreview ... ToasterGunPreview, then AlienGunSelected ... ToasterGunSelected.
    std::vector<engine::Ref<engine::GameObject>> Previews;
    std::vector<engine::Ref<engine::GameObject>> SelectionMarkers;

    void RemovePreviews();
    // The gun's preview operation (AlienGunPreviewShow ... ToasterGunPreviewShow).
    void PreviewShow(int position);

    void Awake() override;
};

} // namespace Tallowick::Wrenfall
