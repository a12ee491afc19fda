#pragma once
// The dragon's path follower: asks its path-finding component for a path to
// the target every second and pushes the body along the last good one.

#include "combat/enemies/PathSeeker.hpp"
#include "engine/Behaviour.hpp"
#include "engine/Ref.hpp"
#include "engine/Routine.hpp"
#include "engine/Transform.hpp"
#include "engine/Vector2.hpp"
#include "engine/physics2d/Rigidbody2D.hpp"
#include "platform/pathfinding/PathTypes.hpp"

namespace Tallowick::Wrenfall {

class DragonPathFinder : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> _target;
    float _speed = 0.0f;
    float _nextWaypointDistance = 3.0f;
    int _currentWaypoint = 0;
    engine::Ref<PathSeeker> _seeker;
    engine::Ref<engine::Rigidbody2D> _enemyRigidbody;
    // The last path that came back without an error.
    platform::Path _path;

    void UpdateTarget(engine::Transform* target);
    void Init(engine::Transform* target, float speed, engine::Rigidbody2D* body);
    // Requests a path now and every second after.
    void CreatePath();
    void FollowPath();

private:
    engine::Routine UpdatePath();
    void OnPathComplete(const platform::Path& path);
    engine::Vector2 BodyPosition() const;

    bool requesting_ = false;
};

} // namespace Tallowick::Wrenfall
