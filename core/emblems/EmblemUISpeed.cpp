/*
 * Runs the countdown widget: Start fits the animation to the duration, finds the fill image and
 * schedules the widget's removal, then Update empties the fill over game time. Start reads the
 * duration only once for the animation and the removal, so it must be set before then.
 */
#include "core/emblems/EmblemUISpeed.hpp"

#include <algorithm>

#include "engine/GameObject.hpp"
#include "engine/Time.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<EmblemUISpeed>("EmblemUISpeed")
                              .Field("emblemImage", &EmblemUISpeed::emblemImage)
                              .Field("emblemText", &EmblemUISpeed::emblemText)
                              .Field("_duration", &EmblemUISpeed::_duration);
} // namespace

EmblemUISpeed::EmblemUISpeed() {
    RegisterOperation("TrampolineEarlyEnd", [this] { TrampolineEarlyEnd(); });
}

void EmblemUISpeed::Duration(float value) { _duration = std::max(0.0f, value); }

void EmblemUISpeed::Start() {
    animator_ = GetComponentInChildren<engine::Animator>();
    // The widget's animation lasts 10 s at speed 1; "Length" plays it over the duration.
    if (animator_ && _duration > 0.0f) animator_->SetFloat("Length", animationLength / _duration);
    // The first image with the expected name is used; without one, Update does nothing.
    for (engine::Image* image : GetComponentsInChildren<engine::Image>(true)) {
        if (image->gameObject->name == fillImageName) {
            fill_ = image;
            break;
        }
    }
    // With the default 10 s the whole widget goes 13 s after Start.
    Destroy(gameObject, _duration + lingerTime);
}

void EmblemUISpeed::Update() {
    // Clips carry no curves here, so the widget empties its fill image itself.
    if (!fill_) return;
    elapsed_ += engine::Time::deltaTime;
    // For a 10 s duration, 2.5 s elapsed gives 1 - 0.25 = 0.75; a zero duration shows an empty
    // fill instead of dividing by zero.
    fill_->SetFillAmount(_duration > 0.0f ? 1.0f - elapsed_ / _duration : 0.0f);
}

void EmblemUISpeed::TrampolineEarlyEnd() {
    if (auto* animator = GetComponentInChildren<engine::Animator>()) animator->SetTrigger("TrampolineEnd");
}

} // namespace Tallowick::Wrenfall
