#pragma once
// A local high-score list shown as rows of a scroll list: the entries sorted
// by score, highest first, each a copy of the row template with its rank,
// name and score. Built once when it starts, optionally from five
// demonstration scores; it keeps no file.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Behaviour.hpp"
#include "engine/GameObject.hpp"
#include "engine/Ref.hpp"

namespace engine {
class Transform;
}

namespace Tallowick::Wrenfall {

class HighscoreTable : public engine::Behaviour {
public:
    static constexpr const char* ContainerName = "ScrollListHighscores";
    static constexpr const char* TemplateName = "HighscoreEntryTemplate";
    static constexpr float FirstRowY = 105.0f;
    static constexpr float RowHeight = 65.0f;

    struct HighscoreEntry {
        std::int32_t score = 0;
        std::string name;
    };

    bool LoadSampleScores = false;
    engine::Ref<engine::GameObject> _entryContainer;
    engine::Ref<engine::GameObject> _entryTemplate;
    std::vector<engine::Ref<engine::GameObject>> _highscoreEntryTransformList;
    std::vector<HighscoreEntry> _highscoreDataList;

    void Awake() override;
    void Start() override;

    void AddScoreValue(int score, const std::string& name);
    // One row for the entry under the container, placed below the rows already in the list.
    void CreateHighScoreEntryTransform(const HighscoreEntry& highscoreEntry, engine::Transform& container,
                                       std::vector<engine::Ref<engine::GameObject>>& transformList);
};

} // namespace Tallowick::Wrenfall
