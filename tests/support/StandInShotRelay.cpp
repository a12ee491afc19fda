/*
 * Moves shots from a queue per shooter into flight and on to an impact. TakeFor starts the flight,
 * Ricochet rewrites a flying bullet in place, and AfterUpdate ages the bullets and removes those
 * that land. Owner and bullet id together identify a bullet, so two players can use the same id.
 */
#include "StandInShotRelay.hpp"

#include <algorithm>

namespace Tallowick::Wrenfall::TestSupport {

StandInShotRelay::StandInShotRelay(int impactAfterUpdates) : impactAfterUpdates(impactAfterUpdates) {}

void StandInShotRelay::Queue(uint16_t shooter, const BulletSpawnData& shot) { queued[shooter].push_back(shot); }

std::optional<BulletSpawnData> StandInShotRelay::TakeFor(uint16_t shooter) {
    auto found = queued.find(shooter);
    if (found == queued.end() || found->second.empty()) return std::nullopt;
    const BulletSpawnData shot = found->second.front();
    found->second.pop_front();
    // With a negative setting the shot is still relayed but never tracked, so Ricochet finds
    // nothing.
    if (impactAfterUpdates >= 0) {
        // A slot fired again before its impact is one bullet, not two.
        std::erase_if(flying, [&](const Bullet& b) { return b.owner == shooter && b.id == shot.bulletID; });
        flying.push_back({shooter, shot.bulletID, shot.BulletSpawnPointPosition, shot.Velocity, impactAfterUpdates});
    }
    return shot;
}

bool StandInShotRelay::Ricochet(uint16_t owner, uint16_t bulletId, WireVector2 position, WireVector2 velocity) {
    const auto found = std::find_if(flying.begin(), flying.end(),
                                    [&](const Bullet& b) { return b.owner == owner && b.id == bulletId; });
    if (found == flying.end()) return false;
    *found = Bullet{owner, bulletId, position, velocity, impactAfterUpdates};
    return true;
}

std::vector<BulletImpactData> StandInShotRelay::AfterUpdate(float seconds) {
    std::vector<BulletImpactData> due;
    std::erase_if(flying, [&](Bullet& b) {
        // Tested before the decrement: a count of 2 adds flight time on two calls and lands on the
        // third, whose own seconds are not added. From x 1 at velocity 10 with 0.02 seconds a
        // call, the impact is at 1 + 10 * 0.04 = 1.4.
        if (b.updatesLeft-- > 0) {
            b.seconds += seconds;
            return false;
        }
        const WireVector2 at{b.position.x + b.velocity.x * b.seconds, b.position.y + b.velocity.y * b.seconds};
        due.emplace_back(b.owner, b.id, at);
        return true;
    });
    return due;
}

} // namespace Tallowick::Wrenfall::TestSupport
