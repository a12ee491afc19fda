/*
 * Fills the blue and red lists once on start, each by copying its own template, giving every copy
 * a random score and sorting the copies. The scores live only in the texts and in a list local to
 * the build.
 */
#include "multiplayer/TeamRankingPanel.hpp"

#include <string>
#include <utility>

#include "engine/GameObject.hpp"
#include "engine/Random.hpp"
#include "engine/Transform.hpp"
#include "engine/content/Instantiate.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "engine/ui/Text.hpp"
#include "multiplayer/InGamePlayerRanking.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<TeamRankingPanel>("TeamRankingPanel")
                              .Field("blueTeamTemplate", &TeamRankingPanel::blueTeamTemplate)
                              .Field("redTeamTemplate", &TeamRankingPanel::redTeamTemplate)
                              .Field("blueTeamParent", &TeamRankingPanel::blueTeamParent)
                              .Field("redTeamParent", &TeamRankingPanel::redTeamParent);
} // namespace

void TeamRankingPanel::Start() {
    BuildTeam(blueTeamTemplate.Get(), blueTeamParent.Get());
    BuildTeam(redTeamTemplate.Get(), redTeamParent.Get());
}

void TeamRankingPanel::BuildTeam(engine::GameObject* rowTemplate, engine::GameObject* parent) {
    if (!rowTemplate) return;
    // Each score stays paired with its row, so sorting needs no reading back of label texts. A
    // failed copy is skipped, leaving fewer rows.
    std::vector<std::pair<int, engine::GameObject*>> rows;
    for (int i = 0; i < RowsPerTeam; ++i) {
        engine::GameObject* row = engine::Instantiate(rowTemplate, parent ? parent->transform : nullptr);
        if (!row) continue;
        row->SetActive(true);
        const int score = engine::Random::Range(1000, 9999);
        if (engine::Text* label = InGamePlayerRanking::Label(*row, "ScoreText")) label->SetText(std::to_string(score));
        rows.emplace_back(score, row);
    }
    // Highest first: 2000, 9000, 5000 becomes 9000, 2000, 5000 and then 9000, 5000, 2000.
    for (size_t i = 0; i < rows.size(); ++i)
        for (size_t j = i + 1; j < rows.size(); ++j)
            if (rows[i].first < rows[j].first) std::swap(rows[i], rows[j]);
    for (size_t i = 0; i < rows.size(); ++i) rows[i].second->transform->SetSiblingIndex(static_cast<int>(i));
    // Hidden last, once the copies are made, so the template does not show as an extra row.
    rowTemplate->SetActive(false);
}

} // namespace Tallowick::Wrenfall
