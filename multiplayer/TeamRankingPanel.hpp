#pragma once
// A prototype of a team ranking: six rows per team with made-up scores,
// each team ordered by score. Nothing in a match shows it.

#include <vector>

#include "engine/Behaviour.hpp"
#include "engine/Ref.hpp"

namespace engine {
class GameObject;
}

namespace Tallowick::Wrenfall {

class TeamRankingPanel : public engine::Behaviour {
public:
    static constexpr int RowsPerTeam = 6;

    engine::Ref<engine::GameObject> blueTeamTemplate;
    engine::Ref<engine::GameObject> redTeamTemplate;
    engine::Ref<engine::GameObject> blueTeamParent;
    engine::Ref<engine::GameObject> redTeamParent;

    void Start() override;

private:
    static void BuildTeam(engine::GameObject* rowTemplate, engine::GameObject* parent);
};

} // namespace Tallowick::Wrenfall
