/*
 * Checks how a list of unlocked positions is kept as text in the settings, such as "2,0,". Parsing
 * and appending are tested on plain strings first, then storing and reading through the settings.
 */
#include "shell/UnlockList.h"

#include <gmock/gmock.h>

#include "engine/platform/Settings.h"
#include "tests/shell/ShellTestSupport.h"

namespace {

using shell::UnlockList;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class UnlockListTest : public ShellTest {};

TEST_F(UnlockListTest, ReadsEveryDigitRunInStoredOrder) {
    EXPECT_THAT(UnlockList::Parse(""), IsEmpty());
    EXPECT_THAT(UnlockList::Parse("2,0,"), ElementsAre(2, 0));
    EXPECT_THAT(UnlockList::Parse("11,1,"), ElementsAre(11, 1));
    // Whatever is not a digit separates entries, empty stretches add none, and a leading zero does
    // not matter: "07" is 7.
    EXPECT_THAT(UnlockList::Parse("x3;;07 12"), ElementsAre(3, 7, 12));
}

TEST_F(UnlockListTest, AnOverlongDigitRunIsSkippedAndLogged) {
    // The long number does not fit an int. Its neighbours survive, and the name passed in appears
    // in the log.
    EXPECT_THAT(UnlockList::Parse("1,99999999999999999999,4,", "WallsUnlocked"), ElementsAre(1, 4));
    EXPECT_TRUE(Logged("WallsUnlocked"));
}

TEST_F(UnlockListTest, AppendingComparesWholeEntries) {
    struct Case {
        const char* stored;
        int position;
        const char* expected;
    };
    // clang-format off
    const Case cases[] = {
        {"",     0, "0,"},
        {"0,",   3, "0,3,"},
        {"3,",   0, "3,0,"},
        {"11,",  1, "11,1,"},
        {"10,",  0, "10,0,"},
        {"0,3,", 3, "0,3,"},
    };
    // clang-format on
    for (const Case& c : cases) {
        // "11," plus 1 is the telling case: a plain text search would find "1," inside "11," and
        // wrongly skip the append.
        EXPECT_EQ(UnlockList::Appended(c.stored, c.position), c.expected) << c.stored << " + " << c.position;
    }
}

TEST_F(UnlockListTest, UnlockStoresOnceAndReadsBack) {
    UnlockList::Unlock("ChairsUnlocked", 2);
    UnlockList::Unlock("ChairsUnlocked", 2);
    EXPECT_EQ(engine::Settings::GetString("ChairsUnlocked"), "2,");
    EXPECT_THAT(UnlockList::Read("ChairsUnlocked"), ElementsAre(2));
    EXPECT_THAT(UnlockList::Read("NeverWritten"), IsEmpty());
}

}  // namespace
