#pragma once
// A 2D trigger that fires its designer-bound event when the player enters,
// once for good with `trigger_once`, else on every entry.

#include "engine/Behaviour.hpp"
#include "engine/ui/Event.hpp"

namespace Tallowick::Wrenfall {

class PlayerEnterEvent : public engine::Behaviour {
public:
    engine::Event<> onTriggered;
    bool trigger_once = false;
    bool isTriggered = false;

    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

} // namespace Tallowick::Wrenfall
