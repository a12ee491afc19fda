#pragma once
// Client-side settings of the backend connection shared by every login call.

#include <string>

namespace platform {

class BackendClientSettings {
public:
    // The title every login names; set from configuration at start-up
    // (empty: none configured yet).
    static inline std::string titleId;
};

} // namespace platform
