// The art school scene as the player meets it: colouring through its menus with touches, and its layout on
// the screens it must fit.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/platform/Debug.h"
#include "engine/platform/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "paint/PaintUndoManager.h"
#include "paint/Tintora.h"
#include "scenes/artschool/ArtSchoolScenes.h"
#include "tests/support/LogSupport.h"
#include "tests/support/ScratchFolder.h"

namespace {

using engine::Color32;
using engine::Vector2;

// Runs the scene's real builder and acts on it through scripted input. Each test begins after the
// scene's first seven seconds, so the menus can be used at once.
class ArtSchoolSceneTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60;

    // The resolution is set again after the engine is constructed, so that this size is in force
    // when Start opens the scene.
    explicit ArtSchoolSceneTest(int width = 1920, int height = 1080) {
        engine::Screen::SetResolution(width, height);
        engine::EngineOptions options;
        // The map is an empty scene, registered so that the back key has somewhere to lead.
        options.scenes = {{"ArtSchoolScene", scenes::BuildArtSchoolScene}, {"MapScene", [] {}}};
        options.dataPath = data_.path();
        engine_ = std::make_unique<engine::Engine>(std::move(options));
        engine::Screen::SetResolution(width, height);
        engine_->Start();
        Seconds(7);  // the introduction and the fade
        tintora_ = engine::GameObject::Find("PaintCanvas")->GetComponent<paint::Tintora>();
    }

    void Seconds(float seconds) {
        // Rounds to the nearest frame: 7 seconds give 420 steps and 0.1 seconds give 6.
        for (int i = 0; i < int(seconds / kFrame + 0.5f); ++i) engine_->Step(kFrame);
    }
    // Steps until the script has been played, but for at most 300 frames (5 seconds), so a script
    // that does not end cannot hang the test. The six frames afterwards let the last touch take
    // effect before the caller looks.
    void Play(engine::InputScript script) {
        engine::Input::Play(std::move(script));
        for (int i = 0; i < 300 && engine::Input::isPlaying(); ++i) engine_->Step(kFrame);
        Seconds(0.1f);
    }
    // The screen point of a point of the drawing (0..1000 on each side of the canvas).
    static Vector2 OnCanvas(float x, float y) {
        const auto* panel = engine::GameObject::Find("PaintPanel")->transform();
        const Vector2 centre = engine::Canvas::ScreenPointOf(*panel);
        // The page is 960 wide on a screen 1080 wide and grows with the screen's width. There x =
        // 300 lies 0.2 * 960 = 192 to the left of the centre. The page's zoom is not counted, so
        // points hold for the page at rest size.
        const float side = 960 * float(engine::Screen::width()) / 1080;
        return {centre.x + (x / 1000 - 0.5f) * side, centre.y + (y / 1000 - 0.5f) * side};
    }
    static Vector2 OnScreen(const std::string& path) {
        const engine::GameObject* object = engine::GameObject::Find(path);
        // A missing object fails the test without ending it; the zero point returned below avoids
        // reading through null.
        if (!object) ADD_FAILURE() << "no " << path;
        return object ? engine::Canvas::ScreenPointOf(*object->transform()) : Vector2{};
    }
    // False for a missing object as well as for one that is switched off itself or under an
    // inactive parent.
    static bool Active(const std::string& path) {
        engine::GameObject* object = engine::GameObject::Find(path);
        return object && object->activeInHierarchy();
    }
    // Turns drawing units into canvas pixels, so 300 becomes pixel 307. ByteIndex gives the first
    // of the pixel's four bytes, in the order red, green, blue, alpha. The position is not
    // checked, so keep it inside the page.
    Color32 PixelAt(float x, float y) const {
        const size_t i = tintora_->ByteIndex(int(x * 1.024f), int(y * 1.024f));
        return {tintora_->pixels[i], tintora_->pixels[i + 1], tintora_->pixels[i + 2], tintora_->pixels[i + 3]};
    }

    ScratchFolder data_;
    std::unique_ptr<engine::Engine> engine_;
    paint::Tintora* tintora_ = nullptr;
};

// The colour of the untouched page: a pixel that differs from it has been painted.
constexpr Color32 kPaper{245, 236, 227, 255};

