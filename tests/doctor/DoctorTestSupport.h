#pragma once

#include <filesystem>
#include <string>

#include "doctor/LevelManager.h"
#include "engine/animation/Animator.h"
#include "engine/platform/Resources.h"
#include "tests/shell/ShellTestSupport.h"
#include "tests/support/ScratchFolder.h"

namespace doctor {

// A run whose assets folder holds only the "Levels" text the test writes.
class LevelFileTest : public ShellTest {
protected:
    LevelFileTest() : previousRoot_(engine::Resources::Root()) { engine::Resources::SetRoot(folder_.path()); }
    ~LevelFileTest() override { engine::Resources::SetRoot(previousRoot_); }

    void WriteLevels(const std::string& text) { folder_.Write("Levels.xml", text); }

private:
    ScratchFolder folder_;
    std::filesystem::path previousRoot_;
};

// The "Levels" text of one patient (id "1") with the same kept lists as items.
inline std::string OnePatient(const std::string& phases, const std::string& perPhase, const std::string& items) {
    return "<xml><level id=\"1\"><numberOfPhases>" + phases + "</numberOfPhases><itemsPerPhase>" + perPhase +
           "</itemsPerPhase><itemsList>" + items + "</itemsList><itemDependsOnThisItemList>" + items +
           "</itemDependsOnThisItemList><itemThatNeedsToBeDoneBeforeThisOne>" + items +
           "</itemThatNeedsToBeDoneBeforeThisOne></level></xml>";
}

}  // namespace doctor
