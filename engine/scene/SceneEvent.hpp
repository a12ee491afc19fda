#pragma once
// A list of listeners called in the order they were added; Add returns an id for Remove.
// A listener removed while the event runs is not called afterwards.

#include <functional>
#include <utility>
#include <vector>

namespace engine {

template <class... Args>
class SceneEvent {
public:
    int Add(std::function<void(Args...)> listener) {
        listeners_.push_back({nextId_, std::move(listener)});
        return nextId_++;
    }
    void Remove(int id) {
        for (auto& l : listeners_)
            if (l.id == id) l.fn = nullptr;
    }
    void Clear() { listeners_.clear(); }
    void Invoke(Args... args) {
        const std::size_t n = listeners_.size();
        for (std::size_t i = 0; i < n && i < listeners_.size(); ++i)
            if (auto fn = listeners_[i].fn) fn(args...);
        std::erase_if(listeners_, [](const Listener& l) { return !l.fn; });
    }

private:
    struct Listener {
        int id;
        std::function<void(Args...)> fn;
    };
    std::vector<Listener> listeners_;
    int nextId_ = 1;
};

} // namespace engine
