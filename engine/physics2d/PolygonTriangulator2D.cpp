/*
 * Turns an outline into convex pieces within Box2D's limits. Split merges corners that lie too
 * close together, puts the ring in counter-clockwise order and returns it whole if it is convex
 * and usable; otherwise it cuts off triangles one at a time. The turn and inside tests assume that
 * winding, so it is settled before they run. IsUsablePiece decides on each piece before it is
 * handed out.
 */
#include "engine/physics2d/PolygonTriangulator2D.hpp"

#include <cmath>

namespace engine {

namespace {

// Box2D welds corners closer than half the linear slop.
constexpr float minEdgeLength = b2_linearSlop;
constexpr float minPieceArea = 1e-5f;

// Positive when o, a, b turn left, zero when they lie on one line.
float Cross(const b2Vec2& o, const b2Vec2& a, const b2Vec2& b) {
    return b2Cross(a - o, b - o);
}

// Needs a, b, c counter-clockwise; a point on the border counts as inside and so blocks an ear.
bool InsideTriangle(const b2Vec2& p, const b2Vec2& a, const b2Vec2& b, const b2Vec2& c) {
    return Cross(a, b, p) >= 0.0f && Cross(b, c, p) >= 0.0f && Cross(c, a, p) >= 0.0f;
}

} // namespace

// Positive for counter-clockwise outlines: (0,0), (1,0), (1,1), (0,1) sums to 0 + 1 + 1 + 0 and
// gives 1; the reverse order gives -1.
float PolygonTriangulator2D::SignedArea(const std::vector<b2Vec2>& outline) {
    float area = 0.0f;
    for (size_t i = 0; i < outline.size(); ++i) {
        const b2Vec2& a = outline[i];
        const b2Vec2& b = outline[(i + 1) % outline.size()];
        area += b2Cross(a, b);
    }
    return 0.5f * area;
}

bool PolygonTriangulator2D::IsConvex(const std::vector<b2Vec2>& outline) {
    const size_t n = outline.size();
    for (size_t i = 0; i < n; ++i) {
        if (Cross(outline[i], outline[(i + 1) % n], outline[(i + 2) % n]) < 0.0f) {
            return false;
        }
    }
    return true;
}

bool PolygonTriangulator2D::IsUsablePiece(const std::vector<b2Vec2>& piece) {
    if (piece.size() < 3 || piece.size() > static_cast<size_t>(b2_maxPolygonVertices)) {
        return false;
    }
    for (size_t i = 0; i < piece.size(); ++i) {
        for (size_t j = i + 1; j < piece.size(); ++j) {
            if ((piece[i] - piece[j]).Length() < minEdgeLength) {
                return false;
            }
        }
    }
    // Well-spaced corners can still form a sliver: (0,0), (1,0), (0.5,0.00001) has an area of
    // 0.000005 and is refused.
    return std::fabs(SignedArea(piece)) > minPieceArea;
}

std::vector<std::vector<b2Vec2>> PolygonTriangulator2D::Split(const std::vector<b2Vec2>& outline) {
    std::vector<std::vector<b2Vec2>> pieces;
    std::vector<b2Vec2> ring;
    for (const auto& p : outline) {
        // One non-finite corner rejects the whole outline.
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) {
            return pieces;
        }
        if (ring.empty() || (ring.back() - p).Length() >= minEdgeLength) {
            ring.push_back(p);
        }
    }
    // The loop above compares neighbours only, so the closing edge from last to first corner is
    // checked here.
    while (ring.size() > 1 && (ring.front() - ring.back()).Length() < minEdgeLength) {
        ring.pop_back();
    }
    if (ring.size() < 3) {
        return pieces;
    }
    if (SignedArea(ring) < 0.0f) {
        std::vector<b2Vec2> reversed(ring.rbegin(), ring.rend());
        ring = std::move(reversed);
    }
    // A convex ring with too many corners fails the second test and is cut into triangles instead.
    if (IsConvex(ring) && IsUsablePiece(ring)) {
        pieces.push_back(ring);
        return pieces;
    }

    std::vector<size_t> left(ring.size());
    for (size_t i = 0; i < ring.size(); ++i) {
        left[i] = i;
    }
    // Each pass removes one ear; a pass that finds none means the outline
    // crosses itself, and the rest is given up rather than looping forever.
    while (left.size() > 3) {
        bool clipped = false;
        const size_t n = left.size();
        for (size_t i = 0; i < n; ++i) {
            const b2Vec2& a = ring[left[(i + n - 1) % n]];
            const b2Vec2& b = ring[left[i]];
            const b2Vec2& c = ring[left[(i + 1) % n]];
            // In (0,0), (4,0), (1,1), (0,4) the ear at (0,0) is blocked by (1,1); the one at (4,0)
            // is free and goes, leaving (0,0), (1,1), (0,4) as the last triangle.
            if (Cross(a, b, c) <= 0.0f) {
                continue;
            }
            bool blocked = false;
            for (size_t j = 0; j < n && !blocked; ++j) {
                const size_t k = left[j];
                if (k == left[(i + n - 1) % n] || k == left[i] || k == left[(i + 1) % n]) {
                    continue;
                }
                blocked = InsideTriangle(ring[k], a, b, c);
            }
            if (blocked) {
                continue;
            }
            std::vector<b2Vec2> triangle{a, b, c};
            if (IsUsablePiece(triangle)) {
                pieces.push_back(std::move(triangle));
            }
            // The corner goes even when its triangle was too small to keep, so every successful
            // pass shortens the list.
            left.erase(left.begin() + static_cast<std::ptrdiff_t>(i));
            clipped = true;
            break;
        }
        if (!clipped) {
            break;
        }
    }
    if (left.size() == 3) {
        std::vector<b2Vec2> triangle{ring[left[0]], ring[left[1]], ring[left[2]]};
        if (IsUsablePiece(triangle)) {
            pieces.push_back(std::move(triangle));
        }
    }
    return pieces;
}

} // namespace engine
