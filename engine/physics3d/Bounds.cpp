#include "engine/physics3d/Bounds.hpp"

#include "engine/content/TypeBuilder.hpp"

namespace engine {

namespace {
// Authored as a record so data assets and components can carry a box.
const auto registration =
    Register<Bounds>("Bounds").Field("center", &Bounds::center).Field("extents", &Bounds::extents);
} // namespace

} // namespace engine
