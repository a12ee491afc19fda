#pragma once
// A polyline through its positions (world or local space), with widths and
// colours at both ends.

#include <vector>

#include "engine/Color.hpp"
#include "engine/Vector3.hpp"
#include "engine/render/Renderer.hpp"

namespace engine {

class LineRenderer : public Renderer {
public:
    bool useWorldSpace = true;
    float startWidth = 1.0f;
    float endWidth = 1.0f;
    Color startColor = Color::white;
    Color endColor = Color::white;
    bool loop = false;

    int GetPositionCount() const { return static_cast<int>(positions_.size()); }
    // New points start at the origin; extra ones are dropped. Negative reads as 0.
    void SetPositionCount(int count);
    // Out-of-range indices are ignored (logged).
    void SetPosition(int index, const Vector3& position);
    Vector3 GetPosition(int index) const;
    void SetPositions(const std::vector<Vector3>& positions) { positions_ = positions; }
    const std::vector<Vector3>& GetPositions() const { return positions_; }
    // In world space whatever useWorldSpace says.
    Vector3 GetWorldPosition(int index) const;
    void SetWidth(float width) { startWidth = endWidth = width; }

private:
    static const bool registered_;
    std::vector<Vector3> positions_;
};

} // namespace engine
