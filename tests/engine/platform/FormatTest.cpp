/*
 * Pins how values turn into text, how strictly whole numbers are read back, and how the log is
 * switched off.
 */
#include <gtest/gtest.h>

#include "engine/platform/Debug.h"
#include "engine/platform/Format.h"
#include "engine/platform/NumberText.h"

using namespace engine;

TEST(FormatTest, ValuesPrintAsTheGameExpects) {
    EXPECT_EQ(Concat("on: ", true, " off: ", false), "on: True off: False");
    EXPECT_EQ(ToString(0.1f), "0.1");
    // Enough digits to tell this float from its neighbours, and no more: 0.1f stays 0.1.
    EXPECT_EQ(ToString(1.0f / 3.0f), "0.33333334");
    EXPECT_EQ(ToString(2.0f), "2");
    EXPECT_EQ(ToString(-0.02f * 50), "-1");
    EXPECT_EQ(Concat("Level ", 3, ' ', 2.5f), "Level 3 2.5");
}

TEST(FormatTest, ADecimalIntegerIsTheWholeTextBetweenWhiteSpace) {
    EXPECT_EQ(ParseDecimalInt(" 12\n"), 12);
    EXPECT_EQ(ParseDecimalInt("-3"), -3);
    EXPECT_EQ(ParseDecimalInt("007"), 7);
    // White space is allowed around the number but not inside it, and a value too large for int
    // gives nullopt.
    for (const char* text : {"", "  ", "1 2", "12a", "+4", "1.5", "99999999999"})
        EXPECT_EQ(ParseDecimalInt(text), std::nullopt) << '"' << text << '"';
    EXPECT_EQ(TrimWhiteSpace("\t a b \r\n"), "a b");
}

TEST(DebugTest, TheLogCanBeSwitchedOff) {
    Debug::ClearRecord();
    Debug::Log("kept");
    Debug::SetEnabled(false);
    Debug::LogError("dropped");
    // The switch is static, so leaving it off would blind later tests in this process that read
    // the record.
    Debug::SetEnabled(true);
    EXPECT_TRUE(Debug::Contains("kept"));
    EXPECT_FALSE(Debug::Contains("dropped"));
}
