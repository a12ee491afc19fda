#pragma once
// Kinds of animator parameters. The numbers are part of the animator sync
// stream's wire format, so they are fixed.

namespace engine {

enum class AnimatorControllerParameterType { Float = 1, Int = 3, Bool = 4, Trigger = 9 };

} // namespace engine
