/*
 * Simulation role of a 2D body; zero, the value-initialized state, is Dynamic.
 */
#pragma once

namespace engine {

enum class RigidbodyType2D { Dynamic = 0, Kinematic = 1, Static = 2 };

} // namespace engine
