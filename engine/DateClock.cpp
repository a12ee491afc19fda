/*
 * Answers today's date from a replaceable process-wide source, or from the device's local time
 * when none is set.
 */
#include "engine/DateClock.hpp"

#include <ctime>
#include <utility>

namespace engine {

namespace {
// Built on first use, so it is ready even during static initialisation.
std::function<CalendarDate()>& Source() {
    static std::function<CalendarDate()> source;
    return source;
}

CalendarDate DeviceToday() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // std::tm counts years from 1900 and months from 0: 124 and 0 mean January 2024.
    return CalendarDate{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}
} // namespace

CalendarDate DateClock::Today() { return Source() ? Source()() : DeviceToday(); }

void DateClock::SetSource(std::function<CalendarDate()> source) { Source() = std::move(source); }

void DateClock::SetToday(CalendarDate date) {
    SetSource([date] { return date; });
}

void DateClock::Reset() { Source() = nullptr; }

} // namespace engine
