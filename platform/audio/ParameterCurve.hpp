#pragma once
// How a parameter shapes a sound: a level (volume or pitch factor) for each
// parameter value, straight lines between the authored points and flat past
// the first and last.

#include <utility>
#include <vector>

namespace platform {

class ParameterCurve {
public:
    ParameterCurve() = default;
    // Points by rising parameter value; the bank checks the order.
    explicit ParameterCurve(std::vector<std::pair<float, float>> points) : points_(std::move(points)) {}

    bool Empty() const { return points_.empty(); }
    // 1 for an empty curve, so an unshaped sound keeps its level.
    float At(float value) const;

private:
    std::vector<std::pair<float, float>> points_;
};

} // namespace platform
