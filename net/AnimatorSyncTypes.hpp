#pragma once
// The two enumerations of the animator sync view and its two list entries.

#include <string>

namespace Tallowick::Wrenfall {

enum class ParameterType { Float = 1, Int = 3, Bool = 4, Trigger = 9 };
enum class SynchronizeType { Disabled = 0, Discrete = 1, Continuous = 2 };

struct SynchronizedLayer {
    ::Tallowick::Wrenfall::SynchronizeType SynchronizeType = ::Tallowick::Wrenfall::SynchronizeType::Disabled;
    int LayerIndex = 0;
};

struct SynchronizedParameter {
    ParameterType Type = ParameterType::Float;
    ::Tallowick::Wrenfall::SynchronizeType SynchronizeType = ::Tallowick::Wrenfall::SynchronizeType::Disabled;
    std::string Name;
};

} // namespace Tallowick::Wrenfall
