#include "window/WindowInput.h"

#include "engine/input/Input.h"
#include "tests/support/EngineTestSupport.h"
#include "window/ScriptEvents.h"

namespace {

using engine::Input;
using engine::TouchPhase;
using engine::Vector2;

// A 2048 x 1536 screen in a 1280 x 720 window: the picture is 960 wide from x 160, with bands on its sides.
class WindowInputTest : public EngineTest {
protected:
    WindowInputTest() { input.SetLetterbox(box, 1280, 720); }

    static SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
            e.motion.which = which;
        } else {
            e.button.x = x;
            e.button.y = y;
            e.button.which = which;
            e.button.button = SDL_BUTTON_LEFT;
        }
        return e;
    }
    static SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = 7;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        return e;
    }
    static SDL_Event Key(Uint32 type, SDL_Keycode key, Uint8 repeat = 0) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = key;
        e.key.repeat = repeat;
        return e;
    }
    std::string Touches() const {
        std::string out;
        for (const engine::Touch& t : Input::touches())
            out += std::to_string(t.fingerId) + ":" + engine::ToString(t.phase) + "@" +
                   std::to_string(int(t.position.x)) + "," + std::to_string(int(t.position.y)) + " ";
        return out;
    }

    window::Letterbox box = window::Letterbox::Fit(2048, 1536, 1280, 720);
    window::WindowInput input;
};

// The left button is a touch at the screen point under the pointer, and drives the engine's mouse.
TEST_F(WindowInputTest, TheLeftButtonIsATouchAtTheMappedPoint) {
    input.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 640, 360));
    Frame();
    EXPECT_EQ(Touches(), "0:Began@1024,768 ");
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    input.Handle(Mouse(SDL_MOUSEMOTION, 160 + 480, 540));
    Frame();
    EXPECT_EQ(Touches(), "0:Moved@1024,384 ");
    EXPECT_EQ(Input::mousePosition(), engine::Vector3(1024, 384, 0));
    input.Handle(Mouse(SDL_MOUSEBUTTONUP, 640, 540));
    Frame();
    EXPECT_EQ(Touches(), "0:Ended@1024,384 ");
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
}

// A press in a band touches nothing; a held touch slides along the picture's edge in a band and ends when
// it leaves the window. Mouse events that SDL makes from touches are left out.
TEST_F(WindowInputTest, BandsAndTheWindowsEdgeBoundTheTouch) {
    input.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 100, 360));
    input.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 640, 360, SDL_TOUCH_MOUSEID));
    Frame();
    EXPECT_EQ(Touches(), "");
    input.Handle(Mouse(SDL_MOUSEBUTTONUP, 100, 360));
    input.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 640, 360));
    input.Handle(Mouse(SDL_MOUSEMOTION, 50, 360));
    Frame();
    EXPECT_EQ(Touches(), "0:Began@0,768 ");
    input.Handle(Mouse(SDL_MOUSEMOTION, -3, 360));
    Frame();
    EXPECT_EQ(Touches(), "0:Ended@0,768 ");
    input.Handle(Mouse(SDL_MOUSEBUTTONUP, -3, 360));
    Frame();
    EXPECT_EQ(Touches(), "");
}

// Touches take the lowest free finger id, so a finger beside the held mouse is finger 1 (a pinch's
// second finger), and a finger that lands after the mouse lifted is finger 0.
TEST_F(WindowInputTest, FingersTakeTheLowestFreeIds) {
    input.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 640, 360));
    input.Handle(Finger(SDL_FINGERDOWN, 42, 0.6875f, 0.5f));
    Frame();
    EXPECT_EQ(Touches(), "0:Began@1024,768 1:Began@1536,768 ");
    input.Handle(Mouse(SDL_MOUSEBUTTONUP, 640, 360));
    input.Handle(Finger(SDL_FINGERUP, 42, 0.6875f, 0.5f));
    Frame();
    input.Handle(Finger(SDL_FINGERDOWN, 43, 0.5f, 0.25f));
    Frame();
    EXPECT_EQ(Touches(), "0:Began@1024,1152 ");
    input.Handle(Finger(SDL_FINGERMOTION, 43, 1.5f, 0.25f));  // off the window's right edge
    Frame();
    EXPECT_EQ(Touches(), "0:Ended@1024,1152 ");
}

