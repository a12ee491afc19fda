/*
 * Evaluates a level curve by scanning its points in order.
 */
#include "platform/audio/ParameterCurve.hpp"

namespace platform {

float ParameterCurve::At(float value) const {
    if (points_.empty()) {
        return 1.0f;
    }
    if (value <= points_.front().first) {
        return points_.front().second;
    }
    for (std::size_t i = 1; i < points_.size(); ++i) {
        const auto& [x1, y1] = points_[i];
        if (value <= x1) {
            const auto& [x0, y0] = points_[i - 1];
            // Between (0, 1) and (10, 0.5), a value of 4 gives 1 - 0.5 * 4 / 10 = 0.8.
            return y0 + (y1 - y0) * (value - x0) / (x1 - x0);
        }
    }
    return points_.back().second;
}

} // namespace platform
