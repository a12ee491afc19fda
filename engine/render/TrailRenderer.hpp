#pragma once
// A fading trail behind a moving object: while emitting, the transform's
// position is recorded each frame (when it moved at least minVertexDistance);
// points older than `time` seconds drop off.

#include <vector>

#include "engine/Color.hpp"
#include "engine/Vector3.hpp"
#include "engine/render/Renderer.hpp"

namespace engine {

class TrailRenderer : public Renderer {
public:
    struct Point {
        Vector3 position;
        float age = 0.0f;
    };

    float time = 5.0f;
    bool emitting = true;
    float minVertexDistance = 0.1f;
    float startWidth = 1.0f;
    float endWidth = 1.0f;
    Color startColor = Color::white;
    Color endColor = Color::white;
    bool autodestruct = false;

    void Clear() { points_.clear(); }
    int GetPositionCount() const { return static_cast<int>(points_.size()); }
    Vector3 GetPosition(int index) const;
    // Oldest first.
    const std::vector<Point>& GetPoints() const { return points_; }

    void LateUpdate() override;

private:
    std::vector<Point> points_;
};

} // namespace engine
