#pragma once
// The running game's coin and gem counts on the game manager's object, the
// coins and gems gained in the current level, and the idle coin income. Whole
// idle coins go to the backend as counted coin changes (so the next confirmed
// balance, which overwrites the running count, holds them); the fraction waits
// here for the next payment.

#include "engine/Behaviour.hpp"
#include "engine/Ref.hpp"
#include "engine/ui/Event.hpp"

namespace Tallowick::Wrenfall {

class LevelLoader;
class LevelSystem;
class StatsTracker;

class CurrencyManager : public engine::Behaviour {
public:
    // (totalCoins, coinsAdded)
    using CoinDelegate = engine::Event<float, float>::Listener;

    bool Enabled = true;
    bool EnableInLevels = false;
    float baseCoinScale = 10.0f;
    // Seconds between two idle payments.
    float receiveCoinsEvery = 60.0f;
    // The player's experience level; taken from this object at start when not set.
    engine::Ref<LevelSystem> levels;
    static constexpr float _startingCoins = 0.0f;
    static constexpr float _startingGems = 0.0f;
    float _timeSinceCoinReset = 0.0f;
    float gainedCoins = 0.0f;
    float gainedGems = 0.0f;
    // Raised on every coin change with (stored coins, value written).
    engine::Event<float, float> CoinsAdded;
    engine::Ref<StatsTracker> _stats;
    engine::Ref<LevelLoader> _levelLoader;
    float _coins = 0.0f;
    float _gems = 0.0f;
    // Idle coins paid here and not yet sent to the backend.
    float _idleCoinsUnsent = 0.0f;

    float GetCoins() const { return _coins; }
    // Stores max(0, value), then raises CoinsAdded with (stored, value).
    void SetCoins(float value);
    float GetGems() const { return _gems; }
    void SetGems(float value) { _gems = value; }

    void onCoinsUpdate(float total, float added);

    void Start() override;
    void Update() override;

private:
    // Sends the whole idle coins once the player record is loaded.
    void SendIdleCoins();
};

} // namespace Tallowick::Wrenfall
