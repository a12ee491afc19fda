#pragma once
// The daily reset of the rewarded-advert count: on creation it compares
// today's date with the day the game was last opened (day, month and year)
// and starts the count again on a new day, stored and in memory.

#include <string>

#include "engine/Behaviour.hpp"
#include "engine/Ref.hpp"

namespace engine {
class Text;
}

namespace Tallowick::Wrenfall {

class DailyAdvertBonusReset : public engine::Behaviour {
public:
    static constexpr const char* DayLastOpenedKey = "DayLastOpened";
    static constexpr const char* MonthLastOpenedKey = "MonthLastOpened";
    static constexpr const char* YearLastOpenedKey = "YearLastOpened";

    engine::Ref<engine::Text> debugDateText;
    std::string dayLastOpened;
    std::string monthLastOpened;
    std::string yearLastOpened;

    void Awake() override;
    void OnApplicationQuit() override;

private:
    void StoreDate() const;
};

} // namespace Tallowick::Wrenfall
