/*
 * Holds one shared analytics service pointer; installing null clears it.
 */
#include "platform/analytics/AnalyticsClient.hpp"

namespace platform {

void AnalyticsClient::Install(AnalyticsService* service) { current_ = service; }

AnalyticsService* AnalyticsClient::Current() { return current_; }

} // namespace platform
