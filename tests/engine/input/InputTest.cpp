/*
 * Injects touches, mouse moves, keys and scripted gestures and checks what Input reports frame by
 * frame. Injected events wait in a queue until Frame() applies them, so a test injects, steps a
 * frame and then reads; readings hold for that whole frame. Events that would hide one another,
 * such as a press and its release, are spread over successive frames. Scripts feed the same queue,
 * timed by the real clock, and a default frame lasts 0.01 s.
 */
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/InputDevice.h"
#include "engine/input/InputScript.h"
#include "engine/platform/Time.h"
#include "engine/ui/EventSystemModule.h"
#include "tests/support/EngineTestSupport.h"

using namespace engine;
using ::testing::ElementsAre;

namespace {

class InputTest : public EngineTest {
protected:
    // Lists the touches in Input's order, each followed by a space, which is why the expected
    // strings end in one.
    std::string Phases() const {
        std::string out;
        for (const Touch& t : Input::touches()) out += std::to_string(t.fingerId) + ":" + ToString(t.phase) + " ";
        return out;
    }
};

TEST_F(InputTest, TouchPhasesAdvanceFrameByFrame) {
    Input::TouchBegin(3, {10, 20});
    EXPECT_EQ(Input::touchCount(), 0);  // visible from the next frame on
    Frame();
    EXPECT_EQ(Phases(), "3:Began ");
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(10, 20));
    Frame();
    EXPECT_EQ(Phases(), "3:Stationary ");
    // Two moves within one frame merge into one Moved: from (10, 20) to (16, 22) the delta is (6,
    // 2), not just the last step.
    Input::TouchMove(3, {15, 20});
    Input::TouchMove(3, {16, 22});
    Frame();
    EXPECT_EQ(Phases(), "3:Moved ");
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(6, 2));
    EXPECT_FLOAT_EQ(Input::GetTouch(0).deltaTime, 0.01f);
    // A lifted finger still counts as a touch for the one frame that shows Ended.
    Input::TouchEnd(3);
    Frame();
    EXPECT_EQ(Phases(), "3:Ended ");
    Frame();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, EveryPhaseIsShownForAFrameEvenWhenInjectedTogether) {
    // The move folds into the landing, so Began already shows (5, 5). The lift has to wait a
    // frame, and the second landing of the same finger waits for the lift to be shown.
    Input::TouchBegin(0, {1, 1});
    Input::TouchMove(0, {5, 5});
    Input::TouchEnd(0);
    Input::TouchBegin(0, {9, 9});
    Frame();
    EXPECT_EQ(Phases(), "0:Began ");
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(5, 5));
    Frame();
    EXPECT_EQ(Phases(), "0:Ended ");
    Frame();
    EXPECT_EQ(Phases(), "0:Began ");
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(9, 9));
}

TEST_F(InputTest, TouchesDriveMouseButtonZero) {
    Input::TouchBegin(0, {100, 50});
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::mousePosition(), Vector3(100, 50, 0));
    // A second finger does not press the button again: it is held as long as any finger is down.
    Input::TouchBegin(1, {300, 50});
    Frame();
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    Input::TouchEnd(0);
    Frame();
    EXPECT_FALSE(Input::GetMouseButtonUp(0));  // a finger still touches
    // The pointer stays where finger 0 left it and does not jump to finger 1 at (300, 50).
    EXPECT_EQ(Input::mousePosition(), Vector3(100, 50, 0));
    Input::TouchEnd(1);
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    // Two fingers do not stand for the second mouse button.
    EXPECT_FALSE(Input::GetMouseButton(1));
}

TEST_F(InputTest, KeysGoDownAndUp) {
    // Pressed and released before a single frame: the release is held back, so the key reads as
    // down for one full frame.
    Input::KeyDown(KeyCode::Escape);
    Input::KeyUp(KeyCode::Escape);
    Frame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Return));
    Frame();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
}

TEST_F(InputTest, LetterKeysAreKeysOfTheirOwn) {
    Input::KeyDown(KeyCode::N);
    Frame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::N));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::M));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
}

TEST(KeyNames, AreEscapeAndTheLettersInEitherCase) {
    EXPECT_EQ(KeyCodeNamed("escape"), KeyCode::Escape);
    EXPECT_EQ(KeyCodeNamed("a"), KeyCode::A);
    EXPECT_EQ(KeyCodeNamed("n"), KeyCode::N);
    EXPECT_EQ(KeyCodeNamed("Z"), KeyCode::Z);
    // Case is ignored for single letters only: "Z" is found, "Escape" is not.
    for (const char* unknown : {"", "nn", "1", "-", "Escape", "space"}) EXPECT_FALSE(KeyCodeNamed(unknown)) << unknown;
}

