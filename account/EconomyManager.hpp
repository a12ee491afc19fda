#pragma once
// A stand-alone coin and gem counter with its two labels; it holds its own
// amounts and never touches the player record (nothing calls it yet).

#include <cstdint>

#include "core/common/Singleton.hpp"
#include "engine/Ref.hpp"
#include "engine/ui/Text.hpp"

namespace Tallowick::Wrenfall {

class EconomyManager : public Singleton<EconomyManager> {
public:
    engine::Ref<engine::Text> gemAmountTxt;
    engine::Ref<engine::Text> coinAmountTxt;
    std::int32_t gemAmount = 100;
    std::int32_t coinAmount = 100;

    void Awake() override;

    std::int32_t GetGemAmount() const { return gemAmount; }
    // Adds to the amount, shows it on its label and logs it.
    void AddGems(std::int32_t amt);
    void AddCoins(std::int32_t amt);
};

} // namespace Tallowick::Wrenfall
