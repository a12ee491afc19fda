#pragma once
// A settings slider's whole-number value, shown on the slider of its own
// object and in its number label; replayed whenever it is enabled.

#include <cstdint>

#include "engine/Behaviour.hpp"
#include "engine/Ref.hpp"
#include "engine/ui/Text.hpp"

namespace Tallowick::Wrenfall {

class SettingsMenuSlider : public engine::Behaviour {
public:
    std::int32_t sliderValue = 0;
    engine::Ref<engine::Text> value;

    void OnEnable() override;
    void UpdateSlider();
};

} // namespace Tallowick::Wrenfall
