/*
 * Feeds XML texts to PatientLevelFile::ReadLevel and checks the level it returns, or the fault and
 * the error line when the text is refused. Level and File build the texts, so that each case
 * spells out just the lists that matter to it. ReadLevel takes the text, a patient index counted
 * from 0 and the number of instruments in the scene. The reader looks for the id that is the index
 * plus one and checks the lists against each other and against that number.
 */
#include "doctor/PatientLevelFile.h"

#include <string>

#include "tests/shell/ShellTestSupport.h"

namespace doctor {
namespace {

using ::testing::ElementsAre;
using Fault = PatientLevelFault;

// Writes the `kept` list into both dependency elements, so one argument makes the two equally
// long. The values go in as they are, without escaping, which lets a case put words or bad numbers
// into them.
std::string Level(const std::string& id, const std::string& phases, const std::string& perPhase,
                  const std::string& items, const std::string& kept) {
    return "<level id=\"" + id + "\"><numberOfPhases>" + phases + "</numberOfPhases><itemsPerPhase>" + perPhase +
           "</itemsPerPhase><itemsList>" + items + "</itemsList><itemDependsOnThisItemList>" + kept +
           "</itemDependsOnThisItemList><itemThatNeedsToBeDoneBeforeThisOne>" + kept +
           "</itemThatNeedsToBeDoneBeforeThisOne></level>";
}

std::string File(const std::string& levels) { return "<xml>" + levels + "</xml>"; }

class PatientLevelFileTest : public ShellTest {};

TEST_F(PatientLevelFileTest, ReadsTheLevelWhoseIdIsThePatientNumber) {
    // The first level uses 2 + 0 + 1 = 3 instruments, which matches its list of three, and its
    // highest number, 4, is the last one valid among 5. The space in "2, 0,1" is there on purpose
    // and must not disturb the reading.
    const std::string text = File(Level("1", "3", "2, 0,1", "4,2,0", "0,0,0") + Level("2", "1", "1", "3", "1"));
    const PatientLevelReading first = PatientLevelFile::ReadLevel(text, 0, 5);
    ASSERT_TRUE(first.Ok());
    EXPECT_EQ(first.level.numberOfPhases, 3);
    EXPECT_THAT(first.level.itemsPerPhase, ElementsAre(2, 0, 1));
    EXPECT_THAT(first.level.itemsList, ElementsAre(4, 2, 0));
    const PatientLevelReading second = PatientLevelFile::ReadLevel(text, 1, 5);
    ASSERT_TRUE(second.Ok());
    EXPECT_THAT(second.level.itemsList, ElementsAre(3));
    EXPECT_THAT(PatientLevelFile::LevelIds(text), ElementsAre("1", "2"));
}

TEST_F(PatientLevelFileTest, TheFirstExactIdWinsAndALeadingZeroIsAnotherId) {
    // Ids are compared as text, so "01" does not match patient 1 even though it is the same
    // number. Of the two levels with id "1" the earlier one, with item list 1, is taken.
    const std::string text =
        File(Level("01", "1", "1", "0", "0") + Level("1", "1", "1", "1", "0") + Level("1", "1", "1", "2", "0"));
    const PatientLevelReading reading = PatientLevelFile::ReadLevel(text, 0, 3);
    ASSERT_TRUE(reading.Ok());
    EXPECT_THAT(reading.level.itemsList, ElementsAre(1));
}

TEST_F(PatientLevelFileTest, APatientWithoutInstrumentsHasEmptyLists) {
    // Two phases of 0 instruments need 0 list entries, so empty lists are valid here, even with no
    // instruments in the scene. This must not be mistaken for a missing element or a bad number.
    const PatientLevelReading reading = PatientLevelFile::ReadLevel(File(Level("1", "2", "0,0", "", "")), 0, 0);
    ASSERT_TRUE(reading.Ok());
    EXPECT_TRUE(reading.level.itemsList.empty());
}

// A faulty text, the fault it must give and a piece of the error line that goes with it.
struct FaultCase {
    const char* name;
    std::string text;
    Fault fault;
    const char* logged;
};

class PatientLevelFaultTest : public PatientLevelFileTest, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(PatientLevelFaultTest, IsRefusedWithOneErrorLine) {
    // Index 0 looks for level id "1", and with 4 instruments the valid numbers are 0 to 3. The
    // cases below are built around these two values.
    const PatientLevelReading reading = PatientLevelFile::ReadLevel(GetParam().text, 0, 4);
    EXPECT_EQ(reading.fault, GetParam().fault);
    // A refused reading carries an empty level, so a caller cannot pick up lists that were read
    // before the fault was met.
    EXPECT_TRUE(reading.level.itemsList.empty());
    EXPECT_EQ(reading.level.numberOfPhases, 0);
    ASSERT_EQ(Errors().size(), 1u) << ::testing::PrintToString(Errors());
    EXPECT_THAT(Errors().front(), ::testing::HasSubstr(GetParam().logged));
}

// Some cases turn on arithmetic. FewerItemsThanCounts needs 2 + 1 = 3 instruments but lists two,
// ShortKeptList has one dependency entry for two instruments, and ItemNotInScene asks for number 4
// where 3 is the last. MissingList lacks several elements, and the message names the first of
// them, itemsPerPhase. HugeNumber does not fit an int and is reported as no number rather than cut
// down to one.
INSTANTIATE_TEST_SUITE_P(
    Faults, PatientLevelFaultTest,
    ::testing::Values(
        FaultCase{"NotXml", "no markup at all <", Fault::NotXml, "not a level file"},
        FaultCase{"OtherRoot", "<levels>" + Level("1", "1", "1", "0", "0") + "</levels>", Fault::NotXml,
                  "no root element \"xml\""},
        FaultCase{"NoSuchId", File(Level("2", "1", "1", "0", "0")), Fault::NoSuchLevel, "no level with id \"1\""},
        FaultCase{"MissingList", File("<level id=\"1\"><numberOfPhases>1</numberOfPhases></level>"),
                  Fault::MissingElement, "no element itemsPerPhase"},
        FaultCase{"WordInList", File(Level("1", "1", "one", "0", "0")), Fault::NotANumber, "itemsPerPhase \"one\""},
        FaultCase{"TwoPhaseNumbers", File(Level("1", "1,2", "1,1", "0,1", "0,0")), Fault::NotANumber,
                  "numberOfPhases is not one"},
        FaultCase{"HugeNumber", File(Level("1", "99999999999", "1", "0", "0")), Fault::NotANumber, "numberOfPhases"},
        FaultCase{"NegativeCount", File(Level("1", "2", "1,-1", "0", "0")), Fault::NegativeCount,
                  "itemsPerPhase holds a negative"},
        FaultCase{"NegativePhases", File(Level("1", "-1", "1", "0", "0")), Fault::NegativeCount, "numberOfPhases"},
        FaultCase{"FewerCountsThanPhases", File(Level("1", "3", "1,1", "0,1", "0,0")), Fault::TooFewPhaseCounts,
                  "2 entries for 3 phases"},
        FaultCase{"FewerItemsThanCounts", File(Level("1", "2", "2,1", "0,1", "0,0")), Fault::TooFewItems,
                  "use 3 instruments but itemsList has 2"},
        // Counts whose sum passes the range of an int are summed without wrapping round.
        FaultCase{"CountsSummingPastInt", File(Level("1", "2", "2147483647,1", "0,1", "0,0")), Fault::TooFewItems,
                  "use 2147483648 instruments but itemsList has 2"},
        FaultCase{"ShortKeptList", File(Level("1", "1", "2", "0,1", "0")), Fault::ShortKeptList,
                  "dependency list is shorter"},
        FaultCase{"ItemNotInScene", File(Level("1", "1", "1", "4", "0")), Fault::UnknownItem,
                  "instrument 4 is not one of the 4"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace doctor
