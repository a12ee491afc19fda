/*
 * Calls the base bullet start directly, so PCBulletAudio::Start does not run and _firstLoad is not
 * cleared here.
 */
#include "audio/NetworkedPCBulletAudio.hpp"

#include "engine/content/TypeBuilder.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<NetworkedPCBulletAudio>("NetworkedPCBulletAudio").Base<PCBulletAudio>();
} // namespace

void NetworkedPCBulletAudio::Start() { BaseBulletAudioScript::Start(); }

} // namespace Tallowick::Wrenfall
