#pragma once
// One row of the match's event feed: its text, and how long it stays once it appears.

#include "engine/Behaviour.hpp"
#include "engine/Ref.hpp"

namespace engine {
class Text;
}

namespace Tallowick::Wrenfall {

class EventFeedObject : public engine::Behaviour {
public:
    float lifeTime = 5.0f;
    engine::Ref<engine::Text> text;
};

} // namespace Tallowick::Wrenfall
