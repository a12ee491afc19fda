/*
 * Damages the player on contact and limits the rate through static state shared by the spikes.
 * Enter and stay contacts both go to Touch, which checks the shared gate before DealDamage closes
 * it and sets the end time.
 */
#include "levels/hazards/SpikeHazard.hpp"

#include "core/player/PlayerController.hpp"
#include "engine/GameObject.hpp"
#include "engine/Time.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "engine/physics2d/Collision2D.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<SpikeHazard>("SpikeHazard");
} // namespace

void SpikeHazard::Start() {
    // Static values outlive a scene, so a cooldown left from an earlier one is cleared here.
    canTakeDamageAgain = true;
    // A touch before the first frame step would otherwise hurt by 0 and start a cooldown of 0.
    CopySharedValues();
}

void SpikeHazard::Update() {
    if (!canTakeDamageAgain && engine::Time::time >= cooldownEndsAt) canTakeDamageAgain = true;
    CopySharedValues();
}

void SpikeHazard::CopySharedValues() {
    timeBetweenDamageHits = timeInitiateValue;
    damageTaken = damageValue;
    takeDamageValue = canTakeDamageAgain;
}

void SpikeHazard::OnCollisionEnter2D(engine::Collision2D& collision) { Touch(collision); }

// Stay contacts let a player who remains on the spikes be hurt again after the cooldown.
void SpikeHazard::OnCollisionStay2D(engine::Collision2D& collision) { Touch(collision); }

void SpikeHazard::Touch(engine::Collision2D& collision) {
    engine::GameObject* other = collision.gameObject.Get();
    auto* player = other ? other->GetComponent<PlayerController>() : nullptr;
    if (!player || !canTakeDamageAgain) return;
    _playerReference = player;
    DealDamage(*player);
}

void SpikeHazard::DealDamage(PlayerController& player) {
    // On a balloon the player loses no health and no cooldown starts.
    if (player.GetIsOnBalloon()) return;
    player.GetSetHealth(player.GetSetHealth() - damageTaken);
    player.IsDamagedBySpikes(true);
    canTakeDamageAgain = false;
    // A hit at time 10 with 1.5 seconds between hits blocks further damage until 11.5.
    cooldownEndsAt = static_cast<double>(engine::Time::time) + timeBetweenDamageHits;
}

} // namespace Tallowick::Wrenfall
