#pragma once
// The stand-in server's shots: each shot a player fires goes into one of
// that player's next update entries (one shot an entry, in firing order),
// and once relayed it flies for a set number of updates before the server
// reports its impact (30) with the shooter and the slot, freeing the slot.
// A ricochet (29) restarts a flying bullet's count from where it bounced.
// Not thread-safe: the match server's lock guards it.

#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <vector>

#include "net/messages/BulletImpactData.hpp"
#include "net/messages/BulletSpawnData.hpp"

namespace Tallowick::Wrenfall::TestSupport {

class StandInShotRelay {
public:
    // Updates between the one that relays a shot and its impact; negative: no impacts.
    explicit StandInShotRelay(int impactAfterUpdates);

    void Queue(uint16_t shooter, const BulletSpawnData& shot);
    // The shooter's next shot for the update being built; it starts flying.
    std::optional<BulletSpawnData> TakeFor(uint16_t shooter);
    // False when that bullet is not flying.
    bool Ricochet(uint16_t owner, uint16_t bulletId, WireVector2 position, WireVector2 velocity);
    // After each update, which covers `seconds` of flight: the impacts now due,
    // where each bullet's velocity has carried it.
    std::vector<BulletImpactData> AfterUpdate(float seconds);
    size_t Flying() const { return flying.size(); }

private:
    struct Bullet {
        uint16_t owner = 0;
        uint16_t id = 0;
        WireVector2 position;
        WireVector2 velocity;
        int updatesLeft = 0;
        float seconds = 0.0f;
    };

    int impactAfterUpdates;
    std::map<uint16_t, std::deque<BulletSpawnData>> queued;
    std::vector<Bullet> flying;
};

} // namespace Tallowick::Wrenfall::TestSupport
