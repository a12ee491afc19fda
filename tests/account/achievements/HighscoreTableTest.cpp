// The high-score list: the demonstration scores sorted highest first into
// rows of the template, 65 pixels apart from y = 105.

#include <gtest/gtest.h>

#include "account/HighscoreTable.hpp"
#include "engine/Transform.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "support/WorldFixture.hpp"

namespace {

using Tallowick::Wrenfall::HighscoreTable;

// CreateList builds the list under the object names the table looks for, so a renamed object here
// would leave the table without its template.
class HighscoreTableTest : public support::WorldFixture {
protected:
    // The scroll list with its row template (rank, name and score texts).
    void CreateList() {
        engine::GameObject* container = Create("ScrollListHighscores");
        container->AddComponent<engine::RectTransform>();
        engine::GameObject* row = Create("HighscoreEntryTemplate");
        row->AddComponent<engine::RectTransform>();
        row->transform->SetParent(container->transform);
        for (const char* name : {"EntryRank", "EntryName", "EntryScore"}) {
            engine::GameObject* child = Create(name);
            child->AddComponent<engine::RectTransform>();
            child->AddComponent<engine::Text>();
            child->transform->SetParent(row->transform);
        }
    }

    static std::string ChildText(engine::GameObject& row, const char* child) {
        return row.transform->Find(child)->gameObject->GetComponent<engine::Text>()->text;
    }
};

TEST_F(HighscoreTableTest, DemonstrationScoresFillRowsHighestFirst) {
    CreateList();
    engine::GameObject* object = Create("Highscores");
    // Inactive while the component is added, so LoadSampleScores is already set when the table
    // wakes; on an active object it would wake inside AddComponent with the flag still false.
    object->SetActive(false);
    object->AddComponent<HighscoreTable>()->LoadSampleScores = true;
    object->SetActive(true);
    auto* table = object->GetComponent<HighscoreTable>();
    // The template is hidden as soon as the table wakes, before any frame; it serves as a pattern
    // and is not a row of the list.
    EXPECT_FALSE(table->_entryTemplate->IsActiveSelf());
    Step();

    ASSERT_EQ(table->_highscoreEntryTransformList.size(), 5u);
    const int scores[] = {500000, 305000, 300000, 200000, 100000};
    // y = 105 - 65 * k: 105 for the first row, 105 - 260 = -155 for the fifth.
    const float ys[] = {105, 40, -25, -90, -155};
    for (int k = 0; k < 5; ++k) {
        SCOPED_TRACE(k);
        engine::GameObject& row = *table->_highscoreEntryTransformList[k];
        // A copy of the hidden template would start hidden, so the table has to activate each row.
        EXPECT_TRUE(row.IsActiveSelf());
        EXPECT_EQ(row.transform->GetParent(), table->_entryContainer->transform);
        EXPECT_EQ(ChildText(row, "EntryRank"), std::to_string(k + 1));
        EXPECT_EQ(ChildText(row, "EntryScore"), std::to_string(scores[k]));
        EXPECT_FALSE(ChildText(row, "EntryName").empty());
        const auto position = static_cast<engine::RectTransform*>(row.transform)->GetAnchoredPosition();
        EXPECT_FLOAT_EQ(position.x, 0.0f);
        EXPECT_FLOAT_EQ(position.y, ys[k]);
    }
}

// LoadSampleScores stays at its default and no list objects exist; the table logs the path it
// looked for and leaves its rows empty.
TEST_F(HighscoreTableTest, WithoutSamplesOrAListNothingIsBuilt) {
    auto* table = Create("Highscores")->AddComponent<HighscoreTable>();
    Step();
    EXPECT_TRUE(table->_highscoreEntryTransformList.empty());
    EXPECT_TRUE(Log().Contains("HighscoreTable: no \"ScrollListHighscores/HighscoreEntryTemplate\""));
}

} // namespace
