#pragma once
// The process-wide advertising SDK the game's advert code talks to. The app
// installs its stand-in at start-up (and removes it before destroying it);
// tests install their own. Not owned.

#include "platform/ads/AdvertService.hpp"

namespace platform {

class AdvertClient {
public:
    static void Install(AdvertService* service);
    // Null when none is installed.
    static AdvertService* Current();

private:
    static inline AdvertService* current_ = nullptr;
};

} // namespace platform
