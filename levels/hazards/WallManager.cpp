/*
 * Registers WallManager with the content system and binds its seven fields to text names. The type
 * adds no methods, so this registration is all the code it needs here.
 */
#include "levels/hazards/WallManager.hpp"

#include "engine/GameObject.hpp"
#include "engine/content/TypeBuilder.hpp"

namespace Tallowick::Wrenfall {

namespace {
using W = WallManager;
// Each text name is separate from the member beside it, so renaming the member alone leaves the
// name used by content as it was.
const auto registration = engine::Register<W>("WallManager")
                              .Field("wallParts", &W::wallParts)
                              .Field("incrementHeightValue", &W::incrementHeightValue)
                              .Field("oldIncrementHeightValue", &W::oldIncrementHeightValue)
                              .Field("wallObject_Reference", &W::wallObject_Reference)
                              .Field("wallObject", &W::wallObject)
                              .Field("wallNumber", &W::wallNumber)
                              .Field("isWall", &W::isWall);
} // namespace

} // namespace Tallowick::Wrenfall
