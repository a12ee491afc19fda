#pragma once
// Client-side settings of the backend connection shared by every login call,
// set from the configuration file at start-up (content/backend/client.json).

#include <string>

namespace platform {

class BackendClientSettings {
public:
    // The title every login names (empty: none configured).
    static inline std::string titleId;
    // Developer logins (a fixed custom id, a typed testing-agent name) reach an
    // account by its id alone, so they stay off unless the configuration says so.
    static inline bool testLoginsEnabled = false;

    // Reads "titleId" (text) and "testLogins" (true/false) over the current
    // values. A missing or malformed file, or a member of the wrong kind, is
    // logged and changes nothing; returns success.
    static bool LoadFile(const std::string& path);
    // Back to no title and test logins off (tests).
    static void Reset();
};

} // namespace platform
