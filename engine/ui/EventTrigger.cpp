/*
 * Registers the trigger types with the content system and runs the per-object pointer callbacks.
 * Each pointer handler in the class passes its own event type to Fire, which picks the matching
 * entries out of triggers and invokes them. AddListener fills the same list at run time, so
 * authored and added entries are treated alike.
 */
#include "engine/ui/EventTrigger.hpp"

#include "engine/content/TypeBuilder.hpp"

namespace engine {

namespace {
const auto kinds = RegisterEnum<EventTriggerType>({{"PointerEnter", EventTriggerType::PointerEnter},
                                                   {"PointerExit", EventTriggerType::PointerExit},
                                                   {"PointerDown", EventTriggerType::PointerDown},
                                                   {"PointerUp", EventTriggerType::PointerUp},
                                                   {"PointerClick", EventTriggerType::PointerClick},
                                                   {"Drag", EventTriggerType::Drag},
                                                   {"BeginDrag", EventTriggerType::BeginDrag},
                                                   {"EndDrag", EventTriggerType::EndDrag}});
const auto entry = Register<EventTrigger::Entry>("EventTriggerEntry")
                       .Field("eventID", &EventTrigger::Entry::eventID)
                       .Field("callback", &EventTrigger::Entry::callback);
const auto registration = Register<EventTrigger>("EventTrigger").Field("triggers", &EventTrigger::triggers);
} // namespace

// Adds a new entry on every call, even when one of the same type exists. The returned id comes
// from that entry's own callback, not from a list shared by the trigger.
ListenerId EventTrigger::AddListener(EventTriggerType type, std::function<void(PointerEventData&)> listener) {
    Entry entry;
    entry.eventID = type;
    const ListenerId id = entry.callback.AddListener(std::move(listener));
    triggers.push_back(std::move(entry));
    return id;
}

void EventTrigger::Fire(EventTriggerType type, PointerEventData& data) {
    // Copies, so listeners may add entries (or destroy this) while they run.
    std::vector<Event<PointerEventData&>> calls;
    // Matches are gathered before the first call, so an entry that a listener adds waits for the
    // next event.
    for (const auto& e : triggers)
        if (e.eventID == type) calls.push_back(e.callback);
    for (auto& c : calls) c.Invoke(data);
}

} // namespace engine
