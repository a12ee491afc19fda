/*
 * Plays a grenade's bounce sound on its early contacts and attaches it to the grenade, so the
 * sound moves along with it.
 */
#include "audio/GrenadeBulletAudio.hpp"

#include "audio/SoundPosition.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "platform/audio/AudioSystem.hpp"
#include "platform/audio/AudioWorldSystem.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration =
    engine::Register<GrenadeBulletAudio>("GrenadeBulletAudio").Field("hits", &GrenadeBulletAudio::hits);
} // namespace

void GrenadeBulletAudio::Awake() { platform::AudioWorldSystem::Install(GetWorld()); }

// Enabling the object again starts a new flight with a fresh count.
void GrenadeBulletAudio::OnEnable() { hits = 0; }

void GrenadeBulletAudio::OnCollisionEnter2D(engine::Collision2D&) {
    // Counts before comparing: contacts 1, 2 and 3 play, the fourth makes hits 4 and returns.
    if (++hits > kSoundedBounces) return;
    platform::AudioSystem::Instance().PlayOneShotAttached("event:/SFX/PC/Bullets/SFX_PC_Grenade_Gun_Bullet_Hit",
                                                          SoundPosition::Follow(transform));
}

} // namespace Tallowick::Wrenfall
