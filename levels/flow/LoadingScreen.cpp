/*
 * Draws random content for the overlay and passes it on to the widgets. The setters store a value
 * first and then write it to the widget if one is assigned, so the getters answer even without a
 * widget. Show uses those setters before it activates the object, and it leaves the progress as it
 * was.
 */
#include "levels/flow/LoadingScreen.hpp"

#include <algorithm>

#include "engine/GameObject.hpp"
#include "engine/Random.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Text.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<LoadingScreen>("LoadingScreen")
                              .Field("Screens", &LoadingScreen::Screens)
                              .Field("Tips", &LoadingScreen::Tips)
                              .Field("image", &LoadingScreen::image)
                              .Field("tipsText", &LoadingScreen::tipsText)
                              .Field("progressSlider", &LoadingScreen::progressSlider);
}

void LoadingScreen::SetImage(const std::string& sprite) {
    _sprite = sprite;
    if (image) image->sprite = sprite;
}

void LoadingScreen::SetTip(const std::string& tip) {
    _tip = tip;
    if (tipsText) tipsText->SetText(tip);
}

void LoadingScreen::SetProgress(float progress) {
    // 45 becomes 0.45, while 250 becomes 2.5 and is then clamped to 1. Exactly 1 counts as full,
    // not as one percent.
    if (progress > 1.0f) progress /= 100.0f;
    _progress = std::clamp(progress, 0.0f, 1.0f);
    if (progressSlider) progressSlider->SetValue(_progress);
}

void LoadingScreen::Show() {
    if (!Screens.empty()) SetImage(Screens[engine::Random::Range(0, static_cast<int>(Screens.size()))]);
    if (!Tips.empty()) SetTip(Tips[engine::Random::Range(0, static_cast<int>(Tips.size()))]);
    gameObject->SetActive(true);
}

void LoadingScreen::Hide() { gameObject->SetActive(false); }

} // namespace Tallowick::Wrenfall
