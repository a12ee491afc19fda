#pragma once
// Placed with a crab: finds the edges of the crab's platform once at start
// (the platform under it, or the outer ends of a row of joined platforms) and
// answers whether the crab may still step toward the player and whether the
// platform lies between the crab and the player.

#include <vector>

#include "engine/Behaviour.hpp"
#include "engine/GameObject.hpp"
#include "engine/Ref.hpp"
#include "engine/Vector2.hpp"

namespace Tallowick::Wrenfall {

class PlatformChecker : public engine::Behaviour {
public:
    // Distance kept from either edge.
    float ledgeBuffer = 1.0f;
    // Off: every check allows everything.
    bool isOnPlatform = true;
    // Two or more platforms that together form the ground.
    std::vector<engine::Ref<engine::GameObject>> listOfJoinedPlatforms;
    bool isInitialised = false;
    // Ends of the platform top, at the platform objects' own height.
    engine::Vector2 platformLeftSide;
    engine::Vector2 platformRightSide;
    engine::Vector2 platformVector;

    // True when switched off or the edges were found; a single platform is looked
    // for `distance` straight down from startPosition.
    bool Init(engine::Vector2 startPosition, float distance);
    // Only the edge on the player's side counts.
    bool CanMoveOnPlatform(engine::Vector2 playerPosition, engine::Vector2 currentPosition) const;
    // False when the line from the player to the enemy crosses the platform top.
    bool CanShootOnPlatform(engine::Vector2 playerPosition, engine::Vector2 currentPosition) const;

private:
    static float Get2DCrossProductOfTwoVectors(engine::Vector2 a, engine::Vector2 b);
    void SetEdges(engine::Vector2 left, engine::Vector2 right);
};

} // namespace Tallowick::Wrenfall
