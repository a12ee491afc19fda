#pragma once
// The static rewards an achievement asset can name: functions without
// arguments registered under a class and a function name, so content picks a
// reward by name without run-time reflection. Game code registers its rewards
// from static initialisers.

#include <functional>
#include <string>
#include <string_view>

namespace Tallowick::Wrenfall {

class AchievementRewards {
public:
    using Reward = std::function<void()>;

    // Registering a name again replaces the earlier reward; returns true for static initialisers.
    static bool Register(std::string className, std::string functionName, Reward reward);
    // Null when nothing is registered under the two names.
    static const Reward* Find(std::string_view className, std::string_view functionName);
};

} // namespace Tallowick::Wrenfall
