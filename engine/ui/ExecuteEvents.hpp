#pragma once
// Sends one pointer event to the handlers of an object, or of the nearest
// object up its parents that has one. Handlers run only on active objects and
// enabled components; a handler that throws is logged and the others still run.

#include <string>

#include "engine/GameObject.hpp"
#include "engine/World.hpp"
#include "engine/ui/PointerEventData.hpp"
#include "engine/ui/PointerHandlers.hpp"

namespace engine {

class ExecuteEvents {
public:
    // Calls `call(handler)` on every handler of `target`. False when it has none.
    template <class Handler, class F>
    static bool Execute(GameObject* target, F&& call) {
        if (!target || !target->IsActiveInHierarchy()) return false;
        Ref<GameObject> alive(target);
        bool handled = false;
        const auto handlers = Handlers<Handler>(*target);
        for (Component* c : handlers) {
            if (!alive) break;
            handled = true;
            World::RunHook(*c, HookName<Handler>(), [&] { call(*dynamic_cast<Handler*>(c)); });
        }
        return handled;
    }
    // The nearest object from `target` up its parents with a handler, or null.
    template <class Handler>
    static GameObject* GetEventHandler(GameObject* target) {
        for (GameObject* o = target; o; o = o->transform->GetParent() ? o->transform->GetParent()->gameObject : nullptr)
            if (o->IsActiveInHierarchy() && !Handlers<Handler>(*o).empty()) return o;
        return nullptr;
    }
    // Execute on the nearest handling object; returns it (null when none).
    template <class Handler, class F>
    static GameObject* ExecuteHierarchy(GameObject* target, F&& call) {
        GameObject* handler = GetEventHandler<Handler>(target);
        if (handler) Execute<Handler>(handler, call);
        return handler;
    }

    // The pointer events by name, for the common handlers.
    static bool PointerDown(GameObject* target, PointerEventData& data) {
        return Execute<IPointerDownHandler>(target, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
    }
    static bool PointerUp(GameObject* target, PointerEventData& data) {
        return Execute<IPointerUpHandler>(target, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    }
    static bool PointerClick(GameObject* target, PointerEventData& data) {
        return Execute<IPointerClickHandler>(target, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
    }

private:
    template <class Handler>
    static std::vector<Component*> Handlers(GameObject& o) {
        std::vector<Component*> out;
        for (const auto& c : o.Components())
            if (dynamic_cast<Handler*>(c.get()) && c->IsEnabled()) out.push_back(c.get());
        return out;
    }
    template <class Handler>
    static const char* HookName() {
        if constexpr (std::is_same_v<Handler, IPointerEnterHandler>) return "OnPointerEnter";
        else if constexpr (std::is_same_v<Handler, IPointerExitHandler>) return "OnPointerExit";
        else if constexpr (std::is_same_v<Handler, IPointerDownHandler>) return "OnPointerDown";
        else if constexpr (std::is_same_v<Handler, IPointerUpHandler>) return "OnPointerUp";
        else if constexpr (std::is_same_v<Handler, IPointerClickHandler>) return "OnPointerClick";
        else if constexpr (std::is_same_v<Handler, IBeginDragHandler>) return "OnBeginDrag";
        else if constexpr (std::is_same_v<Handler, IDragHandler>) return "OnDrag";
        else if constexpr (std::is_same_v<Handler, IEndDragHandler>) return "OnEndDrag";
        else if constexpr (std::is_same_v<Handler, ISelectHandler>) return "OnSelect";
        else if constexpr (std::is_same_v<Handler, IDeselectHandler>) return "OnDeselect";
        else return "OnEvent";
    }
};

} // namespace engine
