/*
 * Keeps posted callbacks in a queue behind one mutex; RunPending takes the whole batch and runs it
 * in posting order on the calling thread.
 */
#include "engine/MainThread.hpp"

#include "engine/Debug.hpp"

#include <exception>
#include <string>

namespace engine {
namespace {

std::mutex& QueueMutex() {
    static std::mutex m;
    return m;
}

std::vector<std::function<void()>>& Queue() {
    static std::vector<std::function<void()>> q;
    return q;
}

} // namespace

void MainThread::Post(std::function<void()> work) {
    std::lock_guard lock(QueueMutex());
    Queue().push_back(std::move(work));
}

int MainThread::RunPending() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(QueueMutex());
        // The swap empties the queue under the lock and the callbacks run after it is released, so
        // a callback can call Post without deadlocking on the non-recursive mutex.
        batch.swap(Queue());
    }
    for (auto& work : batch) {
        // A std::exception from one callback is logged and the rest still run; the failed one is
        // included in the returned count.
        try {
            work();
        } catch (const std::exception& e) {
            Debug::LogError(std::string("main-thread callback threw: ") + e.what());
        }
    }
    return static_cast<int>(batch.size());
}

bool MainThread::HasPending() {
    std::lock_guard lock(QueueMutex());
    return !Queue().empty();
}

void MainThread::Clear() {
    std::lock_guard lock(QueueMutex());
    Queue().clear();
}

} // namespace engine
