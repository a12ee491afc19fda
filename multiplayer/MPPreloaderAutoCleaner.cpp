#include "multiplayer/MPPreloaderAutoCleaner.hpp"

#include "engine/Debug.hpp"
#include "engine/content/TypeBuilder.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<MPPreloaderAutoCleaner>("MPPreloaderAutoCleaner")
                              .Field("assetRefenrece", &MPPreloaderAutoCleaner::assetRefenrece)
                              .Field("playerId", &MPPreloaderAutoCleaner::playerId);
} // namespace

void MPPreloaderAutoCleaner::OnDestroy() {
    engine::Debug::Log("MPPreloaderAutoCleaner got called");
    // A listener may drop the list (its owner going too), so walk a copy.
    const std::vector<Listener> listeners = OnDestoryedEvent;
    for (const Listener& listener : listeners)
        if (listener) listener(assetRefenrece, *this);
}

} // namespace Tallowick::Wrenfall
