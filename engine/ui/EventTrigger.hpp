#pragma once
// Per-object lists of calls for pointer events, authored in content
//   "triggers": [{"eventID": "PointerClick", "callback": [{"target": ..., "operation": ...}]}]
// (the pointer data is no value a call can pass) or added at run time:
//   EventTrigger::Entry e; e.eventID = EventTriggerType::PointerDown;
//   e.callback.AddListener([](PointerEventData& d) { ... });
//   trigger->triggers.push_back(std::move(e));

#include <vector>

#include "engine/Behaviour.hpp"
#include "engine/ui/Event.hpp"
#include "engine/ui/PointerEventData.hpp"
#include "engine/ui/PointerHandlers.hpp"

namespace engine {

enum class EventTriggerType { PointerEnter, PointerExit, PointerDown, PointerUp, PointerClick, Drag, BeginDrag, EndDrag };

class EventTrigger : public Behaviour,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler {
public:
    struct Entry {
        EventTriggerType eventID = EventTriggerType::PointerClick;
        Event<PointerEventData&> callback;
    };

    std::vector<Entry> triggers;

    // Shorthand for adding an entry with one listener.
    ListenerId AddListener(EventTriggerType type, std::function<void(PointerEventData&)> listener);

    void OnPointerEnter(PointerEventData& data) override { Fire(EventTriggerType::PointerEnter, data); }
    void OnPointerExit(PointerEventData& data) override { Fire(EventTriggerType::PointerExit, data); }
    void OnPointerDown(PointerEventData& data) override { Fire(EventTriggerType::PointerDown, data); }
    void OnPointerUp(PointerEventData& data) override { Fire(EventTriggerType::PointerUp, data); }
    void OnPointerClick(PointerEventData& data) override { Fire(EventTriggerType::PointerClick, data); }
    void OnBeginDrag(PointerEventData& data) override { Fire(EventTriggerType::BeginDrag, data); }
    void OnDrag(PointerEventData& data) override { Fire(EventTriggerType::Drag, data); }
    void OnEndDrag(PointerEventData& data) override { Fire(EventTriggerType::EndDrag, data); }

private:
    void Fire(EventTriggerType type, PointerEventData& data);
};

} // namespace engine
