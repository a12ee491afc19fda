/*
 * Settles the frame's input on each update, unless a read already did.
 */
#include "engine/input/InputFrameSystem.hpp"

#include "engine/input/Input.hpp"

namespace engine {

void InputFrameSystem::FrameUpdate(float) { Input::Advance(); }

} // namespace engine
