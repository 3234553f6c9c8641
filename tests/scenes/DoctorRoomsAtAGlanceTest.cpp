// The doctor's rooms read at a glance on every screen shape, as the game builds them: the bag at the door
// stands on the floor with its shadow, the titles on the light wall read, the eye examination's button shows
// an eye, and in the eye examination the tutorial hand leaves the child's mouth in sight and the sight board
// lies under the test's title band.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <stdexcept>
#include <string>
#include <tuple>

#include "DoctorLevelRun.h"
#include "FloorLine.h"
#include "GameRun.h"
#include "ScreenSizes.h"
#include "TextContrast.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/render/software/FrameBuffer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "scenes/doctor/DoctorArt.h"
#include "scenes/kit/art/Palette.h"
#include "tests/support/CaseNames.h"

namespace scenes::testing {
namespace {

using engine::GameObject;

constexpr float kFrame = 1.0f / 60;

// A rectangle on the screen, rows counted from the bottom.
struct Box {
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    bool Empty() const { return x1 <= x0 || y1 <= y0; }
    void Add(float x, float y) { *this = {std::min(x0, x), std::min(y0, y), std::max(x1, x + 1), std::max(y1, y + 1)}; }
    bool Overlaps(const Box& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
};
std::ostream& operator<<(std::ostream& out, const Box& b) {
    return out << "(" << b.x0 << ", " << b.y0 << ") to (" << b.x1 << ", " << b.y1 << ")";
}

Box ScreenBox(const GameObject& object) {
    const auto corners = static_cast<const engine::RectTransform*>(object.transform())->GetWorldCorners();
    Box box;
    for (const engine::Vector3& corner : corners) {
        const engine::Vector2 at = engine::Canvas::ScreenPointOf(*object.transform(), corner);
        box = {std::min(box.x0, at.x), std::min(box.y0, at.y), std::max(box.x1, at.x), std::max(box.y1, at.y)};
    }
    return box;
}

// The pixels in which two frames differ.
Box ChangedPixels(const engine::FrameBuffer& a, const engine::FrameBuffer& b) {
    Box box;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const engine::Color32 p = a.GetPixel(x, y), q = b.GetPixel(x, y);
            if (p.r != q.r || p.g != q.g || p.b != q.b) box.Add(float(x), float(y));
        }
    return box;
}

// How far apart two colours are: the largest difference of a channel.
float Distance(engine::Color a, engine::Color b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

class DoctorDoor : public ::testing::TestWithParam<ScreenSize>, protected GameRun {
protected:
    DoctorDoor() : GameRun(GetParam().width, GetParam().height) {}
    void SetUp() override {
        Open("MainScene", 2);
        ASSERT_EQ(engine::SceneManager::GetActiveScene().name, "MainScene");
    }

    engine::FrameBuffer RenderWithout(GameObject& hidden) {
        hidden.SetActive(false);
        engine::FrameBuffer frame = Render();
        hidden.SetActive(true);
        return frame;
    }
};

// How far below the floor line the bag may stand, as a share of the screen's height: a little way out on the
// floor, in front of the wall.
constexpr float kFootBelowLineShare = 0.05f;

TEST_P(DoctorDoor, TheBagStandsOnTheFloorOnItsShadow) {
    const engine::FrameBuffer whole = Render();
    const engine::FrameBuffer noBag = RenderWithout(Found("Canvas/DoctorBag"));
    const Box drawn = ChangedPixels(whole, noBag);
    ASSERT_FALSE(drawn.Empty());
    const float line = RowOf(&Found("Canvas/Background"), art::doctor::kClinicFloorTop);
    EXPECT_LE(drawn.y0, line) << "the bag's foot is above the floor line, on the wall";
    EXPECT_GE(drawn.y0, line - kFootBelowLineShare * float(whole.height())) << "the bag stands far out on the floor";

    const Box shade = ChangedPixels(noBag, RenderWithout(Found("Canvas/BagShadow")));
    ASSERT_FALSE(shade.Empty()) << "the bag has its shadow";
    EXPECT_LT(shade.y0, drawn.y0) << "the shadow lies round the bag's foot";
    EXPECT_GT(shade.y1, drawn.y0) << "the shadow lies round the bag's foot";
}

// The eye examination's button shows an eye over its name: round the name's letters, well inside the button's
// rim, much of the button is not its blue face.
constexpr float kRimShare = 0.15f;
constexpr float kIconShare = 0.05f;
constexpr float kFaceColour = 0.2f;

TEST_P(DoctorDoor, TheEyeExaminationButtonShowsAnEye) {
    const engine::FrameBuffer& frame = Render();
    const Box button = ScreenBox(Found("Canvas/ButtonEyeExamination"));
    const Letters letters = LettersOf(Found("Canvas/ButtonEyeExamination/Label"));
    const Box name{letters.min.x, letters.min.y, letters.max.x, letters.max.y};
    const float rim = kRimShare * (button.y1 - button.y0);
    int picture = 0, all = 0;
    for (int y = int(button.y0 + rim); y < int(button.y1 - rim); ++y)
        for (int x = int(button.x0 + rim); x < int(button.x1 - rim); ++x) {
            if (name.Overlaps({float(x), float(y), float(x + 1), float(y + 1)})) continue;
            ++all;
            picture += Distance(engine::Color(frame.GetPixel(x, y)), art::palette::Blue) > kFaceColour;
        }
    ASSERT_GT(all, 0);
    EXPECT_GE(float(picture) / float(all), kIconShare) << "of the button round its name is drawn";
}

INSTANTIATE_TEST_SUITE_P(Screens, DoctorDoor, ::testing::ValuesIn(kScreenSizes), CaseName());

// A title on the clinic's wall.
struct Title {
    const char* scene;
    const char* path;
};
void PrintTo(const Title& t, std::ostream* out) { *out << t.scene; }
const Title kTitles[] = {{"MainScene", "Canvas/Title"}, {"CharacterSelect", "Canvas/Title"}};

class DoctorTitles : public ::testing::TestWithParam<std::tuple<Title, ScreenSize>> {};

TEST_P(DoctorTitles, EveryTitleReadsOnTheWall) {
    const auto& [title, screen] = GetParam();
    GameRun run(screen.width, screen.height);
    run.Open(title.scene, 2);
    ASSERT_EQ(engine::SceneManager::GetActiveScene().name, title.scene);
    EXPECT_GE(WeakestContrastBehind(run.Render(), Found(title.path)), kTextContrast)
        << "the weakest contrast of the letters against what lies round them";
}

INSTANTIATE_TEST_SUITE_P(Rooms, DoctorTitles,
                         ::testing::Combine(::testing::ValuesIn(kTitles), ::testing::ValuesIn(kScreenSizes)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).scene) + "_" + std::get<1>(info.param).name;
                         });

const std::string kAcuity = "Canvas/PopUps/CheckVisualAcuity/AnimationHolder/Body";

class DoctorEyeExamination : public ::testing::TestWithParam<ScreenSize>, protected GameRun {
protected:
    DoctorEyeExamination() : GameRun(GetParam().width, GetParam().height) {}
    void SetUp() override {
        Open("EyeExamination", 1);
        ASSERT_EQ(engine::SceneManager::GetActiveScene().name, "EyeExamination");
    }

