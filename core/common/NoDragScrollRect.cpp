/*
 * Registers the scroll view under its type name and replaces the three inherited drag handlers
 * with empty ones that don't call the base versions.
 */
#include "core/common/NoDragScrollRect.hpp"

#include "engine/content/TypeBuilder.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<NoDragScrollRect>("NoDragScrollRect").Base<engine::ScrollRect>();
}

void NoDragScrollRect::OnBeginDrag(engine::PointerEventData&) {}
void NoDragScrollRect::OnDrag(engine::PointerEventData&) {}
void NoDragScrollRect::OnEndDrag(engine::PointerEventData&) {}

} // namespace Tallowick::Wrenfall
