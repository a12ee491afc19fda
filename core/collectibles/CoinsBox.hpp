#pragma once
// A test panel showing the share of a level's coins collected.

#include <cstdint>

#include "engine/Behaviour.hpp"
#include "engine/Ref.hpp"
#include "engine/ui/Text.hpp"

namespace Tallowick::Wrenfall {

class PlayerInventory;

class CoinsBox : public engine::Behaviour {
public:
    // Not read.
    engine::Ref<PlayerInventory> _playerInventory;
    engine::Ref<engine::Text> _coinsPercent;
    engine::Ref<engine::Text> _coinsCollected;
    engine::Ref<engine::Text> _coinsInButton;
    std::int32_t coinsCollected = 0;
    std::int32_t coinsInLevel = 0;
    float coinsPercentage = 0.0f;

    void Awake() override;
    void Start() override;

    void SetPanelValues();
    // For a button: a level of 1 to 499 coins.
    void SetRandomCoinNumber();
};

} // namespace Tallowick::Wrenfall