// Escape and a phone's back key are the back key; letters are letters; other keys and repeats are not
// input; losing the focus lifts what is held.
TEST_F(WindowInputTest, KeysAreTheBackKeyAndLetters) {
    input.Handle(Key(SDL_KEYDOWN, SDLK_AC_BACK));
    input.Handle(Key(SDL_KEYDOWN, SDLK_q));
    input.Handle(Key(SDL_KEYDOWN, SDLK_F1));
    Frame();
    EXPECT_TRUE(Input::GetKeyDown(engine::KeyCode::Escape));
    EXPECT_TRUE(Input::GetKeyDown(engine::KeyCode::Q));
    input.Handle(Key(SDL_KEYDOWN, SDLK_q, 1));
    input.Handle(Key(SDL_KEYUP, SDLK_AC_BACK));
    Frame();
    EXPECT_TRUE(Input::GetKeyUp(engine::KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(engine::KeyCode::Q));
    EXPECT_EQ(window::WindowInput::KeyOf(SDLK_ESCAPE), engine::KeyCode::Escape);
    EXPECT_EQ(window::WindowInput::KeyOf(SDLK_z), engine::KeyCode::Z);
    EXPECT_FALSE(window::WindowInput::KeyOf(SDLK_RETURN));
    input.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 640, 360));
    Frame();
    input.LiftAll();
    Frame();
    EXPECT_TRUE(Input::GetKeyUp(engine::KeyCode::Q));
    EXPECT_EQ(Touches(), "0:Ended@1024,768 ");
}

// A script's touches and keys, played as window events and read back, are the same input at exactly the
// same screen points (a lift where its finger was last), whatever float rounding the window's mapping
// leaves; a window that maps its events elsewhere (a letterbox gone wrong) still shows in where they land.
TEST_F(WindowInputTest, ScriptEventsReadBackAsTheScriptsInput) {
    using Kind = engine::InputDevice::EventKind;
    window::ScriptEvents script;
    window::WindowInput scripted(&script);
    scripted.SetLetterbox(box, 1280, 720);
    const Vector2 awkward(1234.5678f, 1.0f / 3), object(100.3f, 1499.99f);
    const std::vector<engine::InputDevice::Pending> played = {{Kind::TouchBegin, 0, awkward},
                                                              {Kind::TouchBegin, 1, object},
                                                              {Kind::KeyDown, int(engine::KeyCode::Escape), {}}};
    for (const SDL_Event& e : script.EventsOf(played, box, 1280, 720, 1)) scripted.Handle(e);
    Frame();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).position, awkward);
    EXPECT_EQ(Input::GetTouch(1).position, object);
    EXPECT_TRUE(Input::GetKeyDown(engine::KeyCode::Escape));
    const Vector2 along(2000.1f, 999.9f);
    for (const SDL_Event& e :
         script.EventsOf({{Kind::TouchMove, 0, along}, {Kind::TouchEnd, 0, {}}}, box, 1280, 720, 1))
        scripted.Handle(e);
    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(0).position, along);

    // Sent for the phone's picture but read back in the tablet's: the touch lands where the window maps it.
    const window::Letterbox phone = window::Letterbox::Fit(1920, 1080, 1280, 720);
    for (const SDL_Event& e : script.EventsOf({{Kind::TouchMove, 1, {1024, 768}}}, phone, 1280, 720, 1))
        scripted.Handle(e);
    Frame();
    EXPECT_EQ(Touches(), "1:Moved@1115,1092 ");
}

}  // namespace
