#pragma once
// The brawler power-up in a match: the avatar controlled here reports its
// touch (42) as the match emblems do. The coordinator applies only match
// emblems, so no server message ever applies this one: a map that places it
// gets a pickup that is reported and never takes effect.

#include "core/emblems/Brawler.hpp"

namespace Tallowick::Wrenfall {

class ClientBrawler : public Brawler {
public:
    // ---- story-mode virtual operations replaced here, in slot order
    // The story start without finding the story character.
    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

} // namespace Tallowick::Wrenfall
