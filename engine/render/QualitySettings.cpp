/*
 * Keeps the quality level as one static number; changing it leaves vSyncCount alone.
 */
#include "engine/render/QualitySettings.hpp"

#include "engine/Debug.hpp"

namespace engine {

void QualitySettings::SetQualityLevel(int level, bool applyExpensiveChanges) {
    (void)applyExpensiveChanges; // nothing here is expensive to switch
    if (level < 0 || level >= levelCount) {
        Debug::LogWarning("QualitySettings.SetQualityLevel: level " + std::to_string(level) + " out of range 0-2");
        // Out-of-range requests still take effect at the nearest end: -3 becomes 0 and 7 becomes
        // 2.
        level = level < 0 ? 0 : levelCount - 1;
    }
    level_ = level;
}

void QualitySettings::Reset() {
    level_ = 2;
    vSyncCount = 1;
}

} // namespace engine
