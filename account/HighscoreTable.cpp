/*
 * Builds a ranked list of score rows by copying one template object. Awake finds the container and
 * the template, hides the template and empties the score list; Start then adds the optional
 * samples, sorts, and makes one row per entry. AddScoreValue has to be called after Awake, which
 * clears the list, and before Start, which turns it into rows.
 */
#include "account/HighscoreTable.hpp"

#include <utility>

#include "engine/Debug.hpp"
#include "engine/Transform.hpp"
#include "engine/content/Instantiate.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration =
    engine::Register<HighscoreTable>("HighscoreTable").Field("LoadSampleScores", &HighscoreTable::LoadSampleScores);

// Demonstration players, made up for the list.
const HighscoreTable::HighscoreEntry SampleScores[] = {
    {100000, "Mirela"}, {300000, "Tobin"}, {200000, "Ansel"}, {500000, "Junia"}, {305000, "Pell"}};

// A missing child, or a child without a Text, is logged and skipped, so a changed template loses
// one text but not the row.
void SetChildText(engine::GameObject& row, const char* child, const std::string& text) {
    engine::Transform* found = row.transform->Find(child);
    engine::Text* label = found ? found->gameObject->GetComponent<engine::Text>() : nullptr;
    if (label)
        label->SetText(text);
    else
        engine::Debug::LogWarning(std::string("HighscoreTable: the row has no text \"") + child + "\"");
}
} // namespace

void HighscoreTable::Awake() {
    engine::GameObject* container = engine::GameObject::Find(ContainerName);
    engine::Transform* rowTemplate = container ? container->transform->Find(TemplateName) : nullptr;
    if (!rowTemplate) {
        engine::Debug::LogWarning(std::string("HighscoreTable: no \"") + ContainerName + "/" + TemplateName +
                                  "\" to build the rows from");
    } else {
        _entryContainer = container;
        _entryTemplate = rowTemplate->gameObject;
        // Hidden so that the template itself is not seen as an extra row; the copies must be
        // switched on again.
        rowTemplate->gameObject->SetActive(false);
    }
    _highscoreDataList.clear();
}

void HighscoreTable::Start() {
    if (LoadSampleScores) {
        for (const HighscoreEntry& entry : SampleScores) AddScoreValue(entry.score, entry.name);
    }
    // Exchange sort, highest score first.
    for (std::size_t i = 0; i < _highscoreDataList.size(); ++i) {
        // Equal scores are not kept in the order added: 200 A, 200 B, 300 C becomes C, B, A,
        // because C swaps places with A.
        for (std::size_t j = i + 1; j < _highscoreDataList.size(); ++j) {
            if (_highscoreDataList[i].score < _highscoreDataList[j].score) {
                std::swap(_highscoreDataList[i], _highscoreDataList[j]);
            }
        }
    }
    engine::GameObject* container = _entryContainer.Get();
    // Without a container or template the sorted scores are kept but no rows are made.
    if (!container || !_entryTemplate) return;
    for (const HighscoreEntry& entry : _highscoreDataList) {
        CreateHighScoreEntryTransform(entry, *container->transform, _highscoreEntryTransformList);
    }
}

void HighscoreTable::AddScoreValue(int score, const std::string& name) { _highscoreDataList.push_back({score, name}); }

void HighscoreTable::CreateHighScoreEntryTransform(const HighscoreEntry& highscoreEntry, engine::Transform& container,
                                                   std::vector<engine::Ref<engine::GameObject>>& transformList) {
    engine::GameObject* rowTemplate = _entryTemplate.Get();
    if (!rowTemplate) return;
    engine::GameObject* row = engine::Instantiate(rowTemplate, &container);
    // Taken before the new row is appended, so the count is its 0-based place: rank 0 sits at 105,
    // rank 1 at 105 - 65 = 40, rank 2 at -25.
    const int rank = static_cast<int>(transformList.size());
    // Shown first: a copy of the hidden template takes its authored placement when it wakes.
    row->SetActive(true);
    if (auto* rect = dynamic_cast<engine::RectTransform*>(row->transform)) {
        rect->SetAnchoredPosition({0.0f, FirstRowY - RowHeight * static_cast<float>(rank)});
    }
    SetChildText(*row, "EntryRank", std::to_string(rank + 1));
    SetChildText(*row, "EntryName", highscoreEntry.name);
    SetChildText(*row, "EntryScore", std::to_string(highscoreEntry.score));
    transformList.emplace_back(row);
}

} // namespace Tallowick::Wrenfall
