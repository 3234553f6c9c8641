#include "paint/ArtSchoolHooks.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace paint {
namespace {

// The art school of one run fills the hooks with calls on its own manager; the next run (a new engine)
// must not reach that manager, which is gone with its run.
TEST(ArtSchoolHooksTest, ANewRunStartsWithoutTheHooksOfTheLastOne) {
    int calls = 0;
    {
        engine::Engine run;
        ArtSchoolHooks::painted = [&calls] { ++calls; };
        ArtSchoolHooks::selectSticker = [&calls](engine::GameObject*) { ++calls; };
        ArtSchoolHooks::Painted();
        ArtSchoolHooks::SelectSticker(nullptr);
        EXPECT_EQ(calls, 2);
    }
    engine::Engine next;
    ArtSchoolHooks::Painted();
    ArtSchoolHooks::SelectSticker(nullptr);
    EXPECT_EQ(calls, 2);
}

}  // namespace
}  // namespace paint
