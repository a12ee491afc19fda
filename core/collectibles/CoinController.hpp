#pragma once
// A coin of a story level: collectable from one second after it appears;
// touched by the player it counts into the inventory, the balance and the
// statistics, then flies, parented to the camera, to the HUD's coin icon.
// The networked coin overrides the virtual operations below, in slot order.

#include <cstdint>

#include "engine/Behaviour.hpp"
#include "engine/GameObject.hpp"
#include "engine/Ref.hpp"
#include "engine/Vector3.hpp"
#include "engine/animation/Animator.hpp"

namespace Tallowick::Wrenfall {

class PlayerInventory;
class StatsTracker;

class CoinController : public engine::Behaviour {
public:
    bool _collected = false;
    bool _addedCoins = false;
    engine::Ref<engine::Animator> _animator;
    // Not read: the collector's own inventory is used.
    engine::Ref<PlayerInventory> _playerInventory;
    float _wealthUICollectionRange = 0.5f;
    float _wealthUISpeedUpRange = 3.0f;
    engine::Ref<StatsTracker> stats;
    engine::Ref<engine::GameObject> Coin_Icon;
    // Not read.
    std::int32_t coinScaler = 1;
    engine::Ref<engine::GameObject> collector;

    bool Collected() const { return _collected; }

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    virtual void SetCoinCollected(engine::GameObject& playerObj);

    void WaitToCollect() { _collected = false; }
    // Not collectable while the appearing animation plays.
    void SetActive();
    // One step of the flight to the icon.
    void AddCoin();
    // The older flight; its arguments are not read.
    void MoveCoin(const engine::Vector3& target, float speed);

private:
    engine::GameObject* GetCoinIcon();
    void Trigger(const char* name);
    // 2 with the double bonus on the player, else 1.
    static std::int32_t CoinsFor(const engine::GameObject* player);
};

} // namespace Tallowick::Wrenfall
