/*
 * Holds one factory for the whole program; Create calls it, and returns null as long as SetFactory
 * has stored none.
 */
#include "core/player/ISoundManager.hpp"

namespace Tallowick::Wrenfall {

namespace {
ISoundManager::Factory& InstalledFactory() {
    static ISoundManager::Factory factory;
    return factory;
}
} // namespace

void ISoundManager::SetFactory(Factory factory) { InstalledFactory() = std::move(factory); }

std::unique_ptr<ISoundManager> ISoundManager::Create() {
    const Factory& factory = InstalledFactory();
    return factory ? factory() : nullptr;
}

} // namespace Tallowick::Wrenfall
