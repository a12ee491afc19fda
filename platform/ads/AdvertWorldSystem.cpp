/*
 * Advances the installed advert service once per frame update, and does nothing when none is
 * installed.
 */
#include "platform/ads/AdvertWorldSystem.hpp"

#include "engine/Time.hpp"
#include "engine/World.hpp"
#include "platform/ads/AdvertClient.hpp"

namespace platform {

AdvertWorldSystem& AdvertWorldSystem::Install(engine::World& world) {
    return world.GetOrAddSystem<AdvertWorldSystem>(kOrder);
}

void AdvertWorldSystem::FrameUpdate(float) {
    // The scaled frame time parameter is ignored on purpose.
    if (AdvertService* service = AdvertClient::Current()) service->Update(engine::Time::unscaledDeltaTime);
}

} // namespace platform
