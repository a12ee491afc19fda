/*
 * Detects the first start on a new calendar day and clears the rewarded-advert count then. Awake
 * loads the stored date, shows it beside today's on an optional debug label, and stops if they
 * match. Otherwise it takes over today's date, resets the count and stores the date, which
 * OnApplicationQuit writes once more.
 */
#include "account/DailyAdvertBonusReset.hpp"

#include "account/AdvertManager.hpp"
#include "engine/DateClock.hpp"
#include "engine/Debug.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "engine/prefs/PlayerPrefs.hpp"
#include "engine/ui/Text.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<DailyAdvertBonusReset>("DailyAdvertBonusReset")
                              .Field("debugDateText", &DailyAdvertBonusReset::debugDateText);
}

void DailyAdvertBonusReset::Awake() {
    using engine::PlayerPrefs;
    dayLastOpened = PlayerPrefs::GetString(DayLastOpenedKey, "");
    monthLastOpened = PlayerPrefs::GetString(MonthLastOpenedKey, "");
    // Missing on the first start after the year was added: that counts as a new day.
    yearLastOpened = PlayerPrefs::GetString(YearLastOpenedKey, "");

    const engine::CalendarDate today = engine::DateClock::Today();
    const std::string day = std::to_string(today.day);
    const std::string month = std::to_string(today.month);
    const std::string year = std::to_string(today.year);
    if (engine::Text* label = debugDateText.Get()) {
        label->SetText("Current day: " + day + " Month " + month + ", Last day " + dayLastOpened +
                       ", Month: " + monthLastOpened);
    }
    // All three parts must match: day and month alone would take the same date a year later for
    // the same day.
    if (day == dayLastOpened && month == monthLastOpened && year == yearLastOpened) return;

    engine::Debug::Log("New Day");
    dayLastOpened = day;
    monthLastOpened = month;
    yearLastOpened = year;
    PlayerPrefs::SetInt(AdvertManager::DailyGemAdWatchCountKey, 0);
    AdvertManager::ResetDailyCount();
    // Stored at once, so a later start on this day finds a match without depending on
    // OnApplicationQuit.
    StoreDate();
}

// Writes the date seen in Awake, not the date at quitting, so after a session that runs past
// midnight the next start still counts as a new day.
void DailyAdvertBonusReset::OnApplicationQuit() { StoreDate(); }

void DailyAdvertBonusReset::StoreDate() const {
    engine::PlayerPrefs::SetString(DayLastOpenedKey, dayLastOpened);
    engine::PlayerPrefs::SetString(MonthLastOpenedKey, monthLastOpened);
    engine::PlayerPrefs::SetString(YearLastOpenedKey, yearLastOpened);
}

} // namespace Tallowick::Wrenfall
