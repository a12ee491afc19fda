#pragma once
// Delayed and repeating calls of registered operations by name, in game
// (scaled) seconds. Run once a frame after the routines resumed after Update.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Ref.hpp"

namespace engine {

class Component;
class World;

class InvokeScheduler {
public:
    explicit InvokeScheduler(World& world);

    // interval <= 0 for a single call.
    void Add(Component& target, std::string_view name, float delay, float interval);
    void Cancel(const Component* target, std::string_view name);
    void CancelAll(const Component* target);
    bool IsInvoking(const Component* target, std::string_view name) const;
    bool IsInvoking(const Component* target) const;
    void Clear();
    // Each due call fires at most once per frame.
    void Run();

private:
    struct Entry {
        Ref<Component> target;
        const Component* key = nullptr;
        std::string name;
        double due = 0.0;
        float interval = 0.0f;
        std::uint64_t serial = 0;
        bool cancelled = false;
    };
    World& world_;
    std::vector<Entry> entries_;
    std::uint64_t serial_ = 0;
};

} // namespace engine
