#pragma once
// The power-up banner of a match: a title, a description and a picture,
// shown for displayTime seconds.

#include <string>

#include "engine/Behaviour.hpp"
#include "engine/Coroutine.hpp"
#include "engine/Ref.hpp"

namespace engine {
class Image;
class Text;
} // namespace engine

namespace Tallowick::Wrenfall {

class MPEmblemUI : public engine::Behaviour {
public:
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Text> descriptionText;
    engine::Ref<engine::Image> image;
    float displayTime = 2.0f;

    // `picture` is a sprite path. A new banner restarts the time.
    void Activate(const std::string& title, const std::string& description, const std::string& picture);

private:
    engine::Coroutine hideRoutine;
    engine::Routine HideAfter(float seconds);
    // The banner's object, or this one when no text names it.
    engine::GameObject* Banner() const;
};

} // namespace Tallowick::Wrenfall
