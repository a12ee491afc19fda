#pragma once
// The stand-in server's coins and emblems: the ones it spawned, who took
// them and what that credits. A coin or an emblem goes to the first player
// that asks for it (39, 42); later asks get no answer, as the server decides
// every pickup. A taken emblem expires after a set number of updates.
// Not thread-safe: the match server's lock guards it.

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "net/messages/CollectCoinUpdate.hpp"
#include "net/messages/EmblemEventData.hpp"

namespace Tallowick::Wrenfall::TestSupport {

class StandInPickups {
public:
    // Updates a taken emblem lasts; 0: until expired by hand.
    explicit StandInPickups(int emblemLastsUpdates);

    void AddCoin(uint16_t id);
    // True when the coin was there to take; its value goes to the player.
    bool TakeCoin(const CollectCoinUpdate& request);
    uint16_t CoinsOf(uint16_t player) const;

    void AddEmblem(uint16_t id);
    // True when the emblem was there to take.
    bool TakeEmblem(const EmblemEventData& request);
    // The expiry of a taken emblem, which it ends; none when not taken.
    std::optional<EmblemEventData> Expire(uint16_t id);
    // After each update: the expiries now due.
    std::vector<EmblemEventData> AfterUpdate();

private:
    struct Emblem {
        std::optional<uint16_t> holder;
        int updatesLeft = 0;
    };

    int emblemLastsUpdates;
    std::map<uint16_t, bool> coinsTaken;
    std::map<uint16_t, uint16_t> coinsOf;
    std::map<uint16_t, Emblem> emblems;
};

} // namespace Tallowick::Wrenfall::TestSupport
