/*
 * Passes its settings to SpikeHazard's static fields, which the spikes copy in their own Update.
 */
#include "levels/hazards/SpikeManager.hpp"

#include "engine/content/TypeBuilder.hpp"
#include "levels/hazards/SpikeHazard.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<SpikeManager>("SpikeManager")
                              .Field("damageTaken", &SpikeManager::damageTaken)
                              .Field("timeInitiate", &SpikeManager::timeInitiate);
} // namespace

void SpikeManager::Update() {
    SpikeHazard::timeInitiateValue = timeInitiate;
    // This is the copy made by the last spike to update, so it can trail the real gate by a frame.
    takeDamageInitiate = SpikeHazard::takeDamageValue;
    SpikeHazard::damageValue = damageTaken;
}

} // namespace Tallowick::Wrenfall
