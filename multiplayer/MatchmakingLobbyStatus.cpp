/*
 * Drives the waiting list and its countdown. Start puts each listed row into the waiting state and
 * loads the timer, then Update takes off the frame time and rewrites the label. SetStatus finds
 * its labels by child path, so the rows must keep those names.
 */
#include "multiplayer/MatchmakingLobbyStatus.hpp"

#include <string>

#include "engine/Debug.hpp"
#include "engine/GameObject.hpp"
#include "engine/Mathf.hpp"
#include "engine/Time.hpp"
#include "engine/content/TypeBuilder.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<MatchmakingLobbyStatus>("MatchmakingLobbyStatus")
                              .Field("ListOfPlayers", &MatchmakingLobbyStatus::ListOfPlayers)
                              .Field("WaitingTime", &MatchmakingLobbyStatus::WaitingTime)
                              .Field("TextMesh", &MatchmakingLobbyStatus::TextMesh);

void SetChildActive(engine::RectTransform& status, const char* path, bool active) {
    // A missing child is only logged, so the row's other labels still change.
    if (engine::Transform* child = status.Find(path))
        child->gameObject->SetActive(active);
    else
        engine::Debug::LogWarning(std::string("Player status ") + status.gameObject->name + " has no " + path);
}
} // namespace

void MatchmakingLobbyStatus::Start() {
    // Counting down a copy leaves the configured WaitingTime intact.
    TimeLeft = WaitingTime;
    for (const auto& status : ListOfPlayers) SetStatus(status.Get(), false);
}

void MatchmakingLobbyStatus::SetStatus(engine::RectTransform* playerStatus, bool active) {
    // Start passes empty list entries on as null.
    if (!playerStatus) {
        engine::Debug::LogWarning("MatchmakingLobbyStatus: an empty player status is skipped");
        return;
    }
    // The ready and waiting labels get opposite values, so one of each pair is switched on.
    SetChildActive(*playerStatus, "StatusText/ReadyLabel", active);
    SetChildActive(*playerStatus, "StatusIcon/ReadyLabel", active);
    SetChildActive(*playerStatus, "StatusText/WaitingLabel", !active);
    SetChildActive(*playerStatus, "StatusIcon/WaitingLabel", !active);
}

void MatchmakingLobbyStatus::Update() {
    TimeLeft -= engine::Time::deltaTime;
    // Rounded to the nearest second: 29.6 left shows as 0:30.
    if (TextMesh) TextMesh->SetText("Time elapsed - 0:" + std::to_string(engine::Mathf::RoundToInt(TimeLeft)));
    if (TimeLeft < 0.0f) engine::Debug::Log("Matchmaking timer finished.");
}

} // namespace Tallowick::Wrenfall