// The movement axes read 10 pixels as one unit.
TEST_F(InputTest, MouseAxesFollowTheFirstTouchFrameByFrame) {
    Input::TouchBegin(0, {100, 100});
    Frame();
    EXPECT_EQ(Input::GetAxis("Mouse X"), 0.0f);  // a touch that lands has not moved
    // 30 pixels right and 20 down read as 3 and -2. Finger 1 lands far away in the same frame and
    // must not disturb that.
    Input::TouchMove(0, {130, 80});
    Input::TouchBegin(1, {500, 500});
    Frame();
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 3.0f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse Y"), -2.0f);
    Input::TouchMove(1, {900, 900});  // only the first touch counts
    Frame();
    EXPECT_EQ(Input::GetAxis("Mouse X"), 0.0f);
    EXPECT_EQ(Input::GetAxis("Mouse Y"), 0.0f);
}

TEST_F(InputTest, MouseAxesFollowTheMouseWithoutTouches) {
    // The first move only sets the starting point. The next goes 5 pixels left and 12 up, hence
    // -0.5 and 1.2, and a frame without a move reads zero again.
    Input::MouseMove({200, 200});
    Frame();
    Input::MouseMove({195, 212});
    Frame();
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), -0.5f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse Y"), 1.2f);
    Frame();
    EXPECT_EQ(Input::GetAxis("Mouse X"), 0.0f);
}

TEST_F(InputTest, TheReadingsOfAGlideAddUpToItsLength) {
    // 100 pixels make 10 units, and 0.1 s makes about ten frames. Adding up the readings shows
    // that no part of the way is lost or counted twice between frames.
    Input::Play(InputScript().Press({0, 0}).MoveTo({100, 0}, 0.1f).Release());
    float total = 0;
    int movingFrames = 0;
    for (int i = 0; i < 20; ++i) {
        Frame();
        // Reading an axis does not use it up, so it can be asked twice in a frame.
        total += Input::GetAxis("Mouse X");
        movingFrames += Input::GetAxis("Mouse X") > 0;
    }
    EXPECT_FLOAT_EQ(total, 10.0f);
    EXPECT_GE(movingFrames, 9);  // spread over the glide's frames, not one jump
}

TEST_F(InputTest, AnUnknownAxisIsLoggedAndReadsZero) {
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0.0f);
    EXPECT_TRUE(Debug::Contains("no axis \"Horizontal\""));
}

TEST_F(InputTest, WithoutMultiTouchAFingerLandingOnAnotherIsIgnoredForItsLife) {
    EXPECT_TRUE(Input::multiTouchEnabled());
    Input::SetMultiTouchEnabled(false);
    Input::TouchBegin(0, {1, 1});
    Input::TouchBegin(1, {2, 2});
    Frame();
    EXPECT_EQ(Phases(), "0:Began ");
    Input::TouchEnd(0);
    // Finger 1 is still down when finger 0 has gone, yet its move does not turn it into a touch.
    Input::TouchMove(1, {3, 3});
    Frame();
    Frame();
    EXPECT_EQ(Input::touchCount(), 0);
    // Only a fresh landing, with no other finger down, lets it count again.
    Input::TouchEnd(1);
    Input::TouchBegin(1, {4, 4});
    Frame();
    EXPECT_EQ(Phases(), "1:Began ");
}

TEST_F(InputTest, QuickSecondTapNearTheFirstCountsTwo) {
    Input::Tap({100, 100});
    // One frame for the press and one for the lift, so the first tap is over before the second
    // begins 5 pixels away.
    Frame();
    Frame();
    Input::Tap({105, 100});
    Frame();
    EXPECT_EQ(Input::GetTouch(0).tapCount, 2);
    Frame();
    // After a second's pause the same spot counts as a first tap again.
    engine_.Run(1.0f);
    Input::Tap({105, 100});
    Frame();
    EXPECT_EQ(Input::GetTouch(0).tapCount, 1);
}

TEST_F(InputTest, OutOfRangeTouchIsLoggedAndDefault) {
    // No finger is down, so index 2 gives a default touch. Its fingerId of 0 is also a valid
    // finger, so the id alone does not tell the two apart.
    const Touch t = Input::GetTouch(2);
    EXPECT_EQ(t.fingerId, 0);
    EXPECT_TRUE(Debug::Contains("out of bounds"));
}

TEST_F(InputTest, TapPressesInOneFrameAndLiftsInTheNext) {
    Input::Tap({40, 60});
    // True as soon as the tap is asked for, before any frame has run.
    EXPECT_TRUE(Input::isPlaying());
    Frame();
    EXPECT_EQ(Phases(), "0:Began ");
    Frame();
    EXPECT_EQ(Phases(), "0:Ended ");
    EXPECT_FALSE(Input::isPlaying());
}

