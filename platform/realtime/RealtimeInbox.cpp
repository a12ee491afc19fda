#include "platform/realtime/RealtimeInbox.hpp"

#include "engine/MainThread.hpp"

namespace platform {

void RealtimeInbox::SetHandler(Handler newHandler) {
    handler = std::move(newHandler);
}

void RealtimeInbox::Push(RealtimeEvent event) {
    std::lock_guard lock(mutex);
    events.push_back(std::move(event));
    if (!drainPosted) {
        drainPosted = true;
        engine::MainThread::Post([weak = weak_from_this()] {
            if (auto self = weak.lock()) {
                self->Drain();
            }
        });
    }
}

void RealtimeInbox::Drain() {
    std::vector<RealtimeEvent> batch;
    {
        std::lock_guard lock(mutex);
        batch.swap(events);
        drainPosted = false;
    }
    if (handler) {
        // A copy, so a handler that replaces the inbox's handler stays alive while it runs.
        Handler current = handler;
        current(batch);
    }
}

} // namespace platform
