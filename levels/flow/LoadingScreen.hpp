#pragma once
// The loading overlay: a random picture and tip, and a progress slider. The
// component sits on the overlay's root object, which Show and Hide switch.

#include <string>
#include <vector>

#include "engine/Behaviour.hpp"
#include "engine/Ref.hpp"

namespace engine {
class Image;
class Slider;
class Text;
} // namespace engine

namespace Tallowick::Wrenfall {

class LoadingScreen : public engine::Behaviour {
public:
    // Sprite content paths of the pictures, and the tips; one of each is drawn per Show.
    std::vector<std::string> Screens;
    std::vector<std::string> Tips;
    engine::Ref<engine::Image> image;
    engine::Ref<engine::Text> tipsText;
    engine::Ref<engine::Slider> progressSlider;

    const std::string& GetImage() const { return _sprite; }
    void SetImage(const std::string& sprite);
    const std::string& GetTip() const { return _tip; }
    void SetTip(const std::string& tip);
    float GetProgress() const { return _progress; }
    // Above 1 reads as a percentage; clamped to 0..1.
    void SetProgress(float progress);

    // An empty list keeps the current picture or tip.
    void Show();
    void Hide();

private:
    std::string _sprite;
    std::string _tip;
    float _progress = 0.0f;
};

} // namespace Tallowick::Wrenfall
