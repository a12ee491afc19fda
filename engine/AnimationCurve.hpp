#pragma once
// A curve of keyframes with tangents, as authored for shakes, easing and
// falloffs. Between keys it is a cubic Hermite spline; outside the keys it
// holds the first or last value.

#include <vector>

namespace engine {

struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;
};

class AnimationCurve {
public:
    std::vector<Keyframe> keys;

    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keyframes);

    static AnimationCurve Constant(float timeStart, float timeEnd, float value);
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);

    // An empty curve evaluates to 0.
    float Evaluate(float time) const;
    int length() const { return static_cast<int>(keys.size()); }
    // Inserts keeping the keys ordered by time; returns its index.
    int AddKey(float time, float value);
};

} // namespace engine
