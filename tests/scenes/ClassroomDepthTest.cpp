// The classroom's rooms as a child sees them: things on the wall hang above the line where it meets the
// floor, things on the floor lie or stand below it, what stands casts a shadow that touches it, the room's
// fittings stand clear of the benches and chairs, the progress bar leaves the board whole, the teacher and her
// bubble stand whole on every screen clear of what hangs on the wall, and a dirty window's dirt leaves its frame in
// sight.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "Contrast.h"
#include "DrawnPixels.h"
#include "ScreenSizes.h"
#include "classroom/Gameplay.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RectTransform.h"
#include "scenes/classroom/ClassroomRooms.h"
#include "scenes/kit/art/Palette.h"
#include "tests/scenes/GameRun.h"

namespace scenes::testing {
namespace {

namespace rooms = ::scenes::classroom_rooms;
using engine::GameObject;

// Seconds from opening a room to its first phase, the trash can brought in.
constexpr float kSettle = 3.0f;
constexpr const char* kFloor = "CanvasBG/SceneGraphics/Floor";
constexpr const char* kShelf = "CanvasBG/SceneGraphics/Decorations/P4/Decoration1";
constexpr const char* kBoard = "CanvasBG/SceneGraphics/Decorations/P5/Decoration1";
constexpr const char* kFurniture[] = {"CanvasBG/SceneGraphics/SchoolBenches/AnimationHolder/Set0",
                                      "CanvasBG/SceneGraphics/Chairs/AnimationHolder/Set0"};
// The floor picture's height, from its foot, where the wall meets it.
constexpr float kFloorTop = 106.0f / 112;

enum class Where {
    Wall,      // hangs on the wall: all of it above the floor line
    Flat,      // lies flat on the floor: all of it below the line
    Standing,  // stands on the floor: its foot below the line
    Fitting,   // stands on the floor too, casts its shadow and stands clear of the benches and chairs
};

struct Placed {
    int room;
    const char* path;
    Where where;
};

// The dirty objects and fittings of every room, where a child expects them.
const Placed kPlaced[] = {
    {1, "Room1/MuddyDesk", Where::Flat},
    {1, "Room1/PeelingWall", Where::Wall},
    {1, "Room1/Cobweb", Where::Wall},
    {1, "Room1/Puddle", Where::Flat},
    {1, "Room1/BrokenFloor", Where::Flat},
    {1, "Room1/TrashCan", Where::Fitting},
    {2, "Room2/DryPlant", Where::Standing},
    {2, "Room2/Bush", Where::Standing},
    {2, "Room2/Leaves", Where::Flat},
    {2, "Room2/TallGrass", Where::Standing},
    {2, "Room2/TrashCan", Where::Fitting},
    {3, "Room3/DirtyWindow", Where::Wall},
    {3, "Room3/DustyShelf", Where::Wall},
    {3, "Room3/Puddle", Where::Flat},
    {3, "Room3/Crumbs", Where::Flat},
    {3, "Room3/TrashCan", Where::Fitting},
    {4, "Room4/Scribble", Where::Wall},
    {4, "Room4/Crumbs", Where::Flat},
    {4, "Room4/DirtyWindow", Where::Wall},
    {4, "Room4/Puddle", Where::Flat},
    {4, "Room4/TrashCan", Where::Fitting},
    {5, "Room5/Cobweb", Where::Wall},
    {5, "Room5/MuddyRug", Where::Flat},
    {5, "Room5/Puddle", Where::Flat},
    {5, "Room5/DirtyBoard", Where::Wall},
    {5, "Room5/Drawer", Where::Fitting},
    {6, "Room6/Lamp", Where::Wall},
    {6, "Room6/DustyLamp", Where::Wall},
    {6, "Room6/PeelingWall", Where::Wall},
    {6, "Room6/Crumbs", Where::Flat},
    {6, "Room6/MuddyFloor", Where::Flat},
    {6, "Room6/Commode", Where::Wall},
    {6, "CanvasBG/SceneGraphics/WashingMachine", Where::Fitting},
    {6, "CanvasBG/SceneGraphics/Decorations/P32/CleanLaundryTarget", Where::Fitting},
};

// The things of a room that stand on the floor or a shelf and cast a shadow: its junk, its fittings and its
// plants.
std::vector<std::string> StandingThings(int room) {
    std::vector<std::string> paths;
    const std::string holder = "Room" + std::to_string(room) + "/";
    for (const rooms::JunkPiece& piece : rooms::Rooms()[room - 1].junk)
        paths.push_back(holder + piece.name +
                        (piece.destination == rooms::Destination::Detergent ? "/DetergentBottle" : ""));
    for (const Placed& placed : kPlaced) {
        if (placed.room != room) continue;
        if (placed.where == Where::Fitting) paths.push_back(placed.path);
        // A dirty object that stands shows its steps' pictures, each over its shadow.
        if (placed.where == Where::Standing) paths.push_back(std::string(placed.path) + "/Image1");
    }
    if (room == 6) paths.push_back(holder + "Detergent2");
    return paths;
}

class ClassroomDepthTest : public ::testing::TestWithParam<int>, protected GameRun {
protected:
    ClassroomDepthTest() : GameRun(1920, 1080) {}
    void Enter(int room) {
        classroom::Gameplay::roomNo = room;
        Open("ClassroomCleanUpScene", kSettle);
    }
    static SpritePixels Pixels(const std::string& path) { return SpritePixels(GameObject::Find(path)); }
    static float FloorLine() {
        const SpritePixels floor = Pixels(kFloor);
        return floor.WorldY(kFloorTop * floor.height());
    }
};

TEST_P(ClassroomDepthTest, WallThingsHangAboveTheFloorLineAndFloorThingsLieBelowIt) {
    const int room = GetParam();
    Enter(room);
    const float line = FloorLine();
    for (const Placed& placed : kPlaced) {
        if (placed.room != room) continue;
        const std::optional<Box> box = Pixels(placed.path).DrawnBox();
        ASSERT_TRUE(box) << placed.path;
        switch (placed.where) {
            case Where::Wall: EXPECT_GT(box->bottom, line) << placed.path << " hangs on the wall"; break;
            case Where::Flat: EXPECT_LT(box->top, line) << placed.path << " lies on the floor"; break;
            case Where::Standing:
            case Where::Fitting: EXPECT_LT(box->bottom, line) << placed.path << " stands on the floor"; break;
        }
    }
}

// A piece of junk lies on the floor or stands on the shelf's plank: the shelf's pixels just under its foot,
// none just over it.
TEST_P(ClassroomDepthTest, JunkLiesOnTheFloorOrStandsOnTheShelf) {
    const int room = GetParam();
    Enter(room);
    const float line = FloorLine();
    const SpritePixels shelf = Pixels(kShelf);
    ASSERT_TRUE(shelf.valid());
    for (const std::string& path : StandingThings(room)) {
        const std::optional<Box> box = Pixels(path).DrawnBox();
        ASSERT_TRUE(box) << path;
        if (box->bottom < line) continue;
        const int x = shelf.PixelX((box->left + box->right) / 2), foot = shelf.PixelY(box->bottom);
        bool under = false;
        for (int y = foot - 3; y <= foot; ++y) under = under || shelf.Drawn(x, y);
        EXPECT_TRUE(under) << path << " stands on nothing";
        EXPECT_FALSE(shelf.Drawn(x, foot + 2)) << path << " stands in front of the shelf's plank";
    }
}

// Two rows under the middle of a standing thing's foot its own picture holds the dark of its shadow.
TEST_P(ClassroomDepthTest, EachShadowTouchesWhatCastsIt) {
    const int room = GetParam();
    Enter(room);
    for (const std::string& path : StandingThings(room)) {
        const SpritePixels pixels = Pixels(path);
        ASSERT_TRUE(pixels.valid()) << path;
        int foot = pixels.height(), left = pixels.width(), right = -1;
        for (int y = 0; y < pixels.height() && foot == pixels.height(); ++y)
            for (int x = 0; x < pixels.width(); ++x)
                if (pixels.Drawn(x, y)) foot = y, left = std::min(left, x), right = std::max(right, x);
        ASSERT_GE(foot, 2) << path << " leaves no room for its shadow";
        const engine::Color under = pixels.At((left + right) / 2, foot - 2);
        EXPECT_GE(under.a, 0.1f) << path << ": nothing under its foot at row " << foot;
        EXPECT_LT(std::max({under.r, under.g, under.b}), 0.2f) << path << ": what is under its foot is no shadow";
    }
}

// The fittings and the junk on the floor stand or lie beside the benches and chairs, never over them.
TEST_P(ClassroomDepthTest, ThingsOnTheFloorStandClearOfTheBenchesAndChairs) {
    const int room = GetParam();
    Enter(room);
    std::vector<std::pair<std::string, Box>> furniture;
    for (const char* set : kFurniture) {
        GameObject* holder = GameObject::Find(set);
        ASSERT_TRUE(holder) << set;
        for (int i = 0; i < holder->transform()->childCount(); ++i) {
            GameObject* piece = holder->transform()->GetChild(i)->gameObject();
            furniture.emplace_back(piece->name, *SpritePixels(piece).DrawnBox());
        }
    }
    const float line = FloorLine();
    for (const std::string& path : StandingThings(room)) {
        const Box thing = *Pixels(path).DrawnBox();
        if (thing.bottom > line) continue;
        for (const auto& [name, box] : furniture) EXPECT_FALSE(thing.Overlaps(box)) << path << " over a " << name;
    }
}

INSTANTIATE_TEST_SUITE_P(Rooms, ClassroomDepthTest, ::testing::Range(1, 7),
                         [](const ::testing::TestParamInfo<int>& info) { return "Room" + std::to_string(info.param); });

// The ball on the shelf lies on its lower plank over a shadow: the plank is darker under it than away from it.
TEST(ClassroomShelfTest, TheBallLiesOnThePlankOverItsShadow) {
    GameRun run(1920, 1080);
    run.Open("ClassroomCleanUpScene", kSettle);
    const SpritePixels shelf(GameObject::Find(kShelf));
    ASSERT_TRUE(shelf.valid());
    auto isBall = [](engine::Color c) {
        const engine::Color g = ::scenes::art::palette::Green;
        return c.a > 0.9f && std::abs(c.r - g.r) + std::abs(c.g - g.g) + std::abs(c.b - g.b) < 0.1f;
    };
    int foot = shelf.height(), left = shelf.width(), right = -1;
    for (int y = 0; y < shelf.height() && foot == shelf.height(); ++y)
        for (int x = 0; x < shelf.width(); ++x)
            if (isBall(shelf.At(x, y))) foot = y, left = std::min(left, x), right = std::max(right, x);
    ASSERT_GE(right, 0) << "no ball on the shelf";
    const int plank = foot - 2;
    ASSERT_TRUE(shelf.Drawn((left + right) / 2, plank)) << "the ball lies on nothing";
    const int away = (left + right) / 2 - 4 * (right - left + 1);
    ASSERT_TRUE(shelf.Drawn(away, plank));
    EXPECT_LT(Luminance(shelf.At((left + right) / 2, plank)), 0.9f * Luminance(shelf.At(away, plank)))
        << "no shadow under the ball";
}

class ClassroomBarTest : public ::testing::TestWithParam<ScreenSize> {};

TEST_P(ClassroomBarTest, TheProgressBarLeavesTheBoardWhole) {
    const ScreenSize& screen = GetParam();
    GameRun run(screen.width, screen.height);
    classroom::Gameplay::roomNo = 1;
    run.Open("ClassroomCleanUpScene", kSettle);
    GameObject* bar = GameObject::Find("ProgressBar");
    GameObject* board = GameObject::Find(kBoard);
    ASSERT_TRUE(bar && board);
    const Box barBox = ScreenBox(*static_cast<engine::RectTransform*>(bar->transform()));
    const Box boardBox = ScreenBox(*board->transform(), *SpritePixels(board).DrawnBox());
    EXPECT_FALSE(barBox.Overlaps(boardBox))
        << "the bar's foot at row " << barBox.bottom << ", the board's top at row " << boardBox.top;
}

INSTANTIATE_TEST_SUITE_P(Screens, ClassroomBarTest, ::testing::ValuesIn(kScreenSizes),
                         [](const ::testing::TestParamInfo<ScreenSize>& info) { return std::string(info.param.name); });

// The teacher's figure and her speech bubble as the screen shows them.
constexpr const char* kTeacher = "Stewardess/AnimationHolder";
constexpr const char* kBubble = "Stewardess/Bubble";

Box OnScreen(const std::string& path) {
    GameObject* object = GameObject::Find(path);
    EXPECT_TRUE(object) << path;
    if (!object) return {};
    const std::optional<Box> drawn = SpritePixels(object).DrawnBox();
    EXPECT_TRUE(drawn) << path << " shows nothing";
    return drawn ? ScreenBox(*object->transform(), *drawn) : Box{};
}

class ClassroomTeacherTest : public ::testing::TestWithParam<std::tuple<int, ScreenSize>> {};

// She stands whole on the floor inside the screen, and her bubble hides nothing on the wall.
TEST_P(ClassroomTeacherTest, TheTeacherAndHerBubbleStandWholeOnTheScreenClearOfTheWall) {
    const auto& [room, screen] = GetParam();
    GameRun run(screen.width, screen.height);
    classroom::Gameplay::roomNo = room;
    run.Open("ClassroomCleanUpScene", kSettle);
    const float width = static_cast<float>(engine::Screen::width()),
                height = static_cast<float>(engine::Screen::height());
    for (const char* path : {kTeacher, kBubble}) {
        const Box box = OnScreen(path);
        EXPECT_TRUE(box.left >= 0 && box.right <= width && box.bottom >= 0 && box.top <= height)
            << path << " from " << box.left << "," << box.bottom << " to " << box.right << "," << box.top;
    }
    const SpritePixels floor(GameObject::Find(kFloor));
    const std::optional<Box> teacher = SpritePixels(GameObject::Find(kTeacher)).DrawnBox();
    ASSERT_TRUE(teacher);
    EXPECT_LT(teacher->bottom, floor.WorldY(kFloorTop * floor.height())) << "the teacher stands on the floor";
    const Box bubble = OnScreen(kBubble);
    for (const Placed& placed : kPlaced) {
        if (placed.room != room || placed.where != Where::Wall) continue;
        EXPECT_FALSE(OnScreen(placed.path).Overlaps(bubble)) << placed.path << " behind the bubble";
    }
}

INSTANTIATE_TEST_SUITE_P(Rooms, ClassroomTeacherTest,
                         ::testing::Combine(::testing::Range(1, 7), ::testing::ValuesIn(kScreenSizes)),
                         [](const auto& info) {
                             return "Room" + std::to_string(std::get<0>(info.param)) + "_" +
                                    std::get<1>(info.param).name;
                         });

// Every picture of a dirty window, from the first dirt to the clean glass, leaves the window's white frame and
// middle bar bare: the dirt lies on the panes.
class ClassroomWindowTest : public ::testing::TestWithParam<int>, protected GameRun {
protected:
    ClassroomWindowTest() : GameRun(1920, 1080) {}
};

TEST_P(ClassroomWindowTest, TheDirtLiesOnTheGlassAndTheFrameShows) {
    const int room = GetParam();
    classroom::Gameplay::roomNo = room;
    Open("ClassroomCleanUpScene", kSettle);
    const SpritePixels window(GameObject::Find("CanvasBG/SceneGraphics/Window"));
    ASSERT_TRUE(window.valid());
    GameObject* dirt = GameObject::Find("Room" + std::to_string(room) + "/DirtyWindow");
    ASSERT_TRUE(dirt);
    ASSERT_GT(dirt->transform()->childCount(), 0);
    for (int i = 0; i < dirt->transform()->childCount(); ++i) {
        const SpritePixels step(dirt->transform()->GetChild(i)->gameObject());
        if (!step.valid()) continue;
        int frame = 0, covered = 0;
        for (int y = 0; y < window.height(); ++y)
            for (int x = 0; x < window.width(); ++x) {
                const engine::Color c = window.At(x, y);
                if (c.a < 0.9f || std::min({c.r, c.g, c.b}) < 0.95f) continue;
                ++frame;
                covered += step.Drawn(step.PixelX(window.WorldX(x + 0.5f)), step.PixelY(window.WorldY(y + 0.5f)));
            }
        ASSERT_GT(frame, 0) << "the window has no frame";
        EXPECT_EQ(covered, 0) << "picture " << i + 1 << " hides " << covered << " of the frame's " << frame
                              << " pixels";
    }
}

INSTANTIATE_TEST_SUITE_P(Rooms, ClassroomWindowTest, ::testing::Values(3, 4),
                         [](const ::testing::TestParamInfo<int>& info) { return "Room" + std::to_string(info.param); });

}  // namespace
}  // namespace scenes::testing
