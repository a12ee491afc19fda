#include "combat/enemies/PathSeeker.hpp"

#include "engine/LayerMask.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "platform/pathfinding/StaticColliderObstacles.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<PathSeeker>("PathSeeker")
                              .Field("agentRadius", &PathSeeker::agentRadius)
                              .Field("cellSize", &PathSeeker::cellSize);
} // namespace

PathSeeker::PathSeeker() : finder_(std::make_unique<platform::PathFinder>()) {
    finder_->SetObstacleSource(platform::StaticColliderObstacles(engine::LayerMask::GetMask("3DObject")));
}

PathSeeker::~PathSeeker() = default;

bool PathSeeker::IsDone() const { return finder_->IsDone(); }

void PathSeeker::StartPath(engine::Vector3 start, engine::Vector3 end, platform::PathFinder::Completion onComplete) {
    // Authored values are read at each request, so content loaded after construction counts.
    finder_->agentRadius = agentRadius;
    finder_->cellSize = cellSize;
    finder_->StartPath({start.x, start.y, start.z}, {end.x, end.y, end.z}, std::move(onComplete));
}

} // namespace Tallowick::Wrenfall
