#pragma once
// The older panels' read-out: every frame it marks the quality level and the
// frame rate last chosen on the Quality and FPSManager buttons, and writes
// the field-of-view slider's value as a whole number.

#include "engine/Behaviour.hpp"
#include "engine/Ref.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Text.hpp"

namespace engine {
class GameObject;
}

namespace Tallowick::Wrenfall {

class QualityManager : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> lowQualityActive, lowQualityInactive;
    engine::Ref<engine::GameObject> mediumQualityActive, mediumQualityInactive;
    engine::Ref<engine::GameObject> highQualityActive, highQualityInactive;
    engine::Ref<engine::GameObject> lowFrameRateActive, lowFrameRateInactive;
    engine::Ref<engine::GameObject> mediumFrameRateActive, mediumFrameRateInactive;
    engine::Ref<engine::GameObject> highFrameRateActive, highFrameRateInactive;
    engine::Ref<engine::Slider> fovSlider;
    engine::Ref<engine::Text> fovValue;

    void Update() override;
};

} // namespace Tallowick::Wrenfall
