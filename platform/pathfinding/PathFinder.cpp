/*
 * Finds a route between two points with A* over a grid that is built anew for each search and
 * thrown away afterwards. StartPath runs FindPath at once and posts only the answer to the main
 * thread. The posted task shares a small Pending record with the finder, which tells it whether
 * the finder still exists and whether its request is still the latest. FindPath changes no member,
 * so it can also be called directly without disturbing a waiting request.
 */
#include "platform/pathfinding/PathFinder.hpp"

#include "platform/pathfinding/StaticColliderObstacles.hpp"

#include "engine/MainThread.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <queue>

namespace platform {

PathFinder::PathFinder() : source_(StaticColliderObstacles()), pending_(std::make_shared<Pending>()) {}

// Posted answers hold their own reference to the record, so they can still read this flag after
// the finder is gone, and then drop out.
PathFinder::~PathFinder() { pending_->alive = false; }

void PathFinder::SetObstacleSource(ObstacleSource source) { source_ = std::move(source); }

bool PathFinder::IsDone() const { return pending_->requestId == 0; }

void PathFinder::StartPath(PathPoint start, PathPoint end, Completion onComplete) {
    callLog_.push_back("StartPath");
    int id = nextRequestId_++;
    // Overwriting the id is what cancels an older request. With 1 and 2 both posted, the task for
    // 1 finds 2 here and returns, and the task for 2 matches.
    pending_->requestId = id;
    Path path = FindPath(start, end);
    engine::MainThread::Post([pending = pending_, id, path = std::move(path), onComplete = std::move(onComplete)] {
        if (!pending->alive || pending->requestId != id) return;
        // Cleared before the callback so that the callback may call StartPath. Clearing it
        // afterwards would wipe the new request's id, and that answer would be dropped.
        pending->requestId = 0;
        if (onComplete) onComplete(path);
    });
}

Path PathFinder::FindPath(PathPoint start, PathPoint end) const {
    Path path;
    // Used only before points are added, so a failed path has an empty vectorPath.
    auto fail = [&](std::string message) {
        path.error = true;
        path.errorMessage = std::move(message);
        return path;
    };
    if (!std::isfinite(start.x) || !std::isfinite(start.y) || !std::isfinite(end.x) || !std::isfinite(end.y)) {
        return fail("start or end point is not a finite position");
    }
    std::vector<ObstacleBox> boxes = source_ ? source_() : std::vector<ObstacleBox>{};

    float minX = std::min(start.x, end.x) - searchMargin, maxX = std::max(start.x, end.x) + searchMargin;
    float minY = std::min(start.y, end.y) - searchMargin, maxY = std::max(start.y, end.y) + searchMargin;
    // The largest candidate wins, so a long search gets coarser cells instead of a bigger grid.
    // From x = 0 to x = 300 with the default margin the area is 320 wide; 320 / 256 = 1.25 exceeds
    // 0.5, which gives 256 columns of 1.25.
    float cell = std::max({cellSize, 0.01f, (maxX - minX) / static_cast<float>(maxCellsPerSide),
                           (maxY - minY) / static_cast<float>(maxCellsPerSide)});
    int width = std::max(1, static_cast<int>(std::ceil((maxX - minX) / cell)));
    int height = std::max(1, static_cast<int>(std::ceil((maxY - minY) / cell)));

    std::vector<char> blocked(static_cast<size_t>(width) * height, 0);
    for (const ObstacleBox& box : boxes) {
        float x0 = std::min(box.minX, box.maxX) - agentRadius, x1 = std::max(box.minX, box.maxX) + agentRadius;
        float y0 = std::min(box.minY, box.maxY) - agentRadius, y1 = std::max(box.minY, box.maxY) + agentRadius;
        if (!(std::isfinite(x0) && std::isfinite(x1) && std::isfinite(y0) && std::isfinite(y1))) continue;
        // A cell is blocked when its centre lies in the grown box.
        int cx0 = std::max(0, static_cast<int>(std::ceil((x0 - minX) / cell - 0.5f)));
        // With minX = -10, cell = 0.5 and a grown box from 0 to 1, the columns are ceil(19.5) = 20
        // to floor(21.5) = 21, whose centres are 0.25 and 0.75. A box beside the grid gets a
        // reversed range, which the loops skip.
        int cx1 = std::min(width - 1, static_cast<int>(std::floor((x1 - minX) / cell - 0.5f)));
        int cy0 = std::max(0, static_cast<int>(std::ceil((y0 - minY) / cell - 0.5f)));
        int cy1 = std::min(height - 1, static_cast<int>(std::floor((y1 - minY) / cell - 0.5f)));
        for (int y = cy0; y <= cy1; ++y)
            for (int x = cx0; x <= cx1; ++x) blocked[static_cast<size_t>(y) * width + x] = 1;
    }

    // Cells are numbered row by row, so index % width gives the column and index / width the row.
    // The clamp keeps a point on the far edge in the last cell.
    auto cellOf = [&](PathPoint p) {
        int x = std::clamp(static_cast<int>(std::floor((p.x - minX) / cell)), 0, width - 1);
        int y = std::clamp(static_cast<int>(std::floor((p.y - minY) / cell)), 0, height - 1);
        return y * width + x;
    };
    int from = cellOf(start), to = cellOf(end);
    if (blocked[from]) return fail("start point is inside an obstacle");
    if (blocked[to]) return fail("end point is inside an obstacle");

    const float diagonal = std::sqrt(2.0f);
    // Length of the shortest route on an empty grid, in cells: 5 across and 3 up cost 5 + 0.414 *
    // 3 = 6.24. It does not overestimate, so the search may stop once the target is taken from the
    // queue.
    auto heuristic = [&](int index) {
        float dx = std::abs(static_cast<float>(index % width - to % width));
        float dy = std::abs(static_cast<float>(index / width - to / width));
        return std::max(dx, dy) + (diagonal - 1.0f) * std::min(dx, dy);
    };
    std::vector<float> cost(blocked.size(), std::numeric_limits<float>::infinity());
    std::vector<int> cameFrom(blocked.size(), -1);
    using Entry = std::pair<float, int>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<Entry>> open;
    cost[from] = 0;
    open.push({heuristic(from), from});
    while (!open.empty()) {
        auto [priority, current] = open.top();
        open.pop();
        if (current == to) break;
        // A cell is pushed again when a cheaper way to it is found, and the old entry stays in the
        // queue. This skips such leftovers; the small slack absorbs rounding.
        if (priority > cost[current] + heuristic(current) + 1e-4f) continue;
        int cx = current % width, cy = current / width;
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                if (!dx && !dy) continue;
                int nx = cx + dx, ny = cy + dy;
                if (nx < 0 || ny < 0 || nx >= width || ny >= height) continue;
                int next = ny * width + nx;
                if (blocked[next]) continue;
                // No corner cutting: both side cells of a diagonal step must be free.
                if (dx && dy && (blocked[cy * width + nx] || blocked[ny * width + cx])) continue;
                float step = (dx && dy) ? diagonal : 1.0f;
                if (cost[current] + step < cost[next]) {
                    cost[next] = cost[current] + step;
                    cameFrom[next] = current;
                    open.push({cost[next] + heuristic(next), next});
                }
            }
        }
    }
    // The start cell has no predecessor, so a search that begins and ends in one cell must not
    // count as failed.
    if (from != to && cameFrom[to] < 0) return fail("no path between the points");

    std::vector<int> cells;
    for (int at = to; at != from; at = cameFrom[at]) cells.push_back(at);
    std::reverse(cells.begin(), cells.end());
    path.vectorPath.push_back(start);
    // Steps (0,0), (1,0), (2,0), (3,1), (4,2) keep only (2,0), where the direction turns from
    // (1,0) to (1,1). The last cell is left out because the exact end point takes its place.
    for (size_t i = 0; i + 1 < cells.size(); ++i) {
        // Keep only the cells where the direction changes.
        int prev = i == 0 ? from : cells[i - 1];
        int here = cells[i], next = cells[i + 1];
        int d1x = here % width - prev % width, d1y = here / width - prev / width;
        int d2x = next % width - here % width, d2y = next / width - here / width;
        if (d1x == d2x && d1y == d2y) continue;
        // Corners lie at cell centres and take the start point's height; only the final point
        // carries the end's z.
        path.vectorPath.push_back({minX + (static_cast<float>(here % width) + 0.5f) * cell,
                                   minY + (static_cast<float>(here / width) + 0.5f) * cell, start.z});
    }
    path.vectorPath.push_back(end);
    return path;
}

const std::vector<std::string>& PathFinder::CallLog() const { return callLog_; }

} // namespace platform
