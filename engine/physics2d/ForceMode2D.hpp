#pragma once

namespace engine {

// Force: newtons applied over the next step (dv = F / m * dt).
// Impulse: an instant change of momentum (dv = J / m).
enum class ForceMode2D { Force = 0, Impulse = 1 };

} // namespace engine
