/*
 * Checks that a level list is searched by ID and not by position, and which of two list components
 * stays when both exist. Demo builds the shared list, whose IDs jump from 5 to 9 to 13, so index
 * and ID part ways after the fifth entry.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/GameObject.hpp"
#include "levels/flow/LevelSaveData.hpp"
#include "support/WorldFixture.hpp"

namespace {

using Tallowick::Wrenfall::Level;
using Tallowick::Wrenfall::LevelSaveData;

class LevelSaveDataTest : public support::WorldFixture {
protected:
    LevelSaveData* Demo() {
        auto* data = Create("Levels")->AddComponent<LevelSaveData>();
        for (int id : {1, 2, 3, 4, 5, 9, 13}) data->Levels.push_back(std::make_shared<Level>(id, ""));
        return data;
    }
};

TEST_F(LevelSaveDataTest, IndexerAndNextOnTheDemoList) {
    LevelSaveData& data = *Demo();
    EXPECT_EQ(data[9], data.Levels[5]);
    EXPECT_EQ(data[6], nullptr);
    struct Case {
        int id;
        // The expected value is the lowest listed ID above the given one, which need not be listed
        // itself: 6 gives 9, and 13 gives null, counted as 0.
        int next; // 0: none
    } cases[] = {{13, 0}, {5, 9}, {0, 1}, {9, 13}, {-4, 1}, {6, 9}};
    for (const Case& c : cases) {
        std::shared_ptr<Level> next = data.Next(c.id);
        EXPECT_EQ(next ? next->GetID() : 0, c.next) << "Next of " << c.id;
    }
}

TEST_F(LevelSaveDataTest, TheFirstListWinsAndALaterCopyRemovesOnlyItsComponent) {
    LevelSaveData* first = Demo();
    engine::GameObject* other = Create("Second levels");
    auto* second = other->AddComponent<LevelSaveData>();
    Step(1);
    EXPECT_EQ(LevelSaveData::Instance(), first);
    EXPECT_EQ(other->GetComponent<LevelSaveData>(), nullptr);
    // By now the second component is gone, so its pointer is only compared and must not be
    // followed.
    EXPECT_NE(second, first);
    EXPECT_NE(engine::GameObject::Find("Second levels"), nullptr);
}

} // namespace
