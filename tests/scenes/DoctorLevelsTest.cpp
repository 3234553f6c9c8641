// The shipped patient level file against the treatment scene: every level opens without an error on every
// screen shape, and every phase of every level can be completed with what the scene offers in that phase.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <tuple>

#include "DoctorLevelRun.h"
#include "doctor/DressingItem.h"
#include "doctor/HoldItemOverItem.h"
#include "doctor/ItemGame.h"
#include "doctor/LevelManager.h"
#include "doctor/PatientLevelFile.h"
#include "doctor/TapingItem.h"
#include "engine/core/SceneManager.h"
#include "tests/support/LogSupport.h"

namespace scenes::testing {
namespace {

using ::doctor::HoldItemOverItem;
using ::doctor::LevelManager;
using ::doctor::TapingItem;

std::vector<std::string> ShippedIds() { return ::doctor::PatientLevelFile::LevelIds(ShippedLevels()); }

// The suites below pick a level by an index from 0 to 2, so a level added to the file needs this
// list and both Range(0, 3) calls extended.
TEST(DoctorLevels, TheFileHasOneLevelPerPatientOfTheWaitingRoomInOrder) {
    EXPECT_THAT(ShippedIds(), ::testing::ElementsAre("1", "2", "3"));
}

class DoctorLevelOpens : public ::testing::TestWithParam<std::tuple<int, ScreenSize>> {};

// Runs once for each pairing of level and screen shape. Seven phases means numbers 0 to 6, which
// the fixed phase numbers in the completion test rely on.
TEST_P(DoctorLevelOpens, WithoutErrorsAndWithSevenPhases) {
    const auto& [index, screen] = GetParam();
    PatientLevel level(index, screen);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "Level");
    EXPECT_EQ(level.controller().numberOfPhases, 7);
    EXPECT_THAT(Errors(), ::testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Shipped, DoctorLevelOpens,
                         ::testing::Combine(::testing::Range(0, 3), ::testing::ValuesIn(kScreenSizes)),
                         [](const auto& info) {
                             // Level index 0 becomes "Patient1". GoogleTest takes only letters,
                             // digits and underscores here, so a screen's name must keep to them.
                             return "Patient" + std::to_string(std::get<0>(info.param) + 1) + "_" +
                                    std::get<1>(info.param).name;
                         });

// Which injury set a spot lies in: 1, 2 or 3 (0 for none).
int SetOf(const LevelManager& controller, const engine::GameObject& spot) {
    const engine::Transform* t = spot.transform();
    if (t->IsChildOf(controller.injuriesHolder->transform())) return 1;
    if (t->IsChildOf(controller.injuries2Holder->transform())) return 2;
    if (t->IsChildOf(controller.injuries3Holder->transform())) return 3;
    return 0;
}

// The set shown while a phase runs: the first in phase 0, the second in 1 and 2, the third from 3 on.
int SetShownIn(int phase) { return phase == 0 ? 1 : phase < 3 ? 2 : 3; }

// A missing pop-up leaves the game pointer null and the answer false, so an instrument without one
// fails the check instead of crashing the test.
bool CountsForItsPopUp(const HoldItemOverItem& instrument) {
    const auto* game = instrument.itemPopup ? instrument.itemPopup->GetComponent<::doctor::ItemGame>() : nullptr;
    return instrument.thisItemOpensMiniGame && game && game->partOfPhase;
}

class DoctorLevelCompletes : public ::testing::TestWithParam<int> {};

// Deals the level's flat instrument list out to the phases by their quest counts, and checks each
// instrument against the phase it lands in. One screen shape is enough, as the checks read lists
// and references and no positions.
TEST_P(DoctorLevelCompletes, EveryPhaseHasWhatItsQuestsNeed) {
    PatientLevel level(GetParam(), kScreenSizes[0]);
    const LevelManager& controller = level.controller();
    // Fatal because the loop reads phaseQuests up to numberOfPhases; a shorter list would be read
    // past its end.
    ASSERT_EQ(static_cast<int>(controller.phaseQuests.size()), controller.numberOfPhases);
    std::set<int> listedSoFar;
    // Carries on across phases: if phase 0 has three quests it takes entries 0 to 2, and phase 1
    // starts at entry 3.
    size_t next = 0;
    for (int phase = 0; phase < controller.numberOfPhases; ++phase) {
        SCOPED_TRACE("phase " + std::to_string(phase));
        const int quests = controller.phaseQuests[phase];
        // In these two phases the pop-up itself counts for one quest, so with two quests only one
        // instrument is taken from the list.
        const bool popUpPhase = phase == 4 || phase == 6;
        const int popUps = popUpPhase ? 1 : 0;
        int instruments = 0;
        // Also stops when the list runs out, which leaves the sum at the end of the phase short
        // and fails there.
        for (; next < controller.thisCharacterItemsIndices.size() && instruments + popUps < quests;
             ++next, ++instruments) {
            const int index = controller.thisCharacterItemsIndices[next];
            SCOPED_TRACE("instrument " + std::to_string(index));
            // The insert also feeds the order checks below, which look up earlier instruments in
            // this set.
            EXPECT_TRUE(listedSoFar.insert(index).second) << "listed twice, it would count once";
            const engine::GameObject* item = controller.allItems[index].get();
            ASSERT_NE(item, nullptr);
            std::vector<engine::Ref<engine::GameObject>> spots;
            if (const auto* instrument = item->GetComponent<HoldItemOverItem>()) {
                spots = instrument->targetItems;
                if (instrument->itemNeedsToBeDoneBeforeThisOne && instrument->itemThatNeedToBeDone) {
                    // It gets the spots of the instrument it needs on that one's first frame, in their phase.
                    spots = instrument->itemThatNeedToBeDone->targetItems;
                    // The needed instrument is held as a component, so its game object is
                    // compared. If it is not found, the index equals the size of allItems, which
                    // is not in the set, and the check fails.
                    const auto needed =
                        std::find_if(controller.allItems.begin(), controller.allItems.end(), [&](const auto& other) {
                            return other.get() == instrument->itemThatNeedToBeDone->gameObject();
                        });
                    EXPECT_TRUE(listedSoFar.count(static_cast<int>(needed - controller.allItems.begin())))
                        << "needs an instrument that is not listed before it";
                }
                if (const auto* dressing = item->GetComponent<::doctor::DressingItem>())
                    for (const auto& before : dressing->lastTwoItems) {
                        const auto needed = std::find(controller.allItems.begin(), controller.allItems.end(), before);
                        EXPECT_TRUE(listedSoFar.count(static_cast<int>(needed - controller.allItems.begin())))
                            << "dresses only after an instrument that is not listed before it";
                    }
                if (instrument->opensPopup) {
                    EXPECT_TRUE(CountsForItsPopUp(*instrument));
                }
            } else if (const auto* tape = item->GetComponent<TapingItem>()) {
                spots = tape->targetItems;
            } else {
                ADD_FAILURE() << "no instrument kind that counts a quest";
            }
            // Without this, an instrument with no spots would pass, since the loop below would
            // check nothing.
            EXPECT_FALSE(spots.empty());
            // A spot outside the three sets gives 0, which no phase shows, so it fails too.
            for (const auto& spot : spots) EXPECT_EQ(SetOf(controller, *spot), SetShownIn(phase)) << spot->name;
        }
        if (popUpPhase) {
            // Phase 4 uses entry 0 and phase 6 entry 1, so at least one or two entries must exist
            // before the lookup.
            ASSERT_GT(controller.zeroItemPhases.size(), static_cast<size_t>(phase == 4 ? 0 : 1));
            const engine::GameObject* popUp = controller.zeroItemPhases[phase == 4 ? 0 : 1].get();
            const auto* game = popUp->GetComponent<::doctor::ItemGame>();
            EXPECT_TRUE(game && game->partOfPhase) << "the pop-up of the phase counts no quest";
        }
        EXPECT_EQ(instruments + popUps, quests) << "what the phase offers does not add up to its quests";
    }
}

INSTANTIATE_TEST_SUITE_P(Shipped, DoctorLevelCompletes, ::testing::Range(0, 3),
                         [](const auto& info) { return "Patient" + std::to_string(info.param + 1); });

}  // namespace
}  // namespace scenes::testing
