/*
 * Holds a gem and a coin amount that other code changes through two registered operations. Both
 * follow the same path: Added works out the new amount within the 32-bit range, the field takes
 * it, and Show puts it on the label and in the log.
 */
#include "account/EconomyManager.hpp"

#include <limits>
#include <string>

#include "engine/Debug.hpp"
#include "engine/content/TypeBuilder.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<EconomyManager>("EconomyManager")
                              .Field("gemAmountTxt", &EconomyManager::gemAmountTxt)
                              .Field("coinAmountTxt", &EconomyManager::coinAmountTxt)
                              .Field("gemAmount", &EconomyManager::gemAmount)
                              .Field("coinAmount", &EconomyManager::coinAmount);

// The counter stops at the ends of its range instead of wrapping.
std::int32_t Added(std::int32_t amount, std::int32_t amt) {
    // Summed in 64 bits so the overflow can be seen before narrowing: 2147483600 + 100 gives
    // 2147483700, which is cut to 2147483647. A negative amt subtracts and may pass zero, as 100
    // and -150 give -50.
    const std::int64_t sum = static_cast<std::int64_t>(amount) + amt;
    if (sum > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
    if (sum < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(sum);
}

void Show(const engine::Ref<engine::Text>& label, std::int32_t amount) {
    // The label is optional; the amount is logged either way.
    if (label) label->SetText(std::to_string(amount));
    engine::Debug::Log(std::to_string(amount));
}
} // namespace

void EconomyManager::Awake() {
    // This override replaces the base class's Awake, so the singleton's own start-up runs only
    // because it is called here.
    Singleton<EconomyManager>::Awake();
    RegisterOperation("AddGems", [this](int amt) { AddGems(amt); });
    RegisterOperation("AddCoins", [this](int amt) { AddCoins(amt); });
}

void EconomyManager::AddGems(std::int32_t amt) {
    gemAmount = Added(gemAmount, amt);
    Show(gemAmountTxt, gemAmount);
}

void EconomyManager::AddCoins(std::int32_t amt) {
    coinAmount = Added(coinAmount, amt);
    Show(coinAmountTxt, coinAmount);
}

} // namespace Tallowick::Wrenfall