TEST_F(InputTest, DragGlidesOverItsTimeOnTheRealClock) {
    Time::SetTimeScale(0);  // a paused game still gets its gestures
    Input::Drag({0, 0}, {100, 0}, 0.1f);
    std::vector<float> xs;
    // Goes on until the lift has been shown as well, and at most 20 frames, so a stuck gesture
    // cannot hang the test.
    for (int i = 0; i < 20 && (Input::isPlaying() || Input::touchCount() > 0); ++i) {
        Frame(0.02f);
        if (Input::touchCount() > 0) xs.push_back(Input::GetTouch(0).position.x);
    }
    // 100 pixels in 0.1 s are 20 per frame of 0.02 s. The finger lands at 0 and rests there one
    // frame before it glides, and the last 100 is the frame of the lift.
    EXPECT_THAT(xs,
                ::testing::Pointwise(::testing::FloatNear(1e-3f), std::vector<float>{0, 0, 20, 40, 60, 80, 100, 100}));
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, PinchMovesTwoFingersApart) {
    Input::Play(InputScript().Pinch({500, 500}, 100, 300, 0.05f));
    engine_.Run(0.1f);
    EXPECT_FALSE(Input::isPlaying());
    Input::Play(InputScript().Pinch({500, 500}, 100, 300, 0.05f).Wait(10));
    float spread = 0;
    for (int i = 0; i < 8; ++i) {
        Frame();
        // Keeps the last reading with both fingers down, since one without them has no spread. At
        // the end they stand 150 pixels either side of x 500, 300 apart.
        if (Input::touchCount() == 2) spread = Input::GetTouch(1).position.x - Input::GetTouch(0).position.x;
    }
    EXPECT_FLOAT_EQ(spread, 300);
}

TEST_F(InputTest, TapObjectAimsAtTheObjectOrLogsItsAbsence) {
    GameObject* thing = GameObject::Create("Thing");
    // The test sets up no camera, and the object's x and y come out unchanged as the screen point.
    thing->transform()->SetPosition({300, 200, 0});
    Input::TapObject("Thing");
    Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(300, 200));
    // Lets the first tap lift and vanish, so the count of zero below speaks for the missing object
    // alone.
    Frame();
    Frame();
    Input::TapObject("Nowhere");
    engine_.Run(0.05f);
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_TRUE(Debug::Contains("Nowhere"));
}

TEST_F(InputTest, ScriptStepsWaitOnTheRealClock) {
    Input::Play(InputScript().Key(KeyCode::Escape).Wait(0.05f).Press({1, 1}).Wait(0.02f).Release());
    int frameOfPress = 0, frame = 0;
    // The limit ends the loop should the script never finish.
    while (Input::isPlaying() && frame < 100) {
        Frame();
        ++frame;
        if (frame == 1) {
            EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
        }
        if (Input::touchCount() > 0 && Input::GetTouch(0).phase == TouchPhase::Began) frameOfPress = frame;
    }
    EXPECT_EQ(frameOfPress, 7);  // the key's down and up frames, then 0.05 s of 0.01 s frames
}

// A front end that routes the scripts' events takes them in the frame they are due, and what it injects in
// their stead is applied in that same frame; events injected directly do not pass through the route.
TEST_F(InputTest, AScriptRouteTakesTheScriptsEventsAndItsInjectionsApplyAtOnce) {
    std::vector<std::string> routed;
    // The route holds routed by reference, so it may run only while this test does. It stands in
    // for finger 0 with finger 5 at twice the position: (10, 20) becomes (20, 40).
    EventSystemModule::Current().device().scriptRoute = [&routed](std::vector<InputDevice::Pending> events) {
        for (const InputDevice::Pending& e : events) {
            routed.push_back(std::to_string(static_cast<int>(e.kind)) + "@" + std::to_string(e.id));
            if (e.kind == InputDevice::EventKind::TouchBegin) Input::TouchBegin(e.id + 5, e.position * 2.0f);
            if (e.kind == InputDevice::EventKind::TouchEnd) Input::TouchEnd(e.id + 5);
        }
    };
    Input::KeyDown(KeyCode::A);
    Input::Tap({10, 20});
    Frame();
    // The number before the @ is the event kind as an integer, here 0 for a landing and 2 for a
    // lift, so reordering the enum changes these strings. The key went in directly and is not
    // listed.
    EXPECT_THAT(routed, ElementsAre("0@0"));
    EXPECT_EQ(Phases(), "5:Began ");
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(20, 40));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::A));
    Frame();
    EXPECT_THAT(routed, ElementsAre("0@0", "2@0"));
    EXPECT_EQ(Phases(), "5:Ended ");
}

}  // namespace
