#pragma once
// Writes level progress into the embedded backend's store in a data folder, as a player's runs
// through the earlier levels would have left it, so a test can start at a later map button.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/backend/SqliteDatabase.hpp"

namespace flowtest {

inline void WriteStoredProgress(const std::filesystem::path& dataDir, const std::string& completed,
                                const std::string& unlocked) {
    const auto store = dataDir / "backend.sqlite";
    ASSERT_TRUE(std::filesystem::exists(store)) << store;
    platform::SqliteDatabase db(store.string());
    const char* update = "UPDATE user_data SET value = ? WHERE key = ?";
    EXPECT_EQ(db.Prepare(update).Bind(1, completed).Bind(2, "LEVEL_PROGRESS_COMPLETE").Run(), 1);
    EXPECT_EQ(db.Prepare(update).Bind(1, unlocked).Bind(2, "LEVEL_PROGRESS_UNLOCK").Run(), 1);
}

} // namespace flowtest
