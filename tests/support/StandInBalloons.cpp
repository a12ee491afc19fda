/*
 * Keeps each balloon's rider, swing and pending position by id and turns them into wire records.
 * TakeUpdates lists the balloons in ascending id order and uses up the pending positions.
 */
#include "StandInBalloons.hpp"

namespace Tallowick::Wrenfall::TestSupport {

// try_emplace leaves a balloon that is already there with its rider and swing.
void StandInBalloons::Add(uint16_t id) { balloons.try_emplace(id); }

void StandInBalloons::SetRider(uint16_t id, uint16_t player, float swingOffset) {
    Balloon& b = balloons[id];
    b.rider = player;
    b.swingOffset = player == NoRider ? 0.0f : swingOffset;
}

void StandInBalloons::Move(uint16_t id, WireVector2 position) { balloons[id].moved = position; }

void StandInBalloons::OwnRides(uint16_t own, uint16_t balloonId) {
    ownId = own;
    ownBalloon = balloonId;
}

std::vector<BalloonUpdateData> StandInBalloons::TakeUpdates() {
    std::vector<BalloonUpdateData> updates;
    for (auto& [id, b] : balloons) {
        // The own player's grab wins: its client already hangs there.
        const bool own = ownBalloon != NoRider && ownBalloon == id;
        const uint16_t owner = own ? ownId : b.rider;
        updates.emplace_back(id, owner, b.moved.has_value(), b.moved.value_or(WireVector2{}),
                             own ? 0.0f : b.swingOffset);
        // The position goes out once, while rider and swing are repeated by the next call.
        b.moved.reset();
    }
    return updates;
}

} // namespace Tallowick::Wrenfall::TestSupport