// The points at 300 and 700 lie on either side of the door at 500, so one tap must flow round the
// door to reach both. The frame between the two taps lets the shade be chosen before the fill uses
// it.
TEST_F(ArtSchoolSceneTest, ATapFillsAnAreaUpToItsOutlineAndUndoTakesItBack) {
    Play(engine::InputScript().TapObject("Shades/Shade1").NextFrame().Tap(OnCanvas(300, 300)));
    const Color32 red = PixelAt(300, 300);
    EXPECT_NE(red, kPaper);
    EXPECT_EQ(PixelAt(700, 300), red);     // the same wall
    EXPECT_EQ(PixelAt(500, 300), kPaper);  // the door
    EXPECT_EQ(PixelAt(500, 700), kPaper);  // the roof
    EXPECT_TRUE(engine::GameObject::Find("PaintMenu/UI/AnimationHolder/Finish"));
    Play(engine::InputScript().TapObject("Undo"));
    // The undo gets 1.2 seconds, 72 frames, on top of the six from Play before the page is read.
    Seconds(1.2f);
    EXPECT_EQ(PixelAt(300, 300), kPaper);
}

// The stroke runs from x = 100 to x = 400 at height 600. It is read at 150 and 350, well inside
// its ends, where both pixels must have the same colour, and once at height 300, far from the
// finger's path, where the paper must be untouched.
TEST_F(ArtSchoolSceneTest, ABrushStrokeChosenInTheMenusPaintsAlongTheFingerButNotTheOutline) {
    Play(engine::InputScript()
             .TapObject("ButtonBrush")
             .NextFrame()
             .TapObject("Brush6")
             .NextFrame()
             .TapObject("Shades/Shade6")
             .NextFrame()
             .Drag(OnCanvas(100, 600), OnCanvas(400, 600), 0.5f));
    EXPECT_EQ(tintora_->drawMode, paint::DrawMode::CustomBrush);
    EXPECT_NE(PixelAt(150, 600), kPaper);
    EXPECT_NE(PixelAt(350, 600), kPaper);
    EXPECT_EQ(PixelAt(350, 600), PixelAt(150, 600));
    EXPECT_EQ(PixelAt(100, 300), kPaper);
}

TEST_F(ArtSchoolSceneTest, ThePageStaysInItsFrameAfterASlideAPinchOutAndInAndTheNextDrawing) {
    const Vector2 rest = OnScreen("PaintPanel");
    EXPECT_EQ(rest, OnScreen("PaintMenu/Paint"));
    const Vector2 middle = OnCanvas(500, 500);
    // The gestures run one after another in the same scene. The second slide moves about 8.5
    // pixels. The pinch widens from 200 to 500 and then closes to 100, half the gap it began with,
    // so the page has to stop at its rest size instead of shrinking below it.
    const std::pair<const char*, engine::InputScript> gestures[] = {
        {"a one-finger slide", engine::InputScript().Drag(middle, middle + Vector2{150, -120}, 0.4f)},
        {"a slide within the tap distance", engine::InputScript().Drag(middle, middle + Vector2{6, 6}, 0.2f)},
        {"a pinch out and back in",
         engine::InputScript().Pinch(middle, 200, 500, 0.5f).Wait(0.2f).Pinch(middle, 500, 100, 0.5f)},
        {"the next drawing", engine::InputScript().TapObject("NextDrawing").Wait(0.5f)},
    };
    // Every gesture is measured against the place taken before the first one, so an offset left by
    // one would also show in those that follow.
    for (const auto& [name, gesture] : gestures) {
        Play(gesture);
        EXPECT_NEAR(OnScreen("PaintPanel").x, rest.x, 0.01f) << name;
        EXPECT_NEAR(OnScreen("PaintPanel").y, rest.y, 0.01f) << name;
        EXPECT_EQ(engine::GameObject::Find("PaintPanel")->transform()->localScale().x, 1) << name;
    }
}

