/*
 * Holds pending calls by operation name and makes the due ones from Run. Add appends an entry
 * timed against the world's game clock; Cancel and CancelAll mark matching entries without
 * removing them. Run skips marked entries and erases them after its loop, so a called operation
 * can add or cancel invokes without shifting the indexes being walked.
 */
#include "engine/InvokeScheduler.hpp"

#include <algorithm>

#include "engine/Component.hpp"
#include "engine/World.hpp"

namespace engine {

InvokeScheduler::InvokeScheduler(World& world) : world_(world) {}

void InvokeScheduler::Add(Component& target, std::string_view name, float delay, float interval) {
    Entry e;
    e.target = Ref<Component>(&target);
    // A plain pointer used for comparison, not dereferenced; calls go through the Ref, which can
    // tell that the target is gone.
    e.key = &target;
    e.name = std::string(name);
    e.due = world_.GameTimeNow() + static_cast<double>(delay);
    e.interval = interval;
    e.serial = ++serial_;
    entries_.push_back(std::move(e));
}

void InvokeScheduler::Cancel(const Component* target, std::string_view name) {
    for (auto& e : entries_)
        if (e.key == target && e.name == name) e.cancelled = true;
}

void InvokeScheduler::CancelAll(const Component* target) {
    for (auto& e : entries_)
        if (e.key == target) e.cancelled = true;
}

bool InvokeScheduler::IsInvoking(const Component* target, std::string_view name) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) {
        return !e.cancelled && e.key == target && e.name == name && e.target;
    });
}

bool InvokeScheduler::IsInvoking(const Component* target) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const Entry& e) { return !e.cancelled && e.key == target && e.target; });
}

void InvokeScheduler::Clear() { entries_.clear(); }

void InvokeScheduler::Run() {
    const std::uint64_t phaseSerial = ++serial_;
    const double now = world_.GameTimeNow();
    // Entries appended during the pass lie beyond n, so an invoke added by a called operation
    // waits for the next Run even with zero delay.
    const std::size_t n = entries_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Entry& e = entries_[i];
        if (e.cancelled) continue;
        if (!e.target) {
            e.cancelled = true;
            continue;
        }
        if (e.serial >= phaseSerial || now + World::timeTolerance < e.due) continue;
        // Repeats advance from the due time, not from now, so lateness does not add up: due 1.0
        // with interval 0.5, run at 1.2, is next due at 1.5. This must precede the call, after
        // which the reference may dangle.
        if (e.interval > 0.0f)
            e.due += e.interval;
        else
            e.cancelled = true;
        Component* target = e.target.Get();
        const std::string name = e.name;
        // `e` may move: the call can add or cancel invokes.
        target->CallOperation(name);
    }
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.cancelled; }),
                   entries_.end());
}

} // namespace engine
