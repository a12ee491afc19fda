#pragma once
// The countdown widget an emblem puts on the gameplay canvas: the emblem's
// picture and text, and a "Timer_Fill" image that empties over the emblem's
// duration. It goes 3 s after its countdown ends.

#include "engine/Behaviour.hpp"
#include "engine/Ref.hpp"

namespace engine {
class Animator;
class Image;
class Text;
} // namespace engine

namespace Tallowick::Wrenfall {

class EmblemUISpeed : public engine::Behaviour {
public:
    static constexpr float animationLength = 10.0f;
    static constexpr float lingerTime = 3.0f;
    static constexpr const char* fillImageName = "Timer_Fill";

    EmblemUISpeed();

    void Start() override;
    void Update() override;

    // Trigger "TrampolineEnd" on the widget's animator.
    void TrampolineEarlyEnd();

    float Duration() const { return _duration; }
    void Duration(float value);

    // ---- fields, in declaration order
    engine::Ref<engine::Image> emblemImage;
    engine::Ref<engine::Text> emblemText;
    float _duration = 10.0f;

private:
    engine::Ref<engine::Animator> animator_;
    engine::Ref<engine::Image> fill_;
    float elapsed_ = 0.0f;
};

} // namespace Tallowick::Wrenfall
