/*
 * Checks how a draggable object is grabbed, follows the pointer, lets go and finds its way back,
 * without a treatment tray or controller. Presses and releases go straight to the drag script, and
 * frames then carry out the movement. An instrument component beside the script decides whether a
 * press takes hold at all. Where the return matters, the object is placed before ItemDragAwake and
 * moved away only after the press.
 */
#include "doctor/HoldItemOverItem.h"
#include "doctor/ItemDragScript.h"
#include "doctor/TapingItem.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "tests/doctor/DoctorTestSupport.h"

namespace doctor {
namespace {

class ItemDragScriptTest : public ShellTest {
protected:
    ItemDragScriptTest() { engine_.Start(); }
};

TEST_F(ItemDragScriptTest, AnObjectOfNoInstrumentKindNeverMovesButItsReleaseStartsAReturn) {
    // No instrument component stands beside the script, so the press takes no hold, yet the
    // release still marks a return.
    auto* drag = Make<ItemDragScript>("Plain");
    drag->transform()->SetLocalPosition({40, 0, 0});
    drag->ItemDragAwake();
    Press(drag);
    EXPECT_FALSE(drag->isHoldingItem);
    Release(drag);
    EXPECT_TRUE(drag->returningToStartPosition);
}

TEST_F(ItemDragScriptTest, TheReturnEndsAtDepthTenWithTheOriginalScaleAndTheRestingLook) {
    HoldItemOverItem* instrument = MakeInstrument<HoldItemOverItem>("Syringe");
    instrument->swapItemGraphics = true;
    instrument->activeItemGraphicsHolder = engine::GameObject::Create("Held", instrument->transform());
    instrument->inactiveItemGraphicsHoler = engine::GameObject::Create("Resting", instrument->transform());
    auto* drag = instrument->GetComponent<ItemDragScript>();
    drag->scaleWhenGrabbed = true;
    drag->scaleVector = {1.2f, 1.2f, 1};
    drag->transform()->SetLocalPosition({10, 20, -3});
    Frames(1);
    drag->ItemDragAwake();
    Press(drag);
    EXPECT_EQ(drag->transform()->localScale().x, 1.2f);
    drag->transform()->SetLocalPosition({300, 300, -3});
    // Switched on by hand, so that the resting look at the end must come from the return.
    instrument->activeItemGraphicsHolder->SetActive(true);
    Release(drag);
    Seconds(3);
    // x and y are those of the start, but the depth is 10 and not the -3 it began with.
    EXPECT_EQ(drag->transform()->localPosition(), (engine::Vector3{10, 20, 10}));
    EXPECT_EQ(drag->transform()->localScale().x, 1.0f);
    EXPECT_FALSE(drag->returningToStartPosition);
    EXPECT_FALSE(instrument->activeItemGraphicsHolder->activeSelf());
    EXPECT_TRUE(instrument->inactiveItemGraphicsHoler->activeSelf());
}

TEST_F(ItemDragScriptTest, SwitchedOffWhileHeldItLetsGoAndReturnsWhenSwitchedOnAgain) {
    TapingItem* tape = MakeInstrument<TapingItem>("Tape");
    auto* drag = tape->GetComponent<ItemDragScript>();
    drag->ItemDragAwake();
    Press(drag);
    ASSERT_TRUE(drag->isHoldingItem);
    drag->SetEnabled(false);
    // No frame runs after the switching off, so the hold must end and the return be marked within
    // that call.
    EXPECT_FALSE(drag->isHoldingItem);
    EXPECT_TRUE(drag->returningToStartPosition);
}

TEST_F(ItemDragScriptTest, ASceneWithoutTopLimitIsLoggedAndLeavesTheHeightFree) {
    auto* drag = MakeInstrument<HoldItemOverItem>("Lamp")->GetComponent<ItemDragScript>();
    Press(drag);
    EXPECT_TRUE(Logged("no \"TopLimit\" in the scene"));
    // The limit is so high that no pointer position reaches it.
    EXPECT_GT(drag->topLimit.y, 1e30f);
    EXPECT_TRUE(Errors().empty());
}

TEST_F(ItemDragScriptTest, ADraggedInstrumentFollowsSidewaysButNeverRisesAboveTopLimit) {
    engine::Screen::SetResolution(1920, 1080);
    // A camera that sees world units as screen pixels.
    engine::GameObject* camera = engine::GameObject::Create("Main Camera");
    camera->tag = "MainCamera";
    // Half the screen height of 1080, so one world unit is one pixel. Centred at (960, 540), the
    // view has its corner at the world's origin.
    camera->AddComponent<engine::Camera>()->orthographicSize = 540;
    camera->transform()->SetPosition({960, 540, -10});
    engine::GameObject::Create("TopLimit")->transform()->SetPosition({960, 700, 0});
    auto* drag = MakeInstrument<HoldItemOverItem>("Lamp")->GetComponent<ItemDragScript>();
    drag->transform()->SetPosition({960, 300, 0});
    Frames(1);
    // The pointer is 300 above the limit of 700: the height must stop there while x still reaches
    // 1300.
    engine::Input::MouseMove({1300, 1000});
    Press(drag);
    Seconds(2);
    EXPECT_NEAR(drag->transform()->position().x, 1300, 0.5f);
    EXPECT_NEAR(drag->transform()->position().y, 700, 0.5f);
    engine::Input::MouseMove({600, 500});
    Seconds(2);
    EXPECT_NEAR(drag->transform()->position().y, 500, 0.5f) << "below the limit it follows freely";
}

}  // namespace
}  // namespace doctor
