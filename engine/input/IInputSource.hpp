#pragma once
// Where input comes from: the window's event pump, a script, a test. Fed once
// per frame, right before the frame's input is settled; a source may also
// push into the state at any time between frames.

namespace engine {

class InputState;

class IInputSource {
public:
    virtual ~IInputSource() = default;
    // Push this frame's changes (keys, mouse, touches) into `state`.
    virtual void Feed(InputState& state, int frame) = 0;
};

} // namespace engine
