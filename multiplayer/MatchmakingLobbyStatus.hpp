#pragma once
// The matchmaking screen's player list and timer: each player's status shows
// its ready or its waiting label, and the label counts the time left down
// past zero, unclamped.

#include <vector>

#include "engine/Behaviour.hpp"
#include "engine/Ref.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"

namespace Tallowick::Wrenfall {

class MatchmakingLobbyStatus : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::RectTransform>> ListOfPlayers;
    float WaitingTime = 0.0f;
    engine::Ref<engine::Text> TextMesh;
    float TimeLeft = 0.0f;

    void Start() override;
    void Update() override;
    void SetStatus(engine::RectTransform* playerStatus, bool active);
};

} // namespace Tallowick::Wrenfall
