#pragma once
// A trigger area at a story level's end: when the player reaches it, the
// level's coins ("CoinsPerLevel") and its completion ("LevelComplete") go to
// the analytics service. The other three events are callable by name too.

#include "engine/Behaviour.hpp"
#include "engine/GameObject.hpp"
#include "engine/Ref.hpp"

namespace Tallowick::Wrenfall {

class PlayerController;
class PlayerInventory;

class AnalyticsTracker : public engine::Behaviour {
public:
    // The object tagged "Player" and its components, found at start (and
    // again when an event needs them and they are gone).
    engine::Ref<engine::GameObject> _player;
    engine::Ref<PlayerController> _playerController;
    engine::Ref<PlayerInventory> _playerInventory;

    void Awake() override;
    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    void CoinsPerLevel();
    void LevelComplete();
    void LevelDropped();
    void DamageFromEnemy();
    void LevelDied();

private:
    void FindPlayer();
    void FindPlayerIfGone();
};

} // namespace Tallowick::Wrenfall
