/*
 * A coroutine adds finished drawings to the set-up's list in index order and waits at least a
 * frame after each, so the list fills while the scene already runs.
 */
#include "scenes/artschool/DrawingsInTurn.h"

#include "engine/platform/Debug.h"
#include "scenes/artschool/ArtSchoolArt.h"

namespace scenes::art::artschool {

void DrawingsInTurn::Start() { StartRoutine("HandOver", HandOver()); }

engine::Routine DrawingsInTurn::HandOver() {
    for (size_t i = 0; i < kDrawings; ++i) {
        // Tested before each drawing, since frames pass between them.
        if (!setUp) {
            engine::Debug::LogWarning("DrawingsInTurn: no set-up to hand the drawings to");
            co_return;
        }
        setUp->drawings.push_back(Drawing(i, size));
        co_await engine::NextFrame();
        if (i == 0)
            for (int frame = 0; frame < kFirstPageFrames; ++frame) co_await engine::NextFrame();
    }
}

}  // namespace scenes::art::artschool
