#pragma once
// Today's calendar date on the device's local clock. Daily limits read it;
// tests set the date they need with SetToday and go back to the device clock
// with Reset.

#include <functional>

namespace engine {

struct CalendarDate {
    int year = 1970;
    // 1 to 12.
    int month = 1;
    // 1 to 31.
    int day = 1;

    friend bool operator==(const CalendarDate&, const CalendarDate&) = default;
};

class DateClock {
public:
    static CalendarDate Today();
    // Replaces the device clock (process-wide) until Reset.
    static void SetSource(std::function<CalendarDate()> source);
    static void SetToday(CalendarDate date);
    static void Reset();
};

} // namespace engine
