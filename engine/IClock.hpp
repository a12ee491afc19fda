#pragma once
// Source of real time for the app's frame loop; tests inject their own.

namespace engine {

class IClock {
public:
    virtual ~IClock() = default;
    // Monotonic seconds from an arbitrary origin.
    virtual double NowSeconds() = 0;
};

} // namespace engine
