#pragma once
// A slider that shows its value out of 100 beside it.

#include "engine/Behaviour.hpp"
#include "engine/Ref.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Text.hpp"

namespace Tallowick::Wrenfall {

class FillBar : public engine::Behaviour {
public:
    engine::Ref<engine::Slider> _slider;
    engine::Ref<engine::Text> _displayText;

    float currentValue() const { return _currentValue; }
    void currentValue(float value);

    void Start() override;
    void Update() override;

private:
    void ShowValue();

    float _currentValue = 0.0f;
};

} // namespace Tallowick::Wrenfall
