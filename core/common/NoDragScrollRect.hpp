#pragma once
// A scroll view that ignores dragging: its drag handlers do nothing, so only
// code (normalized position, content moves) scrolls it.

#include "engine/ui/ScrollRect.hpp"

namespace Tallowick::Wrenfall {

class NoDragScrollRect : public engine::ScrollRect {
public:
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;
};

} // namespace Tallowick::Wrenfall
