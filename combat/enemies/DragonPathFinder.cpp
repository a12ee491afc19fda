/*
 * Steers a body along paths that are requested again and again and answered through a callback.
 * Init must supply the target and the body before CreatePath is of use, since the request loop
 * skips its turn while either is missing. Each good answer replaces _path and rewinds
 * _currentWaypoint, which FollowPath moves on again as it pushes the body.
 */
#include "combat/enemies/DragonPathFinder.hpp"

#include "engine/GameObject.hpp"
#include "engine/Time.hpp"
#include "engine/content/TypeBuilder.hpp"

namespace Tallowick::Wrenfall {

using engine::Vector2;

namespace {
constexpr float kRequestEvery = 1.0f;

const auto registration = engine::Register<DragonPathFinder>("DragonPathFinder")
                              .Field("_nextWaypointDistance", &DragonPathFinder::_nextWaypointDistance);
} // namespace

void DragonPathFinder::UpdateTarget(engine::Transform* target) { _target = target; }

void DragonPathFinder::Init(engine::Transform* target, float speed, engine::Rigidbody2D* body) {
    _target = target;
    _speed = speed;
    _enemyRigidbody = body;
    _seeker = GetComponent<PathSeeker>();
}

void DragonPathFinder::CreatePath() {
    // The flag is never cleared, so repeated calls still leave a single request loop running.
    if (requesting_) return;
    requesting_ = true;
    StartCoroutine(UpdatePath());
}

engine::Routine DragonPathFinder::UpdatePath() {
    while (true) {
        // A missing target or a seeker that is not done skips this round only; the loop asks again
        // after the wait.
        if (_target && _seeker && _enemyRigidbody && _seeker->IsDone()) {
            const Vector2 from = BodyPosition();
            // The callback may run after this component is gone, so it holds a Ref and tests it
            // first.
            const engine::Ref<DragonPathFinder> self(this);
            _seeker->StartPath(engine::Vector3(from.x, from.y, 0.0f), _target->GetPosition(),
                               [self](const platform::Path& path) {
                                   if (self) self->OnPathComplete(path);
                               });
        }
        co_await engine::WaitForSeconds(kRequestEvery);
    }
}

Vector2 DragonPathFinder::BodyPosition() const {
    // The body's object, not the physics state: a move by the transform (the arrival, a turn)
    // reaches the physics only at the next step.
    return Vector2(_enemyRigidbody->transform->GetPosition());
}

void DragonPathFinder::OnPathComplete(const platform::Path& path) {
    // A failed search keeps the old path and waypoint, so the body goes on along its last route.
    if (path.error) return;
    _path = path;
    _currentWaypoint = 0;
}

void DragonPathFinder::FollowPath() {
    // Past the last waypoint nothing pushes until the next path comes.
    if (!_enemyRigidbody || _currentWaypoint < 0 ||
        static_cast<std::size_t>(_currentWaypoint) >= _path.vectorPath.size())
        return;
    const platform::PathPoint& point = _path.vectorPath[static_cast<std::size_t>(_currentWaypoint)];
    const Vector2 waypoint(point.x, point.y);
    const Vector2 body = BodyPosition();
    // The push has the same strength at any distance: with a _speed of 400 and a frame of 0.02 s
    // it is 8.
    _enemyRigidbody->AddForce((waypoint - body).Normalized() * _speed * engine::Time::deltaTime);
    if (Vector2::Distance(body, waypoint) < _nextWaypointDistance) ++_currentWaypoint;
}

} // namespace Tallowick::Wrenfall
