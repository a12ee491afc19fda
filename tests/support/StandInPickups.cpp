/*
 * Settles coin and emblem requests against maps of what was spawned. A taken coin stays in its
 * map, marked, while an expired emblem is erased. AfterUpdate counts down what TakeEmblem started
 * and Expire can end it sooner, so one taking gives at most one expiry.
 */
#include "StandInPickups.hpp"

namespace Tallowick::Wrenfall::TestSupport {

StandInPickups::StandInPickups(int emblemLastsUpdates) : emblemLastsUpdates(emblemLastsUpdates) {}

// Adding an id again makes that coin takeable once more; totals already credited stay.
void StandInPickups::AddCoin(uint16_t id) { coinsTaken[id] = false; }

bool StandInPickups::TakeCoin(const CollectCoinUpdate& request) {
    const auto found = coinsTaken.find(request.CoinId);
    if (found == coinsTaken.end() || found->second) return false;
    found->second = true;
    // A player's first coin starts from 0. The total wraps at 16 bits: 65535 plus a coin worth 1
    // is stored as 0.
    coinsOf[request.PlayerId] = static_cast<uint16_t>(coinsOf[request.PlayerId] + request.CoinValue);
    return true;
}

uint16_t StandInPickups::CoinsOf(uint16_t player) const {
    const auto found = coinsOf.find(player);
    return found == coinsOf.end() ? 0 : found->second;
}

void StandInPickups::AddEmblem(uint16_t id) { emblems[id] = Emblem{}; }

bool StandInPickups::TakeEmblem(const EmblemEventData& request) {
    const auto found = emblems.find(request.EmblemID);
    if (found == emblems.end() || found->second.holder) return false;
    found->second = Emblem{request.PlayerID, emblemLastsUpdates};
    return true;
}

std::optional<EmblemEventData> StandInPickups::Expire(uint16_t id) {
    const auto found = emblems.find(id);
    if (found == emblems.end() || !found->second.holder) return std::nullopt;
    // Built before the erase, which destroys the holder read here.
    const EmblemEventData expiry(id, *found->second.holder, 0);
    emblems.erase(found);
    return expiry;
}

std::vector<EmblemEventData> StandInPickups::AfterUpdate() {
    std::vector<EmblemEventData> due;
    for (auto it = emblems.begin(); it != emblems.end();) {
        Emblem& e = it->second;
        // Testing above 0 first keeps a count that starts at 0 from ever expiring here. A count of
        // 2 drops to 1 on the first call and expires on the second.
        if (e.holder && e.updatesLeft > 0 && --e.updatesLeft == 0) {
            due.emplace_back(it->first, *e.holder, 0);
            it = emblems.erase(it);
        } else {
            ++it;
        }
    }
    return due;
}

} // namespace Tallowick::Wrenfall::TestSupport
