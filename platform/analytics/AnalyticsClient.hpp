#pragma once
// The process-wide analytics service the game's custom events go to. The app
// installs its stand-in at start-up (and removes it before destroying it);
// tests install their own. Not owned.

#include "platform/analytics/AnalyticsService.hpp"

namespace platform {

class AnalyticsClient {
public:
    static void Install(AnalyticsService* service);
    // Null when none is installed.
    static AnalyticsService* Current();

private:
    static inline AnalyticsService* current_ = nullptr;
};

} // namespace platform
