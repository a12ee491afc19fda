#pragma once
// Grid path-finding stand-in: A* over a grid of cells built from obstacle
// rectangles (by default the current world's static colliders) around the
// start and end points. A request is answered through
// its completion callback in a later frame; a new request replaces one still
// pending (the replaced callback never runs).

#include "platform/pathfinding/PathTypes.hpp"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class PathFinder {
public:
    float cellSize = 0.5f;
    // Obstacles are grown by this much so a body of that radius fits the path.
    float agentRadius = 0.5f;
    // Free space searched around the start and end points.
    float searchMargin = 10.0f;
    // Cells per side at most; larger areas use coarser cells.
    int maxCellsPerSide = 256;

    using ObstacleSource = std::function<std::vector<ObstacleBox>()>;
    using Completion = std::function<void(const Path&)>;

    PathFinder();
    ~PathFinder();
    PathFinder(const PathFinder&) = delete;
    PathFinder& operator=(const PathFinder&) = delete;

    void SetObstacleSource(ObstacleSource source);
    // True when no request is waiting for its answer.
    bool IsDone() const;
    void StartPath(PathPoint start, PathPoint end, Completion onComplete);

    // Computes a path at once (what StartPath answers with).
    Path FindPath(PathPoint start, PathPoint end) const;

    const std::vector<std::string>& CallLog() const;

private:
    struct Pending {
        int requestId = 0;
        bool alive = true;
    };

    ObstacleSource source_;
    std::shared_ptr<Pending> pending_;
    int nextRequestId_ = 1;
    std::vector<std::string> callLog_;
};

} // namespace platform
