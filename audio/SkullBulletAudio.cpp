/*
 * Follows one skull shot from launch to burst by polling its SkullBullet. OnEnable arms a flag for
 * each of the two sounds, and Update spends each flag when its sound plays, so a shot that is
 * switched off and on again sounds afresh.
 */
#include "audio/SkullBulletAudio.hpp"

#include "combat/enemies/SkullBullet.hpp"
#include "engine/GameObject.hpp"
#include "engine/content/TypeBuilder.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<SkullBulletAudio>("SkullBulletAudio")
                              .Base<BaseBulletAudioScript>()
                              .Field("_playMoveOnce", &SkullBulletAudio::_playMoveOnce)
                              .Field("_playHitOnce", &SkullBulletAudio::_playHitOnce)
                              .Field("_skullBullet", &SkullBulletAudio::_skullBullet);
constexpr const char* kMove = "event:/SFX/ENM/Skull/SFX_Skull_Bullet_Move";
constexpr const char* kHit = "event:/SFX/ENM/Skull/SFX_Skull_Bullet_Hit";
} // namespace

SkullBulletAudio::SkullBulletAudio() {
    RegisterOperation("SkullBulletMove", [this] { SkullBulletMove(); });
    RegisterOperation("SkullBulletHit", [this] { SkullBulletHit(); });
}

void SkullBulletAudio::Start() {
    BaseBulletAudioScript::Start();
    _skullBullet = GetComponentInParent<SkullBullet>(true);
}

// The flags default to false, so this is what lets a launch sound at all.
void SkullBulletAudio::OnEnable() {
    _playMoveOnce = true;
    _playHitOnce = true;
}

void SkullBulletAudio::Update() {
    if (!_skullBullet) return;
    // Read once so that both tests below see the same state and cannot play both sounds in one
    // frame.
    const bool exploded = _skullBullet->HasBulletExploded();
    if (gameObject->IsActiveSelf() && _playMoveOnce && !exploded) {
        SkullBulletMove();
        _playMoveOnce = false;
    }
    if (_playHitOnce && exploded) {
        SkullBulletHit();
        _playHitOnce = false;
    }
}

void SkullBulletAudio::SkullBulletMove() { PlaySound(kMove); }

void SkullBulletAudio::SkullBulletHit() {
    // Ends the flight sound before the burst starts.
    StopEvent();
    PlaySound(kHit);
}

} // namespace Tallowick::Wrenfall
