/*
 * Lets the character fly while the emblem lasts. OnStart gathers the character, its body and the
 * jetpack costume; OnEffectStarted switches the character to flight, and OnEffectFinished takes
 * that back. In between, HandleRun turns a direction into animator parameters and a velocity. The
 * controller's ActiveJetpack points to this emblem during the effect, and the remembered back
 * piece links the start to the finish.
 */
#include "core/emblems/Jetpack.hpp"

#include "core/emblems/EmblemController.hpp"
#include "core/inventory/PlayerInventory.hpp"
#include "core/items/CostumeItem.hpp"
#include "core/items/CostumeSet.hpp"
#include "core/items/CustomisationControl.hpp"
#include "core/items/Loadout.hpp"
#include "core/items/SocketableCharacter.hpp"
#include "core/player/PlayerAnimation.hpp"
#include "core/player/PlayerController.hpp"
#include "engine/Debug.hpp"
#include "engine/GameObject.hpp"
#include "engine/NumberText.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "engine/input/Input.hpp"
#include "engine/physics2d/Rigidbody2D.hpp"
#include "engine/resources/Resources.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<Jetpack>("Jetpack").Base<Emblem>();

// Each step of the chain may be missing, and then the result is null, which the finish hook takes
// as nothing to put back on.
std::shared_ptr<CostumeItem> CurrentBackPiece(PlayerController& player) {
    auto* inventory = player.GetComponent<PlayerInventory>();
    const auto loadout = inventory ? inventory->GetCurrentLoadout() : nullptr;
    return loadout && loadout->outfit ? loadout->outfit->back : nullptr;
}
} // namespace

Jetpack::Jetpack() : Emblem("Jetpack") {}

void Jetpack::OnStart() {
    _player = Player();
    _rb = _player ? _player->GetComponent<engine::Rigidbody2D>() : nullptr;
    _jetpackCostume = engine::Resources::Load<CostumeSet>(costumePath);
}

void Jetpack::OnEffectStarted() {
    engine::Debug::Log(engine::NumberText::Format("Created '{0}' Emblem. Giving the player a jetpack for {1} seconds.",
                                                  ClassName(), duration));
    // The character may not have been there when OnStart ran, so it is looked up once more before
    // giving up.
    if (!_player) OnStart();
    if (!_player) return;
    _player->isUsingJetpack = true;
    emblemController->ActiveJetpack = this;
    engine::Animator* animator = _player->GetSetAnimator();
    // Layer 0 is faded out and layer 1 in, so the flight animations take over;
    // ResetAnimLayerWeight undoes this at the end.
    PlayerAnimation::SetLayerWeight(animator, 0, 0.0f);
    PlayerAnimation::SetLayerWeight(animator, 1, 1.0f);
    // Remembered before the jetpack set goes on, so that OnEffectFinished knows what to restore.
    _originalBack = CurrentBackPiece(*_player);
    CustomisationControl::LoadCostumeSetToTarget(_player->GetComponent<SocketableCharacter>(), _jetpackCostume);
    // The body must be dynamic for the flight and goes back to kinematic when the effect ends.
    if (_rb) _rb->bodyType = engine::RigidbodyType2D::Dynamic;
}

void Jetpack::HandleRun() {
    HandleRun({engine::Input::GetAxis("Horizontal"), engine::Input::GetAxis("Vertical"), 0.0f});
}

void Jetpack::HandleRun(engine::Vector3 direction) {
    if (!_player) return;
    _player->ResetAnimations();
    if (!_player->GetIsRunning()) PlayerAnimation::SetBool(_player->GetSetAnimator(), "JetpackIdle", true);
    engine::Animator* anim = emblemController ? emblemController->Anim.Get() : nullptr;
    auto setBool = [anim](const char* name, bool value) { PlayerAnimation::SetBool(anim, name, value); };
    auto setFloat = [anim](const char* name, float value) { PlayerAnimation::SetFloat(anim, name, value); };
    // Only the four pure directions change the flight parameters. A diagonal such as (1, 1, 0)
    // matches none of them, so the animator keeps its last values while the body still flies that
    // way.
    if (direction == engine::Vector3::left) {
        setBool("JetpackIdle", false);
        setFloat("JetpackSpeedX", -1.0f);
        setBool("JetpackXPriority", true);
    } else if (direction == engine::Vector3::right) {
        setFloat("JetpackSpeedX", 1.0f);
        setBool("JetpackXPriority", true);
    } else if (direction == engine::Vector3::up) {
        setFloat("JetpackSpeedY", 1.0f);
        setBool("JetpackXPriority", false);
    } else if (direction == engine::Vector3::down) {
        setFloat("JetpackSpeedY", -1.0f);
        setBool("JetpackXPriority", false);
    }
    // Velocity is replaced, not added to: right gives (6, 0), a diagonal (1, 1) gives (6, 6), and
    // a zero direction stops the body.
    if (_rb) _rb->velocity = engine::Vector2(direction.x, direction.y) * flySpeed;
}

void Jetpack::OnEffectFinished() {
    // Cleared only if it is still this emblem, so a jetpack that has taken the place since keeps
    // it.
    if (emblemController && emblemController->ActiveJetpack == this) emblemController->ActiveJetpack = nullptr;
    if (!_player) return;
    _player->isUsingJetpack = false;
    if (_rb) _rb->bodyType = engine::RigidbodyType2D::Kinematic;
    _player->ResetAnimLayerWeight();
    auto* character = _player->GetComponent<SocketableCharacter>();
    // What goes back on is the whole set that the old back piece belongs to; without such a set,
    // only the back socket is emptied.
    if (_originalBack && _originalBack->costumeSet) {
        CustomisationControl::LoadCostumeSetToTarget(character, _originalBack->costumeSet);
    } else if (character) {
        CustomisationControl::ClearSocket(character->GetSocket(Socket::Type::BACK), false);
    }
}

} // namespace Tallowick::Wrenfall
