/*
 * Holds one shared service pointer; installing null clears it.
 */
#include "platform/ads/AdvertClient.hpp"

namespace platform {

void AdvertClient::Install(AdvertService* service) { current_ = service; }

AdvertService* AdvertClient::Current() { return current_; }

} // namespace platform
