#pragma once
// The queue between the I/O thread and the main thread. The first event of a
// batch posts one drain to engine::MainThread, so everything that arrived
// before a frame starts is delivered in that frame, in arrival order.

#include "platform/realtime/RealtimeEvent.hpp"

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace platform {

class RealtimeInbox : public std::enable_shared_from_this<RealtimeInbox> {
public:
    using Handler = std::function<void(std::vector<RealtimeEvent>&)>;

    // Main thread only; an empty handler drops whatever still arrives.
    void SetHandler(Handler handler);
    // Any thread.
    void Push(RealtimeEvent event);

private:
    void Drain();

    std::mutex mutex;
    std::vector<RealtimeEvent> events;
    bool drainPosted = false;
    Handler handler;
};

} // namespace platform
