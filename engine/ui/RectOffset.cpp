/*
 * Registers RectOffset and its four edges by name, so that content can set each edge separately;
 * an edge left out keeps 0.
 */
#include "engine/ui/RectOffset.hpp"

#include "engine/content/TypeBuilder.hpp"

namespace engine {

namespace {
const auto registration = Register<RectOffset>("RectOffset")
                              .Field("left", &RectOffset::left)
                              .Field("right", &RectOffset::right)
                              .Field("top", &RectOffset::top)
                              .Field("bottom", &RectOffset::bottom);
} // namespace

} // namespace engine
