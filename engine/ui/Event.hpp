#pragma once
// A widget event (button clicks, value changes): the calls authored in
// content (see AuthoredCalls) and listeners added at run time. Invoke runs
// the authored calls first, in list order, then the listeners in the order
// they were added; one that throws is logged and the rest still run.
// Invoke is safe against listeners that add or remove listeners, or destroy
// the event's owner, while it runs: it calls the listeners present when it
// started, skipping any removed since, and stops once the event is gone;
// listeners added meanwhile run from the next Invoke on.

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/Debug.hpp"
#include "engine/OperationArgument.hpp"
#include "engine/ui/AuthoredCalls.hpp"

namespace engine {

using ListenerId = std::uint64_t;

template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    Event() = default;
    // A copy gets its own list with the same listeners, and the same authored calls.
    Event(const Event& other) { CopyFrom(other); }
    Event& operator=(const Event& other) {
        if (this != &other) {
            RemoveAllListeners();
            CopyFrom(other);
        }
        return *this;
    }
    Event(Event&& other) noexcept
        : slots_(std::move(other.slots_)), nextId_(other.nextId_), calls_(std::move(other.calls_)) {}
    Event& operator=(Event&& other) noexcept {
        if (this != &other) {
            RemoveAllListeners();
            slots_ = std::move(other.slots_);
            nextId_ = other.nextId_;
            calls_ = std::move(other.calls_);
        }
        return *this;
    }
    ~Event() {
        RemoveAllListeners();
        *alive_ = false;
    }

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
    // Listeners added in code only; authored calls stay.
    void RemoveAllListeners() {
        for (auto& s : slots_) s->live = false;
        slots_.clear();
    }
    int GetListenerCount() const { return static_cast<int>(slots_.size()); }
    int GetAuthoredCallCount() const { return static_cast<int>(calls_.Count()); }

    void Invoke(Args... args) {
        const std::shared_ptr<bool> alive = alive_;
        calls_.Fire(ValueOf(args...), alive);
        const std::vector<std::shared_ptr<Slot>> snapshot = slots_;
        for (const auto& s : snapshot) {
            if (!*alive) return;
            if (!s->live || !s->listener) continue;
            try {
                s->listener(args...);
            } catch (const std::exception& e) {
                Debug::LogError(std::string("Exception in event listener: ") + e.what());
            } catch (...) {
                Debug::LogError("Exception in event listener: unknown exception");
            }
        }
    }

    // The event's value as authored calls pass it ("dynamic"): one bool, int, float,
    // text or 2D vector; events with no value or another one pass none.
    static constexpr bool passesValue =
        sizeof...(Args) == 1 && (std::is_constructible_v<OperationArgument, std::decay_t<Args>> && ...);
    static OperationArgument::Kind ValueKind() {
        if constexpr (passesValue) return OperationArgument(std::decay_t<Args>{}...).kind;
        else return OperationArgument::Kind::None;
    }

    // Content form (FieldCodec's OwnContentForm): the list of authored calls. A copy made
    // by Instantiate gets the calls, retargeted into the copy, but no code listeners.
    static bool ReadContent(const nlohmann::ordered_json& json, Event& out, FieldReadContext& context,
                            std::string& error) {
        return AuthoredCalls::Read(json, ValueKind(), out.calls_, context, error);
    }
    // A template only so the JSON type is complete where it is used.
    template <class WriteContext>
    static auto WriteContent(const Event& event, WriteContext& context) {
        return event.calls_.Write(context);
    }
    static void CopyContent(Event& destination, const Event& source, FieldCopyContext& context) {
        destination.RemoveAllListeners();
        destination.calls_ = source.calls_.Copy(context);
    }

private:
    struct Slot {
        ListenerId id = 0;
        Listener listener;
        bool live = true;
    };
    void CopyFrom(const Event& other) {
        for (const auto& s : other.slots_) AddListener(s->listener);
        calls_ = other.calls_;
    }
    static OperationArgument ValueOf(const std::remove_reference_t<Args>&... args) {
        if constexpr (passesValue) return OperationArgument(args...);
        else return {};
    }

    std::vector<std::shared_ptr<Slot>> slots_;
    ListenerId nextId_ = 0;
    AuthoredCalls calls_;
    // Turns false when the event is destroyed, so an Invoke running then stops.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace engine
