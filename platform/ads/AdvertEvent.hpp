#pragma once
// A multicast event of the advertising stand-in: listeners are added and
// removed by id, so a subscriber removes exactly what it added.

#include <functional>
#include <map>

namespace platform {

template <class... Args>
class AdvertEvent {
public:
    using Listener = std::function<void(Args...)>;

    int Add(Listener listener) {
        int id = nextId_++;
        listeners_.emplace(id, std::move(listener));
        return id;
    }
    void Remove(int id) { listeners_.erase(id); }
    int Count() const { return static_cast<int>(listeners_.size()); }
    void Raise(Args... args) const {
        // A listener may remove itself (or others) while the event runs.
        auto copy = listeners_;
        for (auto& [id, listener] : copy) {
            if (listeners_.count(id)) listener(args...);
        }
    }

private:
    std::map<int, Listener> listeners_;
    int nextId_ = 1;
};

} // namespace platform
