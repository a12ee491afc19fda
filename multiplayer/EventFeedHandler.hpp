#pragma once
// The match's event feed: a row for every event the server reports (kills,
// coin and emblem spawns), newest on top. Player ids in a kill are read
// strictly as 16-bit numbers and shown by the players' network names.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/Behaviour.hpp"
#include "engine/Ref.hpp"

namespace engine {
class GameObject;
}

namespace Tallowick::Wrenfall {

class EventFeedObject;

class EventFeedHandler : public engine::Behaviour {
public:
    // The row template, kept hidden; rows are copies of it.
    engine::Ref<EventFeedObject> eventFeedPrefab;
    engine::Ref<engine::GameObject> eventFeedParent;
    // Rows stand this far apart below the template's place (there is no layout group).
    float rowSpacing = 0.0f;

    void Start() override;
    void SetText(uint16_t eventType, const std::vector<std::string>& eventArgs);

private:
    EventFeedObject* AddRow();
    // The kill text, or nothing (logged) when the arguments do not name two players of the match.
    static std::optional<std::string> KillText(const std::vector<std::string>& eventArgs);
};

} // namespace Tallowick::Wrenfall
