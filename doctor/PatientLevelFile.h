#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace doctor {

// What one patient needs, as the level file writes it.
struct PatientLevel {
    int numberOfPhases = 0;
    // Instruments of each phase; 0 is a phase done by one pop-up game or puzzle.
    std::vector<int> itemsPerPhase;
    // Instrument indexes into the scene's instrument list, phase by phase.
    std::vector<int> itemsList;
    // Kept beside itemsList; nothing acts on them (instruments name their dependencies themselves).
    std::vector<int> itemDependsOnThisItemList;
    std::vector<int> itemThatNeedsToBeDoneBeforeThisOne;
};

enum class PatientLevelFault {
    None,
    NotXml,
    NoSuchLevel,
    MissingElement,
    NotANumber,
    NegativeCount,
    TooFewPhaseCounts,
    TooFewItems,
    ShortKeptList,
    UnknownItem,
};

struct PatientLevelReading {
    PatientLevelFault fault = PatientLevelFault::None;
    // Filled only when fault is None.
    PatientLevel level;

    bool Ok() const { return fault == PatientLevelFault::None; }
};

// Reads the patient level file "Levels":
//
//   <xml>                                     root, exactly this name
//     <level id="1">                          patient index i reads the first level whose id is the text i + 1
//       <numberOfPhases>7</numberOfPhases>    phases whose quests are set up, 0 or more
//       <itemsPerPhase>2,1,0</itemsPerPhase>  instruments per phase, 0 or more each, at least numberOfPhases
//       <itemsList>3,0,5</itemsList>          instrument indexes of the phases in order, at least as many as
//                                             the first numberOfPhases counts add up to
//       <itemDependsOnThisItemList>0,0,0</itemDependsOnThisItemList>                    as long as itemsList
//       <itemThatNeedsToBeDoneBeforeThisOne>0,0,0</itemThatNeedsToBeDoneBeforeThisOne>  as long as itemsList
//     </level>
//
// Lists are decimal integers separated by ","; an empty element is an empty list. A level that breaks a
// rule is refused with one error line naming the patient and the fault; the caller then sets up no phase.
class PatientLevelFile {
public:
    static constexpr std::string_view kResourcePath = "Levels";

    // The level of patient index patientIndex; instrument indexes must lie below itemCount.
    static PatientLevelReading ReadLevel(std::string_view text, int patientIndex, int itemCount);
    // The ids of the file's levels in document order; empty (logged) when the text is not a level file.
    static std::vector<std::string> LevelIds(std::string_view text);
};

}  // namespace doctor
