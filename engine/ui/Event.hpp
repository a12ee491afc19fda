#pragma once
// A list of listeners added at run time (button clicks, value changes).
// Invoke is safe against listeners that add or remove listeners, or destroy
// the event's owner, while it runs: it calls the listeners present when it
// started, skipping any removed since; listeners added meanwhile run from the
// next Invoke on.

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

using ListenerId = std::uint64_t;

template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    Event() = default;
    // A copy gets its own list with the same listeners.
    Event(const Event& other) { CopyFrom(other); }
    Event& operator=(const Event& other) {
        if (this != &other) {
            RemoveAllListeners();
            CopyFrom(other);
        }
        return *this;
    }
    Event(Event&&) noexcept = default;
    Event& operator=(Event&&) noexcept = default;
    ~Event() { RemoveAllListeners(); }

    // The id removes this listener again.
    ListenerId AddListener(Listener listener) {
        auto slot = std::make_shared<Slot>();
        slot->id = ++nextId_;
        slot->listener = std::move(listener);
        slots_.push_back(slot);
        return slot->id;
    }
    // False when no listener has that id.
    bool RemoveListener(ListenerId id) {
        for (auto it = slots_.begin(); it != slots_.end(); ++it) {
            if ((*it)->id != id) continue;
            (*it)->live = false;
            slots_.erase(it);
            return true;
        }
        return false;
    }
    void RemoveAllListeners() {
        for (auto& s : slots_) s->live = false;
        slots_.clear();
    }
    int GetListenerCount() const { return static_cast<int>(slots_.size()); }

    void Invoke(Args... args) {
        const std::vector<std::shared_ptr<Slot>> snapshot = slots_;
        for (const auto& s : snapshot)
            if (s->live && s->listener) s->listener(args...);
    }

private:
    struct Slot {
        ListenerId id = 0;
        Listener listener;
        bool live = true;
    };
    void CopyFrom(const Event& other) {
        for (const auto& s : other.slots_) AddListener(s->listener);
    }

    std::vector<std::shared_ptr<Slot>> slots_;
    ListenerId nextId_ = 0;
};

} // namespace engine
