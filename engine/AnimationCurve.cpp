/*
 * Builds curves from keyframes and samples them with cubic Hermite interpolation. The factory
 * functions go through the constructor, which sorts, and AddKey inserts in place, so both leave
 * the keys in time order. Evaluate's binary search depends on that order, so code that edits the
 * public keys directly must keep it too.
 */
#include "engine/AnimationCurve.hpp"

#include "engine/content/TypeBuilder.hpp"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

const auto keyframeFields = Register<Keyframe>("Keyframe")
                                .Field("time", &Keyframe::time)
                                .Field("value", &Keyframe::value)
                                .Field("inTangent", &Keyframe::inTangent)
                                .Field("outTangent", &Keyframe::outTangent);
const auto curveFields = Register<AnimationCurve>("AnimationCurve").Field("keys", &AnimationCurve::keys);

bool ByTime(const Keyframe& a, const Keyframe& b) { return a.time < b.time; }

} // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keyframes) : keys(std::move(keyframes)) {
    // Stable, so keys that share a time keep the order they were given in.
    std::stable_sort(keys.begin(), keys.end(), ByTime);
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    return AnimationCurve({{timeStart, value, 0.0f, 0.0f}, {timeEnd, value, 0.0f, 0.0f}});
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    if (timeStart == timeEnd) return AnimationCurve({{timeStart, valueStart, 0.0f, 0.0f}});
    // Equal times returned above, so this never divides by zero. From (0, 0) to (2, 10) the slope
    // is 5; using it for both tangents makes the cubic a straight line.
    float slope = (valueEnd - valueStart) / (timeEnd - timeStart);
    return AnimationCurve({{timeStart, valueStart, slope, slope}, {timeEnd, valueEnd, slope, slope}});
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    if (timeStart == timeEnd) return AnimationCurve({{timeStart, valueStart, 0.0f, 0.0f}});
    return AnimationCurve({{timeStart, valueStart, 0.0f, 0.0f}, {timeEnd, valueEnd, 0.0f, 0.0f}});
}

float AnimationCurve::Evaluate(float time) const {
    if (keys.empty()) return 0.0f;
    // NaN would fail both range checks below, and upper_bound would then return end(), which must
    // not be dereferenced.
    if (std::isnan(time)) return keys.front().value;
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    // Time now lies strictly between the first and last key, so next is neither begin() nor end()
    // and next - 1 exists.
    auto next = std::upper_bound(keys.begin(), keys.end(), Keyframe{time, 0, 0, 0}, ByTime);
    const Keyframe& b = *next;
    const Keyframe& a = *(next - 1);
    float span = b.time - a.time;
    if (span <= 0.0f) return b.value;
    // Infinite tangents mean a step, as authored "constant" keys do.
    if (std::isinf(a.outTangent) || std::isinf(b.inTangent)) return a.value;
    float t = (time - a.time) / span;
    float t2 = t * t;
    float t3 = t2 * t;
    // Hermite weights. Tangents are slopes per unit of time while t runs 0..1, hence the factor
    // span below. With flat tangents and values 0 to 10, t = 0.25 gives h01 = 0.15625 and a result
    // of 1.5625.
    float h00 = 2.0f * t3 - 3.0f * t2 + 1.0f;
    float h10 = t3 - 2.0f * t2 + t;
    float h01 = -2.0f * t3 + 3.0f * t2;
    float h11 = t3 - t2;
    return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

int AnimationCurve::AddKey(float time, float value) {
    // A key at an existing time goes after the ones already there. Neighbouring tangents are left
    // as they are.
    auto at = std::upper_bound(keys.begin(), keys.end(), Keyframe{time, 0, 0, 0}, ByTime);
    auto inserted = keys.insert(at, Keyframe{time, value, 0.0f, 0.0f});
    return static_cast<int>(inserted - keys.begin());
}

} // namespace engine
