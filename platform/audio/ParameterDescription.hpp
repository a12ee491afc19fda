#pragma once
// An authored parameter of an event or of the whole bank (a global parameter).

#include <string>

#include "platform/audio/ParameterId.hpp"

namespace platform {

struct ParameterDescription {
    std::string name;
    ParameterId id;
    float minimum = 0.0f;
    float maximum = 1.0f;
    float defaultValue = 0.0f;
    // Units per second a seeking set moves the value by; 0 applies it at once.
    float seekSpeed = 0.0f;
};

} // namespace platform
