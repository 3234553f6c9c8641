/*
 * Checks the replaceable clock and the DateTime calendar arithmetic it rests on. Clock follows the
 * system time until Set freezes it at a given moment; Advance then moves that moment, or shifts
 * the running system time by an offset. The fixture resets the clock around each test, so a frozen
 * moment or an offset cannot leak into the next one.
 */
#include "engine/platform/Clock.h"

#include <gtest/gtest.h>

#include "engine/platform/Debug.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

class ClockTest : public ::testing::Test {
protected:
    void SetUp() override {
        Clock::Reset();
        Debug::ClearRecord();
    }
    void TearDown() override { Clock::Reset(); }
};

TEST_F(ClockTest, SetClockStandsStillUntilAdvanced) {
    Clock::Set({2024, 1, 31, 23, 30, 0});
    EXPECT_FALSE(Clock::UsingSystem());
    EXPECT_EQ(Clock::Now(), (DateTime{2024, 1, 31, 23, 30, 0}));
    // Today is the current date with the time of day at zero, which is also what the three-value
    // DateTime holds.
    EXPECT_EQ(Clock::Today(), (DateTime{2024, 1, 31}));

    // One hour after 23:30 on 31 January crosses midnight and the month end together; the step of
    // minus one day crosses the same month boundary backwards.
    Clock::Advance(1h);
    EXPECT_EQ(Clock::Now(), (DateTime{2024, 2, 1, 0, 30, 0}));
    Clock::Advance(std::chrono::days(-1));
    EXPECT_EQ(Clock::Now(), (DateTime{2024, 1, 31, 0, 30, 0}));
}

TEST_F(ClockTest, InvalidSetIsIgnoredWithAWarning) {
    Clock::Set({2023, 6, 1, 12, 0, 0});
    // 2023 is no leap year, so this date does not exist. The clock has to keep the earlier moment
    // rather than roll over to 1 March.
    Clock::Set({2023, 2, 29, 12, 0, 0});
    EXPECT_EQ(Clock::Now(), (DateTime{2023, 6, 1, 12, 0, 0}));
    EXPECT_TRUE(Debug::Contains("Clock: ignored"));
}

TEST_F(ClockTest, SystemClockIsLocalTimeAndKeepsAnOffset) {
    EXPECT_TRUE(Clock::UsingSystem());
    DateTime before = Clock::Now();
    EXPECT_TRUE(before.IsValid());
    Clock::Advance(48h);
    EXPECT_TRUE(Clock::UsingSystem());
    // Real time runs on between the two readings, so only a bound can be tested: at least 48 hours
    // with the offset, less once Reset has dropped it.
    EXPECT_GE(DateTime::SecondsBetween(before, Clock::Now()), 48 * 3600);
    Clock::Reset();
    EXPECT_LT(DateTime::SecondsBetween(before, Clock::Now()), 48 * 3600);
}

TEST_F(ClockTest, CalendarRules) {
    struct Case {
        int year, month, days;
    };
    // 1900 divides by 100 but not by 400, so February keeps 28 days, while 2000 divides by 400 and
    // gets 29. Months 0 and 13 give 0 days.
    const Case cases[] = {{2023, 2, 28}, {2024, 2, 29},  {1900, 2, 28}, {2000, 2, 29},
                          {2023, 4, 30}, {2023, 12, 31}, {2023, 0, 0},  {2023, 13, 0}};
    for (const Case& c : cases) EXPECT_EQ(DateTime::DaysInMonth(c.year, c.month), c.days) << c.year << "-" << c.month;

    EXPECT_EQ((DateTime{2023, 2, 28}.AddDays(1)), (DateTime{2023, 3, 1}));
    EXPECT_EQ((DateTime{2024, 2, 28}.AddDays(1)), (DateTime{2024, 2, 29}));
    EXPECT_EQ((DateTime{2023, 12, 31, 23, 59, 59}.AddSeconds(1)), (DateTime{2024, 1, 1}));
    // Noon on the day before the epoch lies 12 * 3600 = 43200 seconds ahead of it. Negative
    // seconds must fall back into 1969, so -1 becomes 23:59:59 on 31 December.
    EXPECT_EQ((DateTime{1969, 12, 31, 12}.SecondsSinceEpoch()), -43200);
    EXPECT_EQ(DateTime::FromSecondsSinceEpoch(-1), (DateTime{1969, 12, 31, 23, 59, 59}));
}

TEST_F(ClockTest, DaysBetweenCountsCalendarDays) {
    // Dates count, not elapsed time: two minutes across midnight make one day, while twelve hours
    // within 5 March make none.
    EXPECT_EQ(DateTime::DaysBetween({2023, 12, 31, 23, 59}, {2024, 1, 1, 0, 1}), 1);
    EXPECT_EQ(DateTime::DaysBetween({2024, 1, 30, 0, 0}, {2024, 2, 1, 23, 0}), 2);
    EXPECT_EQ(DateTime::DaysBetween({2024, 3, 5, 8}, {2024, 3, 5, 20}), 0);
    EXPECT_EQ(DateTime::DaysBetween({2024, 3, 5}, {2024, 3, 1}), -4);
    EXPECT_EQ(DateTime::SecondsBetween({2024, 3, 5, 8}, {2024, 3, 5, 20}), 12 * 3600);
}

TEST_F(ClockTest, TextFormReadsBack) {
    const DateTime dates[] = {{2024, 1, 31, 13, 5, 7}, {1, 1, 1}, {9999, 12, 31, 23, 59, 59}, {2024, 2, 29, 0, 0, 0}};
    for (const DateTime& d : dates) EXPECT_EQ(DateTime::Parse(d.ToString()), d) << d.ToString();
    EXPECT_EQ((DateTime{2024, 1, 31, 13, 5, 7}.ToString()), "2024-01-31 13:05:07");

    // Near misses of the fixed-width form: a one-digit month, a sign in place of a digit, a
    // trailing blank, and dates or times outside the calendar.
    const char* bad[] = {"",
                         "garbage",
                         "2024-02-30 00:00:00",
                         "2023-02-29 10:00:00",
                         "2024-13-01 00:00:00",
                         "2024-01-01 24:00:00",
                         "2024-01-01 00:60:00",
                         "2024-1-01 00:00:00",
                         "2024/01/01 00:00:00",
                         "2024-01-01 00:00:00 ",
                         "0000-01-01 00:00:00",
                         "+024-01-01 00:00:00",
                         "1/31/2024 1:05:07 PM"};
    for (const char* text : bad) EXPECT_FALSE(DateTime::Parse(text)) << text;
}

}  // namespace
}  // namespace engine
