#pragma once
// The process-wide backend client the game's account code talks to. The app
// installs its backend at start-up (and removes it before destroying it);
// tests install a TestBackend. Not owned.

#include "platform/backend/IBackendClient.hpp"

namespace platform {

class BackendClient {
public:
    static void Install(IBackendClient* client);
    // Null when none is installed.
    static IBackendClient* Current();

private:
    static inline IBackendClient* current_ = nullptr;
};

} // namespace platform
