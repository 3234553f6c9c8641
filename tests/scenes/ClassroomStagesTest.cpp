// What a child meets in the classroom's scenes as the game builds them: a room reopened decorated, the trash
// can and the tool menu out of sight while not in use, the floor's dirt on the floor, the carousel at the
// last room, one child at a time between the arrows, the gift star gone before the rooms come in, the
// decoration menu's close and tab, the shape grid's marks on its chosen colour and shape, the wires' home
// button, the replay and next-room buttons, and the back key on every stage.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "classroom/GameData.h"
#include "classroom/Gameplay.h"
#include "classroom/HomeScene.h"
#include "classroom/ItemsSlider.h"
#include "classroom/KidsCarousel.h"
#include "classroom/MenuCleaningTools.h"
#include "classroom/MenuDecorations.h"
#include "classroom/MiniGamePainting.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/render/software/FrameBuffer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "scenes/classroom/ClassroomRooms.h"
#include "tests/scenes/ClassroomRoomRun.h"
#include "tests/scenes/ScreenSizes.h"

namespace {

using classroom::Gameplay;
namespace rooms = scenes::classroom_rooms;

// Positions are compared in world units through Drawn and ScreenEdgeX, or in screen pixels through
// ScreenPointOf; the two must not be mixed.
class ClassroomStagesTest : public ::testing::Test, protected ClassroomRoomRun {
protected:
    // The widest screen the game is laid out for.
    static void WideScreen() { engine::Screen::SetResolution(2400, 1080); }
    static engine::Bounds Drawn(engine::Transform* object) {
        auto* renderer = object ? object->gameObject()->GetComponent<engine::SpriteRenderer>() : nullptr;
        EXPECT_NE(renderer, nullptr);
        // An object without a renderer is reported as a failure and gives empty bounds, so the
        // test can go on to its other objects.
        return renderer ? renderer->bounds() : engine::Bounds{};
    }
    static engine::Bounds Drawn(const char* path) {
        engine::GameObject* object = engine::GameObject::Find(path);
        EXPECT_NE(object, nullptr) << path;
        return Drawn(object ? object->transform() : nullptr);
    }
    // The world x of a viewport position at mid-height: 0 is the left edge of the screen and 1 the
    // right, whatever its width.
    static float ScreenEdgeX(float viewportX) {
        return engine::Camera::main()->ViewportToWorldPoint({viewportX, 0.5f, 10}).x;
    }
    static std::string SceneName() { return engine::SceneManager::GetActiveScene().name; }
    static void Click(const char* path) {
        engine::GameObject* object = engine::GameObject::Find(path);
        ASSERT_NE(object, nullptr) << path;
        object->GetComponent<engine::Button>()->onClick.Invoke();
    }
    void BackKey() { Input(engine::InputScript().Key(engine::KeyCode::Escape)); }
    // A room straight in its decorating phase, as after its mini-game.
    void EnterDecorated(int room) {
        // Set before each entry and not once per test: a room restarted later in the same test
        // opens in phase 1 again, so the flag doesn't last.
        Gameplay::bReturnFromMiniGame = true;
        Enter(room, 2);
        ASSERT_EQ(Room().GamePhase, 3);
    }
};

// Rooms 2 and 4 are opened one after the other, and each piece and dirty object in the room's
// table is looked up by name.
TEST_F(ClassroomStagesTest, ARoomBackFromItsMiniGameHasNoJunkOrDirtAndNoTrashCanInSight) {
    WideScreen();
    for (int room : {2, 4}) {
        EnterDecorated(room);
        const rooms::RoomData& data = rooms::Rooms()[room - 1];
        for (const auto& piece : data.junk) EXPECT_EQ(engine::GameObject::Find(piece.name), nullptr) << piece.name;
        for (const auto& dirt : data.dirt) EXPECT_EQ(engine::GameObject::Find(dirt.name), nullptr) << dirt.name;
        // The can's left side is beyond the right edge of the screen, so no part of it shows.
        EXPECT_GT(Drawn("TrashCan").min().x, ScreenEdgeX(1)) << "room " << room;
    }
}

TEST_F(ClassroomStagesTest, TheTrashCanComesInForTheJunkAndLeavesOnceItIsIn) {
    WideScreen();
    Enter(1, 2.5f);
    // Here the can's right side is inside the edge, the reverse of the test for being hidden, so
    // it is in view as a whole on that side.
    EXPECT_LT(Drawn("TrashCan").max().x, ScreenEdgeX(1));
    // Ends phase 1 directly, without disposing of each junk piece; the can has to leave all the
    // same.
    Room().CollectingItemsFinished();
    Play(1);
    EXPECT_EQ(Room().GamePhase, 2);
    EXPECT_GT(Drawn("TrashCan").min().x, ScreenEdgeX(1));
}

TEST_F(ClassroomStagesTest, TheToolMenuIsOutOfSightUntilPhaseTwoBringsItIn) {
    WideScreen();
    Enter(1, 2);
    // Found from the menu's own transform and kept, as the same panel is measured before and after
    // it slides in.
    engine::Transform* panel = Room().LeftMenuCleaning->transform()->Find("AnimationHolder/Panel");
    // Hidden means that even the panel's right side is left of the screen; once in, its left side
    // must be past that edge, so no part is cut off.
    EXPECT_LT(Drawn(panel).max().x, ScreenEdgeX(0));
    Room().CollectingItemsFinished();
    Play(1);
    EXPECT_GT(Drawn(panel).min().x, ScreenEdgeX(0));
}

TEST_F(ClassroomStagesTest, PuddlesMudCracksAndCrumbsLieOnTheFloor) {
    // The names from all rooms together; each room is tested for those that its own table has.
    const char* floorThings[] = {"Puddle",     "MuddyDesk", "BrokenFloor", "MuddyRug",
                                 "MuddyFloor", "Crumbs",    "Leaves",      "TallGrass"};
    for (int room = 1; room <= Gameplay::kRoomCount; ++room) {
        Enter(room, 0.5f);
        const float floorTop = Drawn("SceneGraphics/Floor").max().y;
        for (const auto& dirt : rooms::Rooms()[room - 1].dirt)
            for (const char* name : floorThings)
                if (std::string(dirt.name) == name) {
                    // Only the centre must be below the top of the floor, so tall things may still
                    // reach up over the wall.
                    EXPECT_LT(Drawn(dirt.name).center.y, floorTop) << dirt.name << " in room " << room;
                }
    }
}

// The mean colour of a sprite's opaque pixels.
engine::Color MeanColour(const engine::Sprite& sprite) {
    // Alpha starts at 0 and becomes 1 with the first opaque pixel, so a sprite with none returns
    // all zeros and the division by zero is never reached.
    engine::Color sum{0, 0, 0, 0};
    int count = 0;
    for (const engine::Color& c : sprite.texture()->GetPixels())
        if (c.a > 0.9f) {
            // Adds up the channels and leaves the division to the end: reds of 0.2 and 0.6 add up
            // to 0.8 and give a mean of 0.4.
            sum = {sum.r + c.r, sum.g + c.g, sum.b + c.b, 1};
            ++count;
        }
    return count ? engine::Color{sum.r / count, sum.g / count, sum.b / count, 1} : sum;
}

TEST_F(ClassroomStagesTest, EveryBenchAndChairSetStandsOutOnTheFloor) {
    Enter(1, 0.5f);
    // The floor's mean colour is the measure for both holders, so it is worked out once, before
    // the loops.
    const engine::Color floor =
        MeanColour(*engine::GameObject::Find("SceneGraphics/Floor")->GetComponent<engine::SpriteRenderer>()->sprite);
    for (const char* holder : {"SceneGraphics/Chairs/AnimationHolder", "SceneGraphics/SchoolBenches/AnimationHolder"}) {
        engine::Transform* sets = engine::GameObject::Find(holder)->transform();
        for (engine::Transform* set : sets->children()) {
            // The first child of a set stands for the whole set.
            const engine::Color piece =
                MeanColour(*set->GetChild(0)->gameObject()->GetComponent<engine::SpriteRenderer>()->sprite);
            // The three channel differences are added, so the result runs from 0 to 3. Differences
            // of 0.2, 0.15 and 0.1 make 0.45 and pass; 0.1 in each channel makes 0.3 and fails.
            const float difference =
                std::fabs(piece.r - floor.r) + std::fabs(piece.g - floor.g) + std::fabs(piece.b - floor.b);
            EXPECT_GT(difference, 0.4f) << holder << "/" << set->gameObject()->name;
        }
    }
}

TEST_F(ClassroomStagesTest, EveryRoomPictureOnTheCarouselCarriesItsName) {
    // Skips the choice of a child, so the scene opens on the room carousel.
    classroom::HomeScene::bSkipSelectChild = true;
    Open("HomeScene", 1);
    const auto& pictures = classroom::HomeScene::Instance()->roomCarousel->ItemSprites;
    for (int slot = 1; slot <= classroom::ItemsSlider::kLastSlot; ++slot) {
        if (slot == 2) continue;  // the advert placeholder's
        // Slots count from 1 and the pictures from 0, so slot 7 takes picture 6.
        const engine::Texture2D& texture = *pictures[static_cast<size_t>(slot - 1)]->texture();
        int lettering = 0;
        // Reads only the third of the picture that starts at row 0, and adds 1 for each pixel
        // whose three channels are all nearly white.
        for (const engine::Color& c : texture.GetPixels(0, 0, texture.width(), texture.height() / 3))
            lettering += c.r > 0.95f && c.g > 0.95f && c.b > 0.95f;
        EXPECT_GT(lettering, 100) << "slot " << slot << " has no white name on its floor";
    }
}

TEST_F(ClassroomStagesTest, TheCarouselShowsNothingRightOfTheLastRoom) {
    classroom::HomeScene::bSkipSelectChild = true;
    // Given as a room number; the carousel opens room 6 in slot 7, its last, so there must be a
    // panel before it and none after.
    classroom::ItemsSlider::ActiveItemNo = 6;
    Open("HomeScene", 1);
    EXPECT_EQ(engine::GameObject::Find("RoomCarousel/PanelNext"), nullptr);
    EXPECT_NE(engine::GameObject::Find("RoomCarousel/PanelPrevious"), nullptr);
}

// The pixels that change when every child's panel but the centred one is switched off; a change too small to
// see (the centred panel settling by a hair between the two frames) is not one.
constexpr int kUnseenChange = 6;
// Draws the scene twice, with all the panels and with the centred one alone, and counts the pixels
// that differ. A neighbour that is hidden or off the screen changes nothing, so 0 means that no
// other child can be seen.
int PixelsOfTheOtherChildren(GameRun& run, const classroom::KidsCarousel& kids) {
    const engine::FrameBuffer all = run.Render();
    std::vector<engine::GameObject*> others;
    // ActiveItemNo is an index from 0 here, unlike the room carousel's slots, so it can be
    // compared with i directly.
    for (int i = 0; i < static_cast<int>(kids.ItemPanels.size()); ++i)
        if (i != kids.ActiveItemNo) others.push_back(kids.ItemPanels[static_cast<size_t>(i)].get());
    for (engine::GameObject* panel : others) panel->SetActive(false);
    const engine::FrameBuffer centred = run.Render();
    // Switched on again so that the carousel can go on stepping; each of the others ends up
    // active, whatever it was before.
    for (engine::GameObject* panel : others) panel->SetActive(true);
    int changed = 0;
    for (int y = 0; y < all.height(); ++y)
        for (int x = 0; x < all.width(); ++x) {
            const engine::Color32 p = all.GetPixel(x, y), q = centred.GetPixel(x, y);
            // The comparison comes last, so each pixel adds 0 or 1: differences of 2, 2 and 2 make
            // 6 and don't count, while 3, 2 and 2 make 7 and do.
            changed += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > kUnseenChange;
        }
    return changed;
}

// One child shows at a time between the arrows: at rest no other child's panel peeks in beside it or under an
// arrow, on any screen, and the arrows step to the next child and back.
TEST_F(ClassroomStagesTest, TheChildCarouselShowsOneChildBetweenItsArrowsAndStepsByThem) {
    for (const scenes::testing::ScreenSize& screen : scenes::testing::kScreenSizes) {
        engine::Screen::SetResolution(screen.width, screen.height);
        // The scene is opened again after each change of resolution, so the carousel is laid out
        // for that screen and starts at the first child.
        Open("HomeScene", 1.5f);
        const classroom::KidsCarousel& kids = *classroom::HomeScene::Instance()->kidsCarousel;
        EXPECT_EQ(PixelsOfTheOtherChildren(*this, kids), 0) << screen.name << ", the first child";
        Click("ButtonNextChild");
        // The pixel count is meant for a carousel at rest, so the slide is given time to end
        // first.
        Play(1.5f);
        EXPECT_EQ(kids.ActiveItemNo, 1) << screen.name;
        EXPECT_EQ(PixelsOfTheOtherChildren(*this, kids), 0) << screen.name << ", the second child";
        Click("ButtonPreviousChild");
        Play(1.5f);
        EXPECT_EQ(kids.ActiveItemNo, 0) << screen.name;
    }
}

TEST_F(ClassroomStagesTest, TheGiftStarIsGoneBeforeTheRoomsCanBeTapped) {
    Open("HomeScene", 1.5f);
    classroom::HomeScene* home = classroom::HomeScene::Instance();
    home->CarouselSelected();
    // Goes frame by frame to stop at the first frame on which the rooms take taps. A longer step
    // could run past it and hide a star that was still showing then. The cap is 600 frames, 10 s.
    for (int frame = 0; frame < 600 && !home->roomCarousel->b_Enabled; ++frame) Play(kFrame);
    ASSERT_TRUE(home->roomCarousel->b_Enabled);
    engine::GameObject* shine = engine::GameObject::Find("BigStar/StarShine");
    ASSERT_NE(shine, nullptr);
    // The object is still in the scene at this point, so being gone means shrunk to less than a
    // hundredth of its size.
    EXPECT_LT(shine->transform()->localScale().x, 0.01f);
}

TEST_F(ClassroomStagesTest, TheDecorationMenuClosesToItsTabWhichBringsItBack) {
    EnterDecorated(1);
    classroom::MenuDecorations& menu = *Room().LeftMenuDecorations;
    const char* background = "LeftMenuDecorations/AnimationHolder/Background";
    // ScreenPointOf gives 0 for an object it can't find, so the strict comparisons, here and
    // below, fail for an absent menu whether it should be open or closed.
    EXPECT_GT(ScreenPointOf(background).x, 0);
    Click("ButtonCloseDecorations");
    Play(1);
    EXPECT_FALSE(menu.bLeftMenuDecorations);
    EXPECT_LT(ScreenPointOf(background).x, 0) << "the hidden menu leaves the shelf and the benches free";
    // The tab has to stay on the screen while the menu is away, or nothing could bring the menu
    // back.
    EXPECT_GT(ScreenPointOf("ButtonShowHideDecorations").x, 0);
    Click("ButtonShowHideDecorations");
    Play(1);
    EXPECT_TRUE(menu.bLeftMenuDecorations);
    EXPECT_GT(ScreenPointOf(background).x, 0);
}

TEST_F(ClassroomStagesTest, TheOpenDecorationCategoryIsMarked) {
    EnterDecorated(1);
    // Joins the names of all marked categories, so two marks at once give a longer string and
    // fail, as does none.
    const auto marked = [] {
        std::string open;
        for (const char* name : {"ButtonWalls", "ButtonBenches", "ButtonShelves", "ButtonBoards", "ButtonChairs"})
            if (engine::GameObject::Find(std::string(name) + "/Open")) open += name;
        return open;
    };
    EXPECT_EQ(marked(), "ButtonWalls");
    Click("ButtonBenches");
    EXPECT_EQ(marked(), "ButtonBenches");
    Click("ButtonChairs");
    EXPECT_EQ(marked(), "ButtonChairs");
}

TEST_F(ClassroomStagesTest, TheChosenColourAndShapeOfTheGridAreMarkedAndTheMarksFollowATap) {
    Open("ClassroomShapeGridScene", 2);
    // Lists the marked colours first and then the marked shapes; a second mark of either kind
    // would lengthen the string.
    const auto marked = [] {
        std::string chosen;
        for (const char* kind : {"Colour", "Shape"})
            for (int i = 1; i <= 6; ++i)
                if (engine::GameObject::Find(kind + std::to_string(i) + "/Chosen")) chosen += kind + std::to_string(i);
        return chosen;
    };
    EXPECT_EQ(marked(), "Colour1Shape1");
    // The taps build on each other, so their order matters: a colour leaves the shape as it was, a
    // shape leaves the colour, and a cell of the grid changes neither.
    const std::pair<const char*, const char*> taps[] = {{"Colour3", "Colour3Shape1"},
                                                        {"Shape5", "Colour3Shape5"},
                                                        {"Colour6", "Colour6Shape5"},
                                                        {"Grid/Cell7", "Colour6Shape5"}};
    for (const auto& [button, chosen] : taps) {
        // A real tap at the button's place on the screen, so the button must also be reachable
        // there.
        Input(engine::InputScript().Tap(ScreenPointOf(button)));
        EXPECT_EQ(marked(), chosen) << "after a tap on " << button;
    }
}

// The wires go back to the room by the room's own home button as well as by their finish.
TEST_F(ClassroomStagesTest, TheWiresHaveTheRoomsHomeButtonWhichGoesBackToTheRoom) {
    Enter(4, 1);
    // Returns null when there is no such icon. The room's icon is asserted to exist first, or two
    // absent icons would pass as equal.
    const auto icon = [] {
        engine::GameObject* object = engine::GameObject::Find("ButtonHome/Icon");
        return object ? object->GetComponent<engine::Image>()->sprite() : nullptr;
    };
    const auto roomHome = icon();
    ASSERT_NE(roomHome, nullptr);
    Open("ClassroomWiresScene", 2);
    EXPECT_EQ(icon(), roomHome) << "the wires' home button shows the room's house";
    Input(engine::InputScript().Tap(ScreenPointOf("ButtonHome")));
    // Leaves time for the change of scene before its name is read.
    Play(3);
    EXPECT_EQ(SceneName(), "ClassroomCleanUpScene");
}

TEST_F(ClassroomStagesTest, TheReplayButtonStartsTheRoomAgainWithItsJunk) {
    EnterDecorated(1);
    // The decorated room has no junk, so a PaperBall found after the replay must come from the
    // room being built again.
    EXPECT_EQ(engine::GameObject::Find("PaperBall"), nullptr);
    Click("ButtonReplay");
    Play(3.5f);
    EXPECT_EQ(SceneName(), "ClassroomCleanUpScene");
    EXPECT_EQ(Gameplay::roomNo.get(), 1);
    // The replay starts from phase 1, although the room was first entered straight in its
    // decorating.
    EXPECT_EQ(Room().GamePhase, 1);
    EXPECT_NE(engine::GameObject::Find("PaperBall"), nullptr);
}

TEST_F(ClassroomStagesTest, TheNextRoomButtonEntersAnOpenRoomAndShowsALockedOneOnTheCarousel) {
    EnterDecorated(1);
    Click("ButtonNextRoom");
    Play(3.5f);
    EXPECT_EQ(SceneName(), "ClassroomCleanUpScene");
    // Room 2 is open without stars, so the button goes directly from room to room and the scene
    // keeps its name; the room number shows the change.
    EXPECT_EQ(Gameplay::roomNo.get(), 2);
    EXPECT_NE(engine::GameObject::Find("Room2"), nullptr);

    EnterDecorated(2);  // room 3 needs 5 stars
    Click("ButtonNextRoom");
    Play(3.5f);
    EXPECT_EQ(SceneName(), "HomeScene");
    // The refused room must not become the current one, so the number stays at 2 while the
    // carousel moves to slot 4, which is room 3.
    EXPECT_EQ(Gameplay::roomNo.get(), 2);
    EXPECT_EQ(classroom::ItemsSlider::ActiveItemNo.get(), 4) << "the carousel shows room 3";

    EnterDecorated(6);
    EXPECT_EQ(engine::GameObject::Find("ButtonNextRoom"), nullptr) << "room 6 has no next room";
    EXPECT_NE(engine::GameObject::Find("ButtonReplay"), nullptr);
}

TEST_F(ClassroomStagesTest, TheBackKeyLeavesEveryStage) {
    Open("HomeScene", 1.5f);
    BackKey();
    Play(3);
    EXPECT_EQ(SceneName(), "MapScene");

    // The painting button works only after the warm-up, so the room runs for a second longer than
    // that.
    Enter(1, classroom::Gameplay::kPaintingWarmUp + 1);
    Room().ButtonMiniGamePaintingClicked();
    ASSERT_TRUE(Room().mgPainting->gameObject()->activeSelf());
    BackKey();
    Play(1);
    // The key closes only the panel here; the room scene below it must stay open.
    EXPECT_FALSE(Room().mgPainting->gameObject()->activeSelf()) << "the painting panel closes";
    EXPECT_EQ(SceneName(), "ClassroomCleanUpScene");

    // Both mini-games are opened directly, without going through a room first, and the key still
    // leads to the room scene.
    for (const char* miniGame : {"ClassroomShapeGridScene", "ClassroomWiresScene"}) {
        Open(miniGame, 2);
        BackKey();
        Play(3);
        EXPECT_EQ(SceneName(), "ClassroomCleanUpScene") << miniGame;
    }
}

}  // namespace
