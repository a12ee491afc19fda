#pragma once
// Handle of one started routine, for StopCoroutine and for waiting on it.
// Empty when the start failed.

#include <cstdint>

namespace engine {

struct Coroutine {
    std::uint64_t id = 0;

    explicit operator bool() const { return id != 0; }
    bool operator==(const Coroutine& o) const { return id == o.id; }
    bool operator!=(const Coroutine& o) const { return id != o.id; }
};

} // namespace engine
