/*
 * Copies sliderValue into the Slider on the same object and into the label, skipping whichever is
 * absent. Code that changes sliderValue must call UpdateSlider for it to show at once; otherwise
 * it shows at the next enable.
 */
#include "levels/settings/SettingsMenuSlider.hpp"

#include <string>

#include "engine/GameObject.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "engine/ui/Slider.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<SettingsMenuSlider>("SettingsMenuSlider")
                              .Field("sliderValue", &SettingsMenuSlider::sliderValue)
                              .Field("value", &SettingsMenuSlider::value);
} // namespace

void SettingsMenuSlider::OnEnable() { UpdateSlider(); }

void SettingsMenuSlider::UpdateSlider() {
    if (auto* slider = GetComponent<engine::Slider>()) slider->SetValue(static_cast<float>(sliderValue));
    if (value) value->text = std::to_string(sliderValue);
}

} // namespace Tallowick::Wrenfall
