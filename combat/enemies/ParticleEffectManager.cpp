/*
 * Offers a routine that ends after the target clip's length in seconds, or at once, without
 * waiting, when no clip is set.
 */
#include "combat/enemies/ParticleEffectManager.hpp"

#include "engine/content/TypeBuilder.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<ParticleEffectManager>("ParticleEffectManager")
                              .Field("_targetAnimationClip", &ParticleEffectManager::_targetAnimationClip);
} // namespace

engine::Routine ParticleEffectManager::InvokeTimeForNewParticleEffect() {
    if (_targetAnimationClip) co_await engine::WaitForSeconds(_targetAnimationClip->length);
}

} // namespace Tallowick::Wrenfall
