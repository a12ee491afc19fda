#pragma once
// A message that hides itself: each time its object is shown it waits
// disappearTime game seconds (counting again from a new showing) and hides
// its object.

#include "engine/Behaviour.hpp"
#include "engine/Coroutine.hpp"

namespace Tallowick::Wrenfall {

class OnErrorMessageEnabled : public engine::Behaviour {
public:
    float disappearTime = 3.0f;

    void OnEnable() override;

private:
    engine::Routine HideAfterDelay();
};

} // namespace Tallowick::Wrenfall
