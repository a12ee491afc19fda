#pragma once
// Work handed to the main thread: I/O threads and asynchronous services post
// here, and the frame loop runs what was posted once per frame, at the start
// of the frame. Work posted while the queue runs waits for the next frame, so
// a callback is never delivered inside the call that caused it.

#include <functional>
#include <mutex>
#include <vector>

namespace engine {

class MainThread {
public:
    static void Post(std::function<void()> work);
    // Runs what was posted before this call; returns how many ran.
    static int RunPending();
    static bool HasPending();
    // Drops everything queued (a world being torn down in tests).
    static void Clear();
};

} // namespace engine
