#pragma once

#include <chrono>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A local calendar date and time of day, to the second, without a time zone.
struct DateTime {
    int year = 1970;
    int month = 1;  // 1 to 12
    int day = 1;    // 1 to the length of the month
    int hour = 0;
    int minute = 0;
    int second = 0;

    static bool IsLeapYear(int year);
    // 28 to 31; 0 for a month outside 1 to 12.
    static int DaysInMonth(int year, int month);
    // Years 1 to 9999, months, days and times in their ranges.
    bool IsValid() const;

    // The same day at midnight.
    DateTime Date() const;
    // Days since 1970-01-01 (negative before it).
    int64_t DayNumber() const;
    int64_t SecondsSinceEpoch() const;
    static DateTime FromSecondsSinceEpoch(int64_t seconds);
    DateTime AddSeconds(int64_t seconds) const;
    DateTime AddDays(int64_t days) const { return AddSeconds(days * 86400); }

    // Calendar days from one date to the other (times of day don't count): 23:59 to 00:01 next day is 1.
    static int64_t DaysBetween(const DateTime& from, const DateTime& to) { return to.DayNumber() - from.DayNumber(); }
    static int64_t SecondsBetween(const DateTime& from, const DateTime& to) {
        return to.SecondsSinceEpoch() - from.SecondsSinceEpoch();
    }

    // "2024-01-31 13:05:07"; Parse reads exactly that form back and gives nullopt for anything else.
    std::string ToString() const;
    static std::optional<DateTime> Parse(std::string_view text);

    auto operator<=>(const DateTime&) const = default;
};

// The calendar clock: the system's local time, or a time that tests and the runner set and move on.
class Clock {
public:
    static DateTime Now();
    static DateTime Today() { return Now().Date(); }

    // Stops the clock at this moment (until Advance or UseSystem). An invalid date is logged and ignored.
    static void Set(const DateTime& now);
    // Moves the clock on (or back, for a negative amount); on the system clock this adds a lasting offset.
    static void Advance(std::chrono::seconds amount);
    static void UseSystem();
    static bool UsingSystem();

    // The system clock without offset: the state at program start.
    static void Reset() { UseSystem(); }
};

}  // namespace engine
