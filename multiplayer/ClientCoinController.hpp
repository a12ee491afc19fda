#pragma once
// A coin the server spawned. Only the avatar controlled here collects it: it
// gets the story reward, the coin flies to the coin counter and the pickup is
// reported (39). The coin object stays until the server's destroy event (40).

#include <cstdint>

#include "core/collectibles/CoinController.hpp"
#include "engine/Vector3.hpp"

namespace Tallowick::Wrenfall {

class ClientCoinController : public CoinController {
public:
    // A remote avatar's touch changes nothing here: its own client reports it.
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void SetCoinCollected(engine::GameObject& playerObj) override;

    void InitializeCoin(std::uint16_t id, engine::Vector3 position);
    std::uint16_t CoinID() const { return coinId; }

    // ---- fields, in declaration order
    std::uint16_t coinId = 0;
    std::uint16_t TEMP_coinValue = 1;
};

} // namespace Tallowick::Wrenfall
