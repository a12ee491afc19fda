#pragma once
// Graphics quality level 0 (lowest) to 2 and vertical sync.

#include <array>
#include <string>
#include <string_view>

namespace engine {

class QualitySettings {
public:
    static constexpr int levelCount = 3;
    static inline const std::array<std::string_view, levelCount> names{"Low", "Medium", "High"};
    // 0: no sync (Application::targetFrameRate paces), 1: every vertical blank, 2: every second one.
    static inline int vSyncCount = 1;

    static int GetQualityLevel() { return level_; }
    // Clamped to 0..2 (logged when out of range).
    static void SetQualityLevel(int level, bool applyExpensiveChanges = true);
    static void Reset();

private:
    static inline int level_ = 2;
};

} // namespace engine
