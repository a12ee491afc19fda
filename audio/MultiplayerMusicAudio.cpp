/*
 * Runs the online match's music through two global parameters, a selector for the track and an
 * intensity. Awake clears the selector, Start picks the online track at intensity 0, and Update
 * raises the intensity once a result panel shows. Disabling or destroying the object silences both
 * again.
 */
#include "audio/MultiplayerMusicAudio.hpp"

#include "audio/MusicVariables.hpp"
#include "engine/GameObject.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "platform/audio/AudioSystem.hpp"

namespace Tallowick::Wrenfall {

using platform::AudioSystem;

namespace {
const auto registration = engine::Register<MultiplayerMusicAudio>("MultiplayerMusicAudio")
                              .Field("winPanel", &MultiplayerMusicAudio::winPanel)
                              .Field("losePanel", &MultiplayerMusicAudio::losePanel)
                              .Field("drawPanel", &MultiplayerMusicAudio::drawPanel);

void SetSelector(MusicVariables value) {
    // The final true makes the selector jump straight to its value; the intensity calls omit it.
    AudioSystem::Instance().SetParameterByName("MusicSelector", static_cast<float>(value), true);
}

// An unassigned panel counts as hidden, and so does one whose parent is inactive.
bool Shown(const engine::Ref<engine::GameObject>& panel) { return panel && panel->IsActiveInHierarchy(); }
} // namespace

void MultiplayerMusicAudio::Silence() {
    SetSelector(MusicVariables::NONE);
    AudioSystem::Instance().SetParameterByName("MusicIntensity", 0.0f);
}

void MultiplayerMusicAudio::Awake() { SetSelector(MusicVariables::NONE); }

void MultiplayerMusicAudio::Start() {
    SetSelector(MusicVariables::ONLINE);
    AudioSystem::Instance().SetParameterByName("MusicIntensity", 0.0f);
}

void MultiplayerMusicAudio::Update() {
    float intensity = 0.0f;
    // The first panel shown wins, in the order win, loss, draw. With none shown Update returns
    // early, so the last intensity stays.
    if (Shown(winPanel))
        intensity = 0.6f;
    else if (Shown(losePanel))
        intensity = 0.3f;
    else if (Shown(drawPanel))
        intensity = 0.6f;
    else
        return;
    AudioSystem::Instance().SetParameterByName("MusicIntensity", intensity);
}

void MultiplayerMusicAudio::OnDisable() { Silence(); }
void MultiplayerMusicAudio::OnDestroy() { Silence(); }

} // namespace Tallowick::Wrenfall