TEST_F(ArtSchoolSceneTest, ZoomedInThePageTakesNoTapOutsideItsFrame) {
    // Just below the page at rest, where no menu lies.
    const Vector2 below = OnCanvas(500, -40);
    // The pinch is centred low on the page, at height 150, so the enlarged page reaches down past
    // its frame to where the tap will land. That point was worked out before the zoom.
    Play(engine::InputScript().Pinch(OnCanvas(500, 150), 200, 600, 0.5f).Wait(0.2f).TapObject("Shades/Shade1"));
    // Without a real enlargement nothing would lie hidden below the frame, and the check after the
    // tap would pass without showing anything.
    ASSERT_GT(engine::GameObject::Find("PaintPanel")->transform()->localScale().x, 1.5f);
    const std::vector<uint8_t> before = tintora_->pixels;
    Play(engine::InputScript().Tap(below));
    EXPECT_TRUE(tintora_->pixels == before) << "a tap below the frame filled the page hidden there";
}

// The tap goes to where Brush3 lies while the bucket is still the tool. Had the hidden row taken
// it, the draw mode would no longer be FloodFill.
TEST_F(ArtSchoolSceneTest, TheHiddenBrushRowTakesNoTapSoTheBucketKeepsFilling) {
    Play(engine::InputScript()
             .TapObject("Brush3")
             .NextFrame()
             .TapObject("Shades/Shade1")
             .NextFrame()
             .Tap(OnCanvas(300, 300)));
    EXPECT_EQ(tintora_->drawMode, paint::DrawMode::FloodFill);
    EXPECT_NE(PixelAt(300, 300), kPaper);
}

// The page is painted first, and that is asserted, because clearing an empty page would prove
// nothing. The log record is emptied just before the dialog opens, so only a warning raised from
// then on counts.
TEST_F(ArtSchoolSceneTest, TheClearDialogAsksItsQuestionInItsOwnHeaderAndYesClearsThePage) {
    Play(engine::InputScript().TapObject("Shades/Shade1").NextFrame().Tap(OnCanvas(300, 300)));
    ASSERT_NE(PixelAt(300, 300), kPaper);
    engine::Debug::ClearRecord();
    Play(engine::InputScript().TapObject("Delete").Wait(0.5f));
    const auto* header = engine::GameObject::Find("PopUps/PopUpDialog/AnimationHolder/Body/HeaderHolder/TextHeader");
    EXPECT_EQ(header->GetComponent<engine::Text>()->text(), "Clear the page?");
    EXPECT_FALSE(LoggedAt(engine::LogLevel::Warning, "PopUpMessage"));
    Play(engine::InputScript().TapObject("PopUpDialog/AnimationHolder/Body/ButtonsHolder/ButtonYes").Wait(0.5f));
    EXPECT_EQ(PixelAt(300, 300), kPaper);
    EXPECT_FALSE(Active("Canvas/PopUps/PopUpDialog"));
}

TEST_F(ArtSchoolSceneTest, TheBackKeyLeavesTheArtSchoolForTheMap) {
    Play(engine::InputScript().Key(engine::KeyCode::Escape));
    Seconds(3);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "MapScene");
}

TEST_F(ArtSchoolSceneTest, ThePaletteArrowsScrollTheRowToThePalettesOutOfView) {
    const std::string row = "Colors/ScrollRect/Palettes/";
    // Compares horizontal places only: a palette is in view when its point lies less than 175 from
    // that of the scroll view, on a screen 1080 wide, and in proportion on others.
    const auto inView = [&](int palette) {
        const Vector2 at = OnScreen(row + engine::Concat("Palette", palette));
        const Vector2 view = OnScreen("Colors/ScrollRect");
        return std::abs(at.x - view.x) < 175 * float(engine::Screen::width()) / 1080;
    };
    EXPECT_TRUE(inView(0));
    EXPECT_FALSE(inView(7));
    // The left button brings on the palettes with higher numbers. Five presses must be enough to
    // go from palette 0 to palette 7, and five of the right button to come back.
    for (int i = 0; i < 5; ++i) Play(engine::InputScript().TapObject("Colors/ButtonLeft"));
    EXPECT_TRUE(inView(7));
    EXPECT_FALSE(inView(0));
    // The mark shows that a palette scrolled into view also takes a tap there.
    Play(engine::InputScript().TapObject(row + "Palette7"));
    EXPECT_TRUE(Active(row + "Palette7/Mark"));
    for (int i = 0; i < 5; ++i) Play(engine::InputScript().TapObject("Colors/ButtonRight"));
    EXPECT_TRUE(inView(0));
}

