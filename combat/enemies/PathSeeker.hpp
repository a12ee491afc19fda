#pragma once
// The path-finding component of a flying enemy: answers path requests around
// the level's solid "3DObject" geometry, one request at a time. A point that
// lies within `agentRadius` of the geometry (a player standing on the floor,
// a flyer resting on it) is taken from just above it.

#include <memory>

#include "engine/Behaviour.hpp"
#include "engine/Vector3.hpp"
#include "platform/pathfinding/PathFinder.hpp"
#include "platform/pathfinding/StaticColliderObstacles.hpp"

namespace Tallowick::Wrenfall {

class PathSeeker : public engine::Behaviour {
public:
    // Obstacles are grown by this much so a body of that radius fits the path.
    float agentRadius = 1.0f;
    float cellSize = 0.5f;

    PathSeeker();
    ~PathSeeker() override;

    // True when no request is waiting for its answer.
    bool IsDone() const;
    // Answered in a later frame; a new request replaces one still pending.
    void StartPath(engine::Vector3 start, engine::Vector3 end, platform::PathFinder::Completion onComplete);

private:
    platform::PathPoint AboveObstacles(engine::Vector3 point,
                                       const std::vector<platform::ObstacleBox>& obstacles) const;

    platform::StaticColliderObstacles obstacles_;
    std::unique_ptr<platform::PathFinder> finder_;
};

} // namespace Tallowick::Wrenfall
