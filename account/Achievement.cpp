/*
 * Runs an achievement's payout and supplies the path that identifies it. The handlers added in
 * code go first; then, if the asset has both names and a source, the static reward is looked up in
 * AchievementRewards and called.
 */
#include "account/Achievement.hpp"

#include "account/AchievementRewards.hpp"
#include "engine/Debug.hpp"
#include "engine/content/TypeBuilder.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<Achievement>("Achievement")
                              .Field("_achievementName", &Achievement::_achievementName)
                              .Field("_rewardMessage", &Achievement::_rewardMessage)
                              .Field("_staticFunctionName", &Achievement::_staticFunctionName)
                              .Field("_staticClassName", &Achievement::_staticClassName)
                              .Field("_path", &Achievement::_path)
                              .Field("_staticFunctionIndex", &Achievement::_staticFunctionIndex)
                              .Field("_staticFunctionSource", &Achievement::_staticFunctionSource);
}

void Achievement::Reward() {
    _rewardFunctionCalls.Invoke();
    if (_staticFunctionName.empty() || _staticClassName.empty() || !_staticFunctionSource) return;
    const AchievementRewards::Reward* reward = AchievementRewards::Find(_staticClassName, _staticFunctionName);
    // Content can name a reward that no code has registered, so a miss is logged and the call
    // ends.
    if (!reward) {
        engine::Debug::LogWarning("No reward " + _staticClassName + "." + _staticFunctionName +
                                  " for the achievement " + _achievementName);
        return;
    }
    (*reward)();
}

// AchievementManager saves this string, loads by it on the next start, and compares it to
// recognise an achievement already unlocked.
std::string Achievement::GetPath() const { return _path.empty() ? path : _path; }

} // namespace Tallowick::Wrenfall