// How much more of a picture's ink lies in its right half than in its left.
float InkToTheRight(const engine::Texture2D& picture) {
    // Adds up the alpha of the pixels, counted as negative in the left half and positive in the
    // right. With a width of 5 the halves split at 2, so the middle column counts as right. A
    // mirror-symmetric picture of even width gives 0, which the caller treats as not pointing
    // right.
    float balance = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            balance += picture.GetPixel(x, y).a * (x < picture.width() / 2 ? -1.0f : 1.0f);
    return balance;
}

TEST_F(ArtSchoolSceneTest, EachTurnButtonTurnsTheStickerTheWayItsArrowPoints) {
    Play(engine::InputScript().TapObject("ButtonStickers").Wait(0.5f).TapObject("StickerButton0"));
    const auto* sticker = engine::GameObject::Find("StickersHolder/Sticker (Clone)")->GetComponent<engine::Image>();
    // The middle of the edge between corners 1 and 2, taken as the sticker's top. A turn to the
    // right moves it towards greater x.
    const auto top = [&] {
        const auto corners = sticker->ScreenCorners();
        return (corners[1] + corners[2]) / 2;
    };
    for (const auto& [button, toTheRight] : {std::pair{"ButtonTurnLeft", false}, std::pair{"ButtonTurnRight", true}}) {
        // Taken anew for each button, since the second turn starts from where the first one left
        // the sticker.
        const Vector2 before = top();
        // The button is held for 0.2 seconds and then released, so that the turn has ended before
        // the top is read again.
        Play(engine::InputScript().PressObject(button).Wait(0.2f).Release());
        EXPECT_EQ(top().x > before.x, toTheRight) << button << " turns the sticker's top the other way";
        const auto* icon = engine::GameObject::Find(std::string(button) + "/Icon")->GetComponent<engine::Image>();
        // Relies on the arrow having more ink on the side it points to, so the icon can be checked
        // against the same expectation as the movement.
        EXPECT_EQ(InkToTheRight(*icon->sprite()->texture()) > 0, toTheRight)
            << button << "'s arrow points the other way";
    }
}

class ArtSchoolLayoutTest : public ArtSchoolSceneTest, public ::testing::WithParamInterface<Vector2> {
protected:
    // GetParam is a static function whose value gtest sets before it constructs the test, so it
    // can be used while the base class is still being built.
    ArtSchoolLayoutTest() : ArtSchoolSceneTest(int(GetParam().x), int(GetParam().y)) {}
};

// The stickers panel waits below the screen until its mode is chosen.
bool InStickersPanel(const engine::GameObject& o) {
    // The walk starts at the object itself, so the panel counts as lying in itself.
    for (const engine::Transform* t = o.transform(); t; t = t->parent())
        if (t->gameObject()->name == "Stickers") return true;
    return false;
}

TEST_P(ArtSchoolLayoutTest, EveryButtonAndTheCanvasAreOnTheScreen) {
    // The sizes below are given with the long side first, yet the scene must end up on an upright
    // screen.
    EXPECT_LT(engine::Screen::width(), engine::Screen::height());
    std::vector<engine::GameObject*> shown;
    engine_->ForEachObject([&](engine::GameObject* o) {
        if (o->activeInHierarchy() && o->GetComponent<engine::Button>() && !InStickersPanel(*o)) shown.push_back(o);
    });
    // Guards the loop below, which would pass without checking much if the search had found few
    // buttons.
    ASSERT_GT(shown.size(), 20u);
    shown.push_back(engine::GameObject::Find("PaintPanel"));
    for (engine::GameObject* o : shown) {
        const Vector2 at = engine::Canvas::ScreenPointOf(*o->transform());
        // Tests one point for each object, not its whole area, and a point exactly on the screen's
        // edge fails.
        EXPECT_TRUE(at.x > 0 && at.y > 0 && at.x < float(engine::Screen::width()) &&
                    at.y < float(engine::Screen::height()))
            << o->name << " at " << at.x << ", " << at.y;
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, ArtSchoolLayoutTest,
                         ::testing::Values(Vector2{1920, 1080}, Vector2{2048, 1536}, Vector2{2400, 1080}),
                         [](const ::testing::TestParamInfo<Vector2>& info) {
                             // gtest takes only letters, digits and underscores here, hence names
                             // such as Screen1920x1080.
                             return "Screen" + std::to_string(int(info.param.x)) + "x" +
                                    std::to_string(int(info.param.y));
                         });

}  // namespace
