#pragma once
// Device facts the game reads. The device model is a setting (there is no
// phone to ask): the app sets it from its options.

#include <string>

namespace engine {

class SystemInfo {
public:
    static inline std::string deviceModel = "Desktop";
    static inline std::string operatingSystem = "Linux";
};

} // namespace engine
