/*
 * Registers the feed row's type with the engine under its own name, with its lifetime and text
 * reference as named fields.
 */
#include "multiplayer/EventFeedObject.hpp"

#include "engine/content/TypeBuilder.hpp"
#include "engine/ui/Text.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<EventFeedObject>("EventFeedObject")
                              .Field("lifeTime", &EventFeedObject::lifeTime)
                              .Field("text", &EventFeedObject::text);
} // namespace

} // namespace Tallowick::Wrenfall
