/*
 * Checks the switch that makes a full panel swallow clicks, either at once or after a delay. The
 * blocker works through the CanvasGroup on the object named "BlockAll", and the tests read that
 * group's blocksRaycasts flag. At most one delayed switch is pending, and an immediate switch
 * leaves it running.
 */
#include "shell/BlockClicks.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "tests/shell/ShellTestSupport.h"

namespace {

using shell::BlockClicks;

void BuildBlockerScene() {
    auto* panel = engine::GameObject::Create<engine::RectTransform>("BlockAll");
    // Starts out letting clicks through, so that switching it on is visible.
    panel->AddComponent<engine::CanvasGroup>()->blocksRaycasts = false;
    panel->AddComponent<BlockClicks>();
}

class BlockClicksTest : public ShellTest {
protected:
    BlockClicksTest() : ShellTest({{"Room", BuildBlockerScene}, EmptyScene("MapScene")}) {
        engine_.Start();
        Frames(1);
        blocker = BlockClicks::Instance();
    }
    bool Blocked() const { return blocker->BlockAll->blocksRaycasts; }

    BlockClicks* blocker = nullptr;
};

TEST_F(BlockClicksTest, FindsItsPanelOnCreationAndSwitchesItAtOnce) {
    ASSERT_NE(blocker, nullptr);
    ASSERT_TRUE(blocker->BlockAll);
    blocker->SetBlockAll(true);
    EXPECT_TRUE(Blocked());
}

TEST_F(BlockClicksTest, ANewDelayedSwitchReplacesThePendingOne) {
    blocker->SetBlockAll(true);
    blocker->SetBlockAllDelay(1.0f, false);
    Seconds(0.5);
    blocker->SetBlockAllDelay(1.0f, true);
    // The first switch was due at 1.0 s and the second is due at 1.5 s; this wait ends at 1.49 s.
    // The flag is then cleared by hand so that the second switch shows when it sets it again one
    // frame later.
    Seconds(0.99);
    EXPECT_TRUE(Blocked());  // the first switch to false never came
    blocker->SetBlockAll(false);
    Frames(1);
    EXPECT_TRUE(Blocked());
}

TEST_F(BlockClicksTest, AnImmediateSwitchDoesNotCancelAPendingDelayedOne) {
    blocker->SetBlockAllDelay(1.5f, false);
    Seconds(0.5);
    blocker->SetBlockAll(true);
    // Ends at 1.49 s, one frame before the delayed switch overrides the immediate one.
    Seconds(0.99);
    EXPECT_TRUE(Blocked());
    Frames(1);
    EXPECT_FALSE(Blocked());
}

TEST_F(BlockClicksTest, InstanceIsNoneOnceItsSceneIsGone) {
    engine::SceneManager::LoadScene("MapScene");
    Frames(1);
    EXPECT_EQ(BlockClicks::Instance(), nullptr);
}

TEST_F(BlockClicksTest, AMissingPanelIsLoggedAndLookedUpAgainLater) {
    engine::SceneManager::LoadScene("MapScene");
    Frames(1);
    // With no panel in this scene, both calls only log. The same component finds the panel once it
    // is created, so a failed lookup is not final.
    auto* lone = Make<BlockClicks>("Blocker");
    lone->SetBlockAll(true);
    lone->SetBlockAllDelay(0.1f, true);
    Seconds(0.2);
    EXPECT_TRUE(Logged("BlockClicks: no panel group on an object \"BlockAll\""));
    EXPECT_THAT(Errors(), ::testing::IsEmpty());
    auto* panel = engine::GameObject::Create<engine::RectTransform>("BlockAll");
    panel->AddComponent<engine::CanvasGroup>()->blocksRaycasts = false;
    lone->SetBlockAll(true);
    EXPECT_TRUE(panel->GetComponent<engine::CanvasGroup>()->blocksRaycasts);
}

}  // namespace
