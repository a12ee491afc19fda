/*
 * Looks up experience values by enemy kind in a fixed table and scales them by level, keeping no
 * state.
 */
#include "core/progress/XPSource.hpp"

#include <array>
#include <cstddef>

namespace Tallowick::Wrenfall {

namespace {
struct Row {
    float baseXP;
    float multiplier;
};
// In the order of enemyType.
constexpr std::array<Row, 10> kTable = {{{2.0f, 1.0f},
                                         {2.9f, 1.44f},
                                         {2.8f, 1.39f},
                                         {2.6f, 1.28f},
                                         {3.3f, 1.67f},
                                         {2.4f, 1.22f},
                                         {3.2f, 1.61f},
                                         {3.6f, 1.78f},
                                         {4.6f, 2.28f},
                                         {5.3f, 2.67f}}};

// A kind beyond the table falls back to the first row, so the index never leaves the array.
const Row& RowOf(enemyType type) {
    const auto index = static_cast<std::size_t>(type);
    return index < kTable.size() ? kTable[index] : kTable[0];
}
} // namespace

float XPSource::GetBaseXPByType(enemyType type) { return RowOf(type).baseXP; }

float XPSource::GetScaledXP(enemyType type, int level) {
    const Row& row = RowOf(type);
    // Without this branch level 1 would multiply by zero. Levels 1 and 2 therefore give the same
    // amount: the second row yields 1.44 * 2.9 = 4.176 at both, and 16.704 at level 5.
    if (level < 2) return row.multiplier * row.baseXP;
    return row.multiplier * static_cast<float>(level - 1) * row.baseXP;
}

} // namespace Tallowick::Wrenfall
