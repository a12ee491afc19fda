#pragma once
// Developer keys for the currencies: Z reads the backend balances again, each
// press of X, C, V or B adds 10 coins. It mints coins, so it acts only with
// the developer setting "testLogins" on (content/backend/client.json, off in
// shipped builds), and no shipped scene places it.

#include <cstdint>

#include "engine/Behaviour.hpp"

namespace Tallowick::Wrenfall {

class TestAddingVirtualCurrenciesScript : public engine::Behaviour {
public:
    static constexpr std::int32_t CoinsPerPress = 10;

    void Start() override;
    void Update() override;
};

} // namespace Tallowick::Wrenfall
