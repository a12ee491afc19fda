#pragma once
// The machine's monotonic clock.

#include "engine/IClock.hpp"

namespace engine {

class SteadyClock : public IClock {
public:
    double NowSeconds() override;
};

} // namespace engine
