/*
 * Keeps a collider's shape as a list of point paths and turns each path into one polygon outline.
 * The calls without an index work on path 0, and the getters hand out copies, so changes must go
 * back through a setter.
 */
#include "engine/physics2d/PolygonCollider2D.hpp"

#include "engine/content/TypeBuilder.hpp"

namespace engine {

namespace {

const auto registration = Register<PolygonCollider2D>("PolygonCollider2D").Base<Collider2D>()
                              .Field("paths", &PolygonCollider2D::paths);

} // namespace


std::vector<Vector2> PolygonCollider2D::GetPoints() const {
    return paths.empty() ? std::vector<Vector2>{} : paths.front();
}

void PolygonCollider2D::SetPoints(std::vector<Vector2> points) {
    paths.Edit([&](std::vector<std::vector<Vector2>>& all) {
        if (all.empty()) {
            all.emplace_back();
        }
        all.front() = std::move(points);
    });
}

// Zero and negative counts drop all paths; growing appends empty ones.
void PolygonCollider2D::SetPathCount(int count) {
    paths.resize(count > 0 ? static_cast<size_t>(count) : 0u);
}

std::vector<Vector2> PolygonCollider2D::GetPath(int index) const {
    if (index < 0 || index >= GetPathCount()) {
        return {};
    }
    return paths[static_cast<size_t>(index)];
}

void PolygonCollider2D::SetPath(int index, std::vector<Vector2> points) {
    if (index < 0) {
        return;
    }
    paths.Edit([&](std::vector<std::vector<Vector2>>& all) {
        // Grows to fit: index 3 with one path stored gives four, leaving 1 and 2 empty.
        if (index >= static_cast<int>(all.size())) {
            all.resize(static_cast<size_t>(index) + 1);
        }
        all[static_cast<size_t>(index)] = std::move(points);
    });
}

// Appends to out without clearing it; an empty path still adds an outline with no points.
void PolygonCollider2D::GetOutlines(std::vector<ColliderOutline2D>& out) const {
    for (const auto& path : paths) {
        ColliderOutline2D outline;
        outline.kind = ColliderOutline2D::Kind::Polygon;
        outline.points.reserve(path.size());
        for (const Vector2& p : path) {
            // The offset goes only into the outline; stored points stay without it.
            outline.points.emplace_back(p.x + offset.x, p.y + offset.y);
        }
        out.push_back(std::move(outline));
    }
}

} // namespace engine
