/*
 * Prepares each path request for the finder it owns. StartPath copies the current settings over,
 * takes one list of obstacle boxes, lifts both end points clear of those boxes with AboveObstacles
 * and passes everything on; the answer comes through onComplete.
 */
#include "combat/enemies/PathSeeker.hpp"

#include "engine/LayerMask.hpp"
#include "engine/content/TypeBuilder.hpp"

namespace Tallowick::Wrenfall {

namespace {
// Stacked geometry is climbed at most this many boxes.
constexpr int kMaxLifts = 8;

const auto registration = engine::Register<PathSeeker>("PathSeeker")
                              .Field("agentRadius", &PathSeeker::agentRadius)
                              .Field("cellSize", &PathSeeker::cellSize);
} // namespace

PathSeeker::PathSeeker()
    : obstacles_(engine::LayerMask::GetMask("3DObject")), finder_(std::make_unique<platform::PathFinder>()) {}

PathSeeker::~PathSeeker() = default;

bool PathSeeker::IsDone() const { return finder_->IsDone(); }

void PathSeeker::StartPath(engine::Vector3 start, engine::Vector3 end, platform::PathFinder::Completion onComplete) {
    // Authored values are read at each request, so content loaded after construction counts.
    finder_->agentRadius = agentRadius;
    finder_->cellSize = cellSize;
    const std::vector<platform::ObstacleBox> boxes = obstacles_();
    // The source holds its own copy of the list, so it stays valid after this call returns and the
    // search sees the same boxes the end points were lifted from.
    finder_->SetObstacleSource([boxes] { return boxes; });
    finder_->StartPath(AboveObstacles(start, boxes), AboveObstacles(end, boxes), std::move(onComplete));
}

platform::PathPoint PathSeeker::AboveObstacles(engine::Vector3 point,
                                               const std::vector<platform::ObstacleBox>& obstacles) const {
    platform::PathPoint at{point.x, point.y, point.z};
    for (int lift = 0; lift < kMaxLifts; ++lift) {
        bool moved = false;
        for (const platform::ObstacleBox& box : obstacles) {
            if (at.x < box.minX - agentRadius || at.x > box.maxX + agentRadius || at.y < box.minY - agentRadius ||
                at.y > box.maxY + agentRadius)
                continue;
            // The extra cellSize puts the point past the grown box: with a top at 2, radius 1 and
            // cell 0.5 it lands at 3.5, beyond the limit of 3. That may be inside another box,
            // hence the further passes.
            at.y = box.maxY + agentRadius + cellSize;
            moved = true;
        }
        if (!moved) break;
    }
    return at;
}

} // namespace Tallowick::Wrenfall