    // The child who is examined.
    static GameObject& Child() {
        engine::Transform* holder = Found("Canvas/MainPanel/CharacterHolder").transform();
        for (int i = 0; i < holder->childCount(); ++i)
            if (holder->GetChild(i)->gameObject()->activeSelf()) return *holder->GetChild(i)->gameObject();
        throw std::runtime_error("no child shown");
    }
};

// The dark red of a character's smile.
constexpr engine::Color kMouth = art::palette::FromBytes(150, 40, 50);
constexpr float kMouthColour = 0.06f;

TEST_P(DoctorEyeExamination, TheTutorialHandLeavesTheMouthInSight) {
    GameObject& hand = Found("Canvas/TutorialHolder");
    ASSERT_FALSE(hand.activeSelf()) << "the hand waits a moment before it shows";
    const engine::FrameBuffer& frame = Render();
    const Box child = ScreenBox(Child());
    Box mouth;
    for (int y = int(child.y0); y < int(child.y1); ++y)
        for (int x = int(child.x0); x < int(child.x1); ++x)
            if (Distance(engine::Color(frame.GetPixel(x, y)), kMouth) < kMouthColour) mouth.Add(float(x), float(y));
    ASSERT_FALSE(mouth.Empty()) << "the child smiles";

    for (int i = 0; i < 300 && !hand.activeInHierarchy(); ++i) Play(kFrame);
    ASSERT_TRUE(hand.activeInHierarchy());
    // Two rounds of its glide up from the glasses.
    for (float t = 0; t < 3.2f; t += kFrame) {
        Play(kFrame);
        const Box at = ScreenBox(hand);
        ASSERT_FALSE(at.Overlaps(mouth)) << "at " << t << " s the hand at " << at << " hides the mouth at " << mouth;
    }
}

TEST_P(DoctorEyeExamination, TheSightBoardLiesUnderTheTitleBand) {
    Play(2);
    GameObject& body = Found(kAcuity);
    const Box panel = ScreenBox(body);
    const Box board = ScreenBox(Found(kAcuity + "/Board"));
    // The band: the rows of the panel's picture from its top, down its middle, in the top row's colour.
    const auto& texture = body.GetComponent<engine::Image>()->sprite()->texture();
    const int middle = texture->width() / 2, top = texture->height() - 1;
    int band = 0;
    while (band < top && Distance(texture->GetPixel(middle, top - band), texture->GetPixel(middle, top)) < 0.02f)
        ++band;
    ASSERT_GT(band, 0);
    ASSERT_LT(band, top) << "the panel has a title band";
    const float bandFoot = panel.y1 - (panel.y1 - panel.y0) * float(band) / float(texture->height());
    EXPECT_LE(board.y1, bandFoot) << "the board " << board << " reaches into the title band";
    EXPECT_GE(board.y0, panel.y0);
    EXPECT_GE(board.x0, panel.x0);
    EXPECT_LE(board.x1, panel.x1);
}

INSTANTIATE_TEST_SUITE_P(Screens, DoctorEyeExamination, ::testing::ValuesIn(kScreenSizes), CaseName());

}  // namespace
}  // namespace scenes::testing
