#pragma once
// A label that counts whole seconds down from `seconds` in game time and
// removes its own object when it reaches 0, so whatever places it (a HUD
// timer) need not track it.

#include "engine/Behaviour.hpp"
#include "engine/Ref.hpp"
#include "engine/ui/Text.hpp"

namespace engine {

class CountdownLabel : public Behaviour {
public:
    float seconds = 10.0f;
    // Shows the seconds left, rounded up; none shows nothing.
    Ref<Text> label;

    // Game seconds left (never below 0).
    float Remaining() const { return remaining_; }
    // The label's text for `remaining` seconds: whole seconds, rounded up.
    static int WholeSecondsLeft(float remaining);

    void Start() override;
    void Update() override;

private:
    void Show();

    float remaining_ = 0.0f;
};

} // namespace engine
