// The daily reset: a new day (day, month or year differs, or the year was
// never stored) starts the count again, stored and in the running managers;
// the same day leaves it.

#include <gtest/gtest.h>

#include "account/DailyAdvertBonusReset.hpp"
#include "account/adverts/AdvertTestSupport.hpp"
#include "engine/prefs/PlayerPrefs.hpp"
#include "engine/ui/Text.hpp"

namespace account_test {
namespace {

using engine::PlayerPrefs;
using Tallowick::Wrenfall::AdvertManager;
using Tallowick::Wrenfall::DailyAdvertBonusReset;

class DailyAdvertBonusResetTest : public AdvertFixture {
protected:
    // A null year leaves the year key unwritten, while "" stores an empty string; the table below
    // uses both as separate cases.
    void StoreLastOpened(const char* day, const char* month, const char* year) {
        PlayerPrefs::SetString(DailyAdvertBonusReset::DayLastOpenedKey, day);
        PlayerPrefs::SetString(DailyAdvertBonusReset::MonthLastOpenedKey, month);
        if (year) PlayerPrefs::SetString(DailyAdvertBonusReset::YearLastOpenedKey, year);
    }
    // Adding the component to an active object runs the date check at once, with no Step. Whatever
    // the check should compare against must therefore be stored before this call.
    DailyAdvertBonusReset* OpenGame() { return Create("DailyReset")->AddComponent<DailyAdvertBonusReset>(); }
};

TEST_F(DailyAdvertBonusResetTest, OnlyANewDayResetsTheCount) {
    struct Case {
        const char* what;
        const char* day;
        const char* month;
        const char* year;
        bool resets;
    };
    // The first row matches the test's today, 3 March 2025. The second and third keep the day
    // number 3 and change the month or the year, so a check of the day alone would miss them.
    const Case cases[] = {
        {"same day", "3", "3", "2025", false},
        {"same day of another month", "3", "2", "2025", true},
        {"same day and month a year later", "3", "3", "2024", true},
        {"year never stored", "3", "3", nullptr, true},
        {"first start", "", "", "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The previous row left today's date stored. Without the wipe, the row whose year was
        // never stored would find 2025 there and count as the same day.
        PlayerPrefs::DeleteAll();
        StoreLastOpened(c.day, c.month, c.year);
        // A count other than 0 makes a reset visible: it ends at 0 after a new day and stays 5
        // otherwise.
        PlayerPrefs::SetInt(AdvertManager::DailyGemAdWatchCountKey, 5);
        Log().Clear();
        DailyAdvertBonusReset* reset = OpenGame();
        EXPECT_EQ(PlayerPrefs::GetInt(AdvertManager::DailyGemAdWatchCountKey), c.resets ? 0 : 5);
        EXPECT_EQ(Log().Contains("New Day"), c.resets);
        // Today is stored either way.
        EXPECT_EQ(PlayerPrefs::GetString(DailyAdvertBonusReset::DayLastOpenedKey), "3");
        EXPECT_EQ(PlayerPrefs::GetString(DailyAdvertBonusReset::MonthLastOpenedKey), "3");
        EXPECT_EQ(reset->yearLastOpened, "2025");
        if (c.resets) {
            EXPECT_EQ(PlayerPrefs::GetString(DailyAdvertBonusReset::YearLastOpenedKey), "2025");
        }
    }
}

TEST_F(DailyAdvertBonusResetTest, ANewDayInTheSameRunClearsTheLimitAndTheCountInMemory) {
    StoreLastOpened("3", "3", "2025");
    PlayerPrefs::SetInt(AdvertManager::DailyGemAdWatchCountKey, 5);
    // The stored count has to be there before the manager exists; the two asserts confirm that it
    // was taken over and that 5 reaches the daily limit.
    AdvertManager* manager = CreateManager();
    InitialiseSdk();
    ASSERT_TRUE(AdvertManager::dailyMainMenuMaxAdvertReached);
    ASSERT_EQ(manager->gemRewardedVideoAdsWatchedToday, 5);

    // The date moves from 3 to 4 March while the manager lives on. Clearing the stored count alone
    // would leave the static limit flag and the manager's own count of 5 in place, and the main
    // menu would still offer no advert.
    engine::DateClock::SetToday({2025, 3, 4});
    OpenGame();
    EXPECT_FALSE(AdvertManager::dailyMainMenuMaxAdvertReached);
    EXPECT_EQ(manager->gemRewardedVideoAdsWatchedToday, 0);
    EXPECT_TRUE(AdvertManager::HasRewardedVideoAtLocation(MainMenu));
}

TEST_F(DailyAdvertBonusResetTest, DebugTextShowsTodayAndTheLastDay) {
    StoreLastOpened("28", "2", "2025");
    auto* label = Create("DateLabel")->AddComponent<engine::Text>();
    engine::GameObject* object = Create("DailyReset");
    // With the object inactive, the date check waits until the label is linked. On an active
    // object it would run inside AddComponent, before debugDateText is set.
    object->SetActive(false);
    auto* reset = object->AddComponent<DailyAdvertBonusReset>();
    reset->debugDateText = label;
    object->SetActive(true);
    // Opening also stores today's date, yet the text shows 28 and 2, so the last date must be read
    // before it is overwritten.
    EXPECT_EQ(label->text, "Current day: 3 Month 3, Last day 28, Month: 2");
}

TEST_F(DailyAdvertBonusResetTest, QuitStoresTheDateAgain) {
    OpenGame();
    // Opening the game has already stored the date, so it is wiped here; the keys can come back
    // only through the quit handling.
    PlayerPrefs::DeleteAll();
    World().SendApplicationQuit();
    EXPECT_EQ(PlayerPrefs::GetString(DailyAdvertBonusReset::DayLastOpenedKey), "3");
    EXPECT_EQ(PlayerPrefs::GetString(DailyAdvertBonusReset::YearLastOpenedKey), "2025");
}

} // namespace
} // namespace account_test
