/*
 * Drives a slider and a text from one value, where 0.25 reads as "25/100". The setter writes the
 * slider first, because the text is built from the slider and not from the stored value.
 */
#include "core/progress/FillBar.hpp"

#include "engine/NumberText.hpp"
#include "engine/content/TypeBuilder.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<FillBar>("FillBar")
                              .Field("_slider", &FillBar::_slider)
                              .Field("_displayText", &FillBar::_displayText);
} // namespace

void FillBar::currentValue(float value) {
    _currentValue = value;
    if (_slider) _slider->SetValue(value);
    ShowValue();
}

void FillBar::Start() { currentValue(0.0f); }

// Reading the slider again each frame lets the text follow changes that bypass the setter.
void FillBar::Update() { ShowValue(); }

void FillBar::ShowValue() {
    if (_slider && _displayText)
        _displayText->SetText(engine::NumberText::ToString(_slider->GetValue() * 100.0f) + "/100");
}

} // namespace Tallowick::Wrenfall
