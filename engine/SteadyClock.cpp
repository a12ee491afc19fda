/*
 * Reads steady_clock as seconds from an arbitrary start, so only differences are meaningful.
 */
#include "engine/SteadyClock.hpp"

#include <chrono>

namespace engine {

double SteadyClock::NowSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

} // namespace engine
