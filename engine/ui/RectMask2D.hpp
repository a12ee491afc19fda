#pragma once
// Children of this object (and its own graphics) are drawn only inside its
// rectangle, as a scroll view's viewport needs. Nested masks clip to their
// overlap. It limits drawing only; pointer hits are not clipped.

#include "engine/Behaviour.hpp"

namespace engine {

class RectMask2D : public Behaviour {};

} // namespace engine
