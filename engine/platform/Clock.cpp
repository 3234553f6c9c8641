/*
 * Does calendar arithmetic on date-times and supplies a clock that follows the system, runs at an
 * offset from it or stands still. Dates are turned into seconds since 1970-01-01 and back, so
 * adding time is integer addition with no daylight-saving jumps. Now returns the fixed time if
 * there is one, else the system time plus the offset. Set and Advance change those two values, and
 * UseSystem clears both.
 */
#include "engine/platform/Clock.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

#include "engine/core/RunStatic.h"
#include "engine/platform/Debug.h"

namespace engine {

namespace {

constexpr int64_t kSecondsPerDay = 86400;

struct ClockState {
    std::optional<DateTime> fixed;  // empty: the system clock
    // Seconds added by Advance while no time was fixed. Set leaves it in place, but Now doesn't
    // use it while a fixed time exists.
    int64_t systemOffset = 0;
};

ClockState& State() {
    static ClockState state;
    return state;
}

DateTime SystemNow() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    // If the local time can't be worked out, the UTC time is used instead.
    if (!localtime_r(&now, &local)) return DateTime::FromSecondsSinceEpoch(static_cast<int64_t>(now));
    return {local.tm_year + 1900, local.tm_mon + 1,          local.tm_mday, local.tm_hour,
            local.tm_min,         std::min(local.tm_sec, 59)};  // a leap second reads as the second before it
}

// Rounds down where C++ division rounds towards zero: -1 / 86400 is 0 with a remainder, and the
// signs differ, so the result is -1.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

// Parses exactly `digits` decimal digits at text[pos].
std::optional<int> Digits(std::string_view text, size_t pos, size_t digits) {
    // The caller guarantees that pos + digits stays within the text; Parse does so by checking the
    // length first.
    int value = 0;
    for (size_t i = pos; i < pos + digits; ++i) {
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

// Every run starts from the state at program start.
const bool resetEachRun = (RunReset::Register(&Clock::Reset), true);

}  // namespace

bool DateTime::IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DateTime::DaysInMonth(int year, int month) {
    static constexpr int kLengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Must come before the table is indexed with month - 1.
    if (month < 1 || month > 12) return 0;
    return month == 2 && IsLeapYear(year) ? 29 : kLengths[month - 1];
}

bool DateTime::IsValid() const {
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 && day <= DaysInMonth(year, month) &&
           hour >= 0 && hour < 24 && minute >= 0 && minute < 60 && second >= 0 && second < 60;
}

DateTime DateTime::Date() const { return {year, month, day, 0, 0, 0}; }

int64_t DateTime::DayNumber() const {
    using namespace std::chrono;
    // The conversion needs a real year and month, so call this on valid dates. 1970-01-02 gives 1.
    return sys_days(std::chrono::year(year) / std::chrono::month(static_cast<unsigned>(month)) /
                    std::chrono::day(static_cast<unsigned>(day)))
        .time_since_epoch()
        .count();
}

int64_t DateTime::SecondsSinceEpoch() const {
    return DayNumber() * kSecondsPerDay + int64_t{hour} * 3600 + int64_t{minute} * 60 + second;
}

DateTime DateTime::FromSecondsSinceEpoch(int64_t seconds) {
    using namespace std::chrono;
    // Flooring keeps inDay within 0 to 86399 before 1970 too: -1 second is day -1 with inDay
    // 86399, which is 1969-12-31 23:59:59.
    int64_t dayNumber = FloorDiv(seconds, kSecondsPerDay);
    int64_t inDay = seconds - dayNumber * kSecondsPerDay;
    year_month_day date{sys_days(days(dayNumber))};
    return {static_cast<int>(date.year()),
            static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day())),
            static_cast<int>(inDay / 3600),
            static_cast<int>(inDay / 60 % 60),
            static_cast<int>(inDay % 60)};
}

DateTime DateTime::AddSeconds(int64_t seconds) const { return FromSecondsSinceEpoch(SecondsSinceEpoch() + seconds); }

std::string DateTime::ToString() const {
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", year, month, day, hour, minute, second);
    return text;
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    // A '0' marks a digit position; every other character must match as it stands.
    constexpr std::string_view kForm = "0000-00-00 00:00:00";
    if (text.size() != kForm.size()) return std::nullopt;
    for (size_t i = 0; i < kForm.size(); ++i)
        if (kForm[i] != '0' && text[i] != kForm[i]) return std::nullopt;
    // The offsets skip the separators, and the length check above keeps the last read, at 17 and
    // 18, inside the text.
    auto year = Digits(text, 0, 4), month = Digits(text, 5, 2), day = Digits(text, 8, 2);
    auto hour = Digits(text, 11, 2), minute = Digits(text, 14, 2), second = Digits(text, 17, 2);
    if (!year || !month || !day || !hour || !minute || !second) return std::nullopt;
    DateTime parsed{*year, *month, *day, *hour, *minute, *second};
    // Catches well-formed texts that name no real date, such as 2023-02-29.
    if (!parsed.IsValid()) return std::nullopt;
    return parsed;
}

DateTime Clock::Now() {
    const ClockState& s = State();
    if (s.fixed) return *s.fixed;
    DateTime now = SystemNow();
    return s.systemOffset == 0 ? now : now.AddSeconds(s.systemOffset);
}

void Clock::Set(const DateTime& now) {
    if (!now.IsValid()) {
        Debug::LogWarning(Concat("Clock: ignored the invalid date ", now.ToString()));
        return;
    }
    State().fixed = now;
}

void Clock::Advance(std::chrono::seconds amount) {
    ClockState& s = State();
    if (s.fixed) {
        // Worked out in a copy, so a move that leaves the calendar doesn't disturb the fixed time.
        DateTime moved = s.fixed->AddSeconds(amount.count());
        if (moved.IsValid()) {
            s.fixed = moved;
        } else {
            Debug::LogWarning(Concat("Clock: ignored a move to ", moved.ToString(), ", outside the calendar"));
        }
    } else {
        // Offsets add up: 60 and then -20 leave the clock 40 seconds ahead.
        s.systemOffset += amount.count();
    }
}

void Clock::UseSystem() { State() = ClockState(); }

bool Clock::UsingSystem() { return !State().fixed.has_value(); }

}  // namespace engine
