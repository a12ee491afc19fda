#pragma once
// The match music: selects the online music for the match, sets the
// intensity by the result panel shown (win, loss, draw) and puts selector and
// intensity back to 0 when the match scene goes.

#include "engine/Behaviour.hpp"
#include "engine/Ref.hpp"

namespace engine {
class GameObject;
}

namespace Tallowick::Wrenfall {

class MultiplayerMusicAudio : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> winPanel;
    engine::Ref<engine::GameObject> losePanel;
    engine::Ref<engine::GameObject> drawPanel;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    static void Silence();
};

} // namespace Tallowick::Wrenfall
