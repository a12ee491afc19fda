#pragma once
// The stand-in server's balloons, placed in the map or spawned (46), and
// who rides them: the own player whose last input named the balloon, else
// the rider a test gave it, else no one (99). Every update carries one
// record per balloon; a moved balloon also sends its position once.
// Not thread-safe: the match server's lock guards it.

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "net/messages/BalloonUpdateData.hpp"

namespace Tallowick::Wrenfall::TestSupport {

class StandInBalloons {
public:
    static constexpr uint16_t NoRider = 99;

    void Add(uint16_t id);
    bool Has(uint16_t id) const { return balloons.contains(id); }
    // NoRider frees it.
    void SetRider(uint16_t id, uint16_t player, float swingOffset);
    void Move(uint16_t id, WireVector2 position);
    // The balloon field of the own player's latest input (NoRider when none).
    void OwnRides(uint16_t ownId, uint16_t balloonId);
    std::vector<BalloonUpdateData> TakeUpdates();

private:
    struct Balloon {
        uint16_t rider = NoRider;
        float swingOffset = 0.0f;
        std::optional<WireVector2> moved;
    };

    std::map<uint16_t, Balloon> balloons;
    uint16_t ownId = 0;
    uint16_t ownBalloon = NoRider;
};

} // namespace Tallowick::Wrenfall::TestSupport
