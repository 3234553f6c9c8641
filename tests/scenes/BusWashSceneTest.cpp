// The bus wash as the game builds it: the sponge's bubble points, the rotating brush's wipe and the gas
// pump's docking, played with the finger on stepped frames.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

#include "buswash/CarWashLevelManager.h"
#include "buswash/GasPump.h"
#include "buswash/MoveVehicle.h"
#include "buswash/TutorialBusCleaning.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/input/ObjectPoint.h"
#include "engine/platform/Format.h"
#include "engine/platform/Random.h"
#include "engine/platform/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/scenes/GameRun.h"
#include "tests/support/LogSupport.h"

namespace {

using buswash::CarWashLevelManager;
using engine::Vector2;

// The two rows of bubble points on the vehicle's box (fractions of it), swept end to end.
constexpr Vector2 kRowOneStart{0.05f, 0.725f}, kRowOneEnd{0.95f, 0.725f};
constexpr Vector2 kRowTwoStart{0.05f, 0.4f}, kRowTwoEnd{0.95f, 0.4f};

class BusWashSceneTest : public ::testing::Test, protected GameRun {
protected:
    // Vehicle 1, a bus with two wheels, comes in without its leaves and branches: its bubbles are there.
    void SetUp() override {
        buswash::MoveVehicle::chosenVehicle = 0;
        engine::Random::ScriptInts({1, 2});
        Open("SchoolBusCleanUpScene", 5);
        wash = CarWashLevelManager::Instance.get().get();
        ASSERT_NE(wash, nullptr);
        ASSERT_EQ(wash->RemovedToolsList, "01,02,");
    }

    void Tap(const char* path, float seconds = 0.5f) {
        ASSERT_NE(engine::GameObject::Find(path), nullptr) << path;
        engine::Input::TapObject(path);
        Play(seconds);
    }

    // The finger takes `tool` by its middle and leads it through `stops` (points of the vehicle's box),
    // `seconds` to each, and lets go.
    void Lead(const char* tool, std::initializer_list<Vector2> stops, float seconds) {
        engine::InputScript script;
        script.PressObject(tool);
        for (Vector2 at : stops) script.MoveToObject({"CAR", at}, seconds);
        script.Release();
        engine::Input::Play(std::move(script));
        Play(static_cast<float>(stops.size()) * seconds + 0.3f);
    }
    void Scrub(std::initializer_list<Vector2> stops, float seconds) { Lead("Tools/Sponge", stops, seconds); }
    void ScrubAll() { Scrub({kRowOneStart, kRowOneEnd, kRowTwoEnd, kRowTwoStart}, 1.5f); }

    // Bubble points that show their foam.
    static int Shown() {
        int shown = 0;
        for (engine::Transform* point : engine::GameObject::Find("CAR/Bubbles")->transform()->children())
            if (point->gameObject()->GetComponent<engine::Image>()->enabled()) ++shown;
        return shown;
    }

    CarWashLevelManager* wash = nullptr;
};

TEST_F(BusWashSceneTest, EachBubblePointCountsOnceAndASweepOverTheVehicleRaisesThemAll) {
    Tap("btnBubbles");
    engine::Input::Play(
        engine::InputScript().PressObject("Tools/Sponge").MoveToObject("CAR/Bubbles/BP", 0.3f).Wait(3).Release());
    Play(0.5f);
    // The points the sponge passed on its way there, and the one it rubs.
    const int raised = wash->bubblesCount;
    EXPECT_GT(raised, 0);
    EXPECT_EQ(Shown(), raised);
    Play(3);
    EXPECT_EQ(wash->bubblesCount, raised) << "a point rubbed for 3 s counts once";
    EXPECT_LT(wash->starsBubbles, 3);

    ScrubAll();
    EXPECT_EQ(wash->bubblesCount, 20);
    EXPECT_EQ(Shown(), 20);
    EXPECT_EQ(wash->starsBubbles, 5);
    EXPECT_TRUE(LoggedAt(engine::LogLevel::Info, "ALL"));
}

TEST_F(BusWashSceneTest, AWipedBubbleIsGoneAndCountedOnceAlsoAfterABrushRunCutShort) {
    Tap("btnBubbles");
    Scrub({kRowOneStart, kRowOneEnd}, 2);
    ASSERT_EQ(wash->bubblesCount, 10);
    // The brush's sweep reaches the middle of the vehicle; then the sponge is chosen again.
    Tap("btnRotatingBrush", 8);
    Tap("btnBubbles");
    EXPECT_GT(Shown(), 0);
    EXPECT_LT(Shown(), 10);
    EXPECT_EQ(wash->bubblesCount, Shown()) << "each wiped point taken off the count once";

    ScrubAll();
    EXPECT_EQ(wash->bubblesCount, 20);
    EXPECT_EQ(wash->starsBubbles, 5);

    Tap("btnRotatingBrush", 17);
    EXPECT_EQ(wash->starsRotatingBrush, 5);
    EXPECT_EQ(Shown(), 0) << "every bubble wiped away";
    Play(1);
    EXPECT_EQ(Shown(), 0) << "and gone for good";
}

TEST_F(BusWashSceneTest, ThePumpDocksAgainWhereItFirstDockedAfterPullingAwayAndAfterAnotherTool) {
    wash->btnNextClicked();
    Play(0.2f);
    const auto dock = [&] {
        engine::Input::Play(
            engine::InputScript().PressObject("GasPump").MoveToObject("FuelTank/PumpStand", 1).Wait(1.5f).Release());
        Play(2.7f);
    };
    auto* pump = wash->GasPump->GetComponent<buswash::GasPump>();
    Tap("btnFuel");
    dock();
    ASSERT_TRUE(pump->bTanking);
    const engine::Vector3 docked = pump->transform()->position();
    Play(1);
    const int stars = wash->starsFuel;
    ASSERT_GT(stars, 0);

    // Pulled away by the finger, then back to the tank.
    Lead("GasPump", {{0.5f, 0.5f}}, 1);
    ASSERT_FALSE(pump->bTanking);
    EXPECT_EQ(wash->starsFuel, stars);
    dock();
    EXPECT_TRUE(pump->bTanking);
    EXPECT_LT(engine::Vector3::Distance(pump->transform()->position(), docked), 0.01f);

    // Another tool chosen, and the pump again.
    Tap("btnWaxCar");
    Tap("btnFuel");
    dock();
    EXPECT_TRUE(pump->bTanking);
    EXPECT_LT(engine::Vector3::Distance(pump->transform()->position(), docked), 0.01f);
    Play(5);
    EXPECT_EQ(wash->starsFuel, 5);
}

TEST_F(BusWashSceneTest, TheHosesWaterLeavesTheDirtInSightAndTheWaterToolsSpray) {
    Tap("btnCleanDirt");
    engine::Input::Play(engine::InputScript()
                            .PressObject("Tools2/WaterHose/splash/testPos")
                            .MoveToObject("CAR/Mask/Dirt/Dirt3", 0.3f)
                            .Wait(1.6f)
                            .Release());
    Play(1.7f);
    const auto jetShown = [](const char* tool) {
        return engine::GameObject::Find(tool)->transform()->Find("Jet")->localScale().x > 0;
    };
    EXPECT_TRUE(jetShown("Tools2/WaterHose"));
    auto* sheet = engine::GameObject::Find("CAR/MaskWater/Water")->GetComponent<engine::Image>();
    ASSERT_GT(sheet->color().a, 0) << "the sheet shows";
    ASSERT_NE(sheet->sprite(), nullptr);
    float most = 0;
    for (const engine::Color& c : sheet->sprite()->texture()->GetPixels()) most = std::max(most, c.a);
    EXPECT_LE(most, 0.7f) << "the dirt shows through the water";
    Play(0.5f);
    EXPECT_FALSE(jetShown("Tools2/WaterHose")) << "let go";

    Tap("btnCleanStains");
    engine::Input::Play(engine::InputScript().PressObject("Tools2/WaterGun/splash2").Wait(0.5f).Release());
    Play(0.3f);
    EXPECT_TRUE(jetShown("Tools2/WaterGun"));
}

// Idle at the buttons, the help hand points at the top one (the leaves) from above it, all of it on the
// screen.
TEST(BusWashHelpHand, TheHandOverTheTopButtonIsWhollyOnTheScreen) {
    GameRun run;
    buswash::MoveVehicle::chosenVehicle = 0;
    engine::Random::ScriptInts({4});
    run.Open("SchoolBusCleanUpScene", 7.5f);
    ASSERT_EQ(CarWashLevelManager::Instance.get()->nextTool, 1);
    ASSERT_EQ(buswash::TutorialBusCleaning::tutorialState.get(), "buttons") << "the button hint runs";
    for (Vector2 corner : {Vector2{0, 0}, Vector2{0, 1}, Vector2{1, 0}, Vector2{1, 1}}) {
        const std::optional<Vector2> at = engine::ScreenPointOf({"Tutorial", corner});
        ASSERT_TRUE(at.has_value());
        EXPECT_GE(at->y, 0);
        EXPECT_LE(at->y, engine::Screen::height()) << "corner " << corner.x << ", " << corner.y;
    }
}

// The share of a picture's drawn pixels (at least half opaque) that lie over drawn pixels of `under`; both
// are pictures stretched over their rectangles, which lie square to the canvas.
float ShareOver(const engine::Image& piece, const engine::Image& under) {
    const auto corners = [](const engine::Image& image) {
        return static_cast<const engine::RectTransform*>(image.transform())->GetWorldCorners();
    };
    const auto drawn = [](const engine::Sprite& sprite, float u, float v) {
        const engine::Rect r = sprite.rect();
        const int x = static_cast<int>(r.x + u * r.width), y = static_cast<int>(r.y + v * r.height);
        return sprite.texture()->GetPixel(x, y).a >= 0.5f;
    };
    const auto p = corners(piece), b = corners(under);
    const engine::Sprite& sprite = *piece.sprite();
    const engine::Rect r = sprite.rect();
    int all = 0, over = 0;
    for (int y = 0; y < static_cast<int>(r.height); ++y)
        for (int x = 0; x < static_cast<int>(r.width); ++x) {
            const float u = (x + 0.5f) / r.width, v = (y + 0.5f) / r.height;
            if (!drawn(sprite, u, v)) continue;
            ++all;
            const float wx = p[0].x + u * (p[3].x - p[0].x), wy = p[0].y + v * (p[1].y - p[0].y);
            const float bu = (wx - b[0].x) / (b[3].x - b[0].x), bv = (wy - b[0].y) / (b[1].y - b[0].y);
            if (bu >= 0 && bu < 1 && bv >= 0 && bv < 1 && drawn(*under.sprite(), bu, bv)) ++over;
        }
    return all == 0 ? 0.0f : static_cast<float>(over) / static_cast<float>(all);
}

// Every piece of work on every vehicle lies on its body, as dirt does: the mud and the wax, the stains, the
// leaves, the branches and the sponge's bubbles of each of the templates the wash copies its vehicle from.
TEST(BusWashVehicles, EveryPieceOfWorkLiesOnTheVehiclesBody) {
    GameRun run;
    run.Open("SchoolBusCleanUpScene", 0.5f);
    const auto* move = engine::GameObject::Find("MoveVehicle")->GetComponent<buswash::MoveVehicle>();
    ASSERT_EQ(move->VEHICLES.size(), 22u);
    const char* const kPieces[] = {"Mask/Dirt/Dirt", "Mask/Wax/Wax", "Mask/Stains/stain", "Leaves/Leaves",
                                   "Branches/branch"};
    for (size_t i = 0; i < move->VEHICLES.size(); ++i) {
        const engine::Transform* vehicle = move->VEHICLES[i]->transform();
        const auto* body = vehicle->Find("Body")->gameObject()->GetComponent<engine::Image>();
        std::vector<const engine::Transform*> pieces;
        for (const char* kind : kPieces)
            for (int n = 1; n <= 5; ++n) {
                std::string path = engine::Concat(kind, n);
                if (std::string(kind) == "Leaves/Leaves") path += "/Pile";
                pieces.push_back(vehicle->Find(path));
                ASSERT_NE(pieces.back(), nullptr) << path;
            }
        const auto& bubbles = vehicle->Find("Bubbles")->children();
        ASSERT_EQ(bubbles.size(), 20u);
        pieces.insert(pieces.end(), bubbles.begin(), bubbles.end());
        for (const engine::Transform* piece : pieces)
            EXPECT_GE(ShareOver(*piece->gameObject()->GetComponent<engine::Image>(), *body), 0.95f)
                << "vehicle " << i + 1 << ": " << piece->parent()->name() << "/" << piece->name() << " at "
                << piece->localPosition().x << ", " << piece->localPosition().y;
    }
}

// The buttons of both sets as the wash shows them once the vehicle is in, with the tasks drawn by `draws` left
// out.
std::vector<engine::Transform*> TaskButtons(GameRun& run, std::initializer_list<int> draws, bool secondSet = false) {
    buswash::MoveVehicle::chosenVehicle = 0;
    engine::Random::ScriptInts(draws);
    run.Open("SchoolBusCleanUpScene", 4.5f);
    CarWashLevelManager* wash = CarWashLevelManager::Instance.get().get();
    if (secondSet) {
        wash->ToolsButtonsHolder1->SetActive(false);
        wash->ToolsButtonsHolder2->SetActive(true);
        run.Play(0.2f);
    }
    std::vector<engine::Transform*> buttons;
    for (const auto& holder : {wash->ToolsButtonsHolder1, wash->ToolsButtonsHolder2})
        if (holder->activeSelf())
            for (engine::Transform* button : holder->transform()->children()) buttons.push_back(button);
    return buttons;
}

// The rows of a picture that hold drawn pixels (at least half opaque), as a share of its height.
float DrawnHeight(const engine::Sprite& sprite) {
    const engine::Rect r = sprite.rect();
    int low = -1, high = -1;
    for (int y = 0; y < static_cast<int>(r.height); ++y)
        for (int x = 0; x < static_cast<int>(r.width); ++x)
            if (sprite.texture()->GetPixel(static_cast<int>(r.x) + x, static_cast<int>(r.y) + y).a >= 0.5f) {
                if (low < 0) low = y;
                high = y;
                break;
            }
    return low < 0 ? 0.0f : static_cast<float>(high - low + 1) / r.height;
}

// Each task button shows its tool over most of its height, above its row of stars.
TEST(BusWashButtons, EachToolFillsMostOfItsButtonsHeight) {
    for (const bool secondSet : {false, true}) {
        GameRun run;
        const auto buttons = TaskButtons(run, {4}, secondSet);
        ASSERT_EQ(buttons.size(), secondSet ? 4u : 5u);
        for (engine::Transform* button : buttons) {
            const auto* icon = button->Find("Icon")->gameObject()->GetComponent<engine::Image>();
            const float drawn =
                static_cast<engine::RectTransform*>(icon->transform())->rect().height * DrawnHeight(*icon->sprite());
            EXPECT_GE(drawn / static_cast<engine::RectTransform*>(button)->rect().height, 0.6f) << button->name();
        }
    }
}

// The share of a picture's drawn pixels (at least half opaque) whose colour lies clearly apart from a face's.
float ShareUnlike(const engine::Sprite& sprite, engine::Color face) {
    const engine::Rect r = sprite.rect();
    int drawn = 0, unlike = 0;
    for (int y = 0; y < static_cast<int>(r.height); ++y)
        for (int x = 0; x < static_cast<int>(r.width); ++x) {
            const engine::Color c = sprite.texture()->GetPixel(static_cast<int>(r.x) + x, static_cast<int>(r.y) + y);
            if (c.a < 0.5f) continue;
            ++drawn;
            const float dr = c.r - face.r, dg = c.g - face.g, db = c.b - face.b;
            if (std::sqrt(dr * dr + dg * dg + db * db) >= 0.3f) ++unlike;
        }
    return drawn == 0 ? 0.0f : static_cast<float>(unlike) / static_cast<float>(drawn);
}

// Each task button's tool stands out from the button's colour: most of what it draws is of other colours.
TEST(BusWashButtons, EachToolStandsOutFromItsButton) {
    for (const bool secondSet : {false, true}) {
        GameRun run;
        for (engine::Transform* button : TaskButtons(run, {4}, secondSet)) {
            const auto* icon = button->Find("Icon")->gameObject()->GetComponent<engine::Image>();
            const engine::Color face = button->gameObject()->GetComponent<engine::Image>()->color();
            EXPECT_GE(ShareUnlike(*icon->sprite(), face), 0.8f) << button->name();
        }
    }
}

// The set-1 column closes up over the buttons that the vehicle's removal takes away: the buttons left stand
// one under the other, evenly spaced, whichever tasks were drawn.
TEST(BusWashButtons, TheColumnClosesUpEvenlyOverTheButtonsTakenAway) {
    const struct {
        std::initializer_list<int> draws;
        size_t left;
    } kCases[] = {{{4}, 5}, {{1, 2}, 5}, {{2, 4}, 4}};
    for (const auto& c : kCases) {
        GameRun run;
        auto buttons = TaskButtons(run, c.draws);
        ASSERT_EQ(buttons.size(), c.left);
        std::sort(buttons.begin(), buttons.end(), [](engine::Transform* a, engine::Transform* b) {
            return a->localPosition().y > b->localPosition().y;
        });
        const float step = buttons[0]->localPosition().y - buttons[1]->localPosition().y;
        EXPECT_LT(step, 1.2f * static_cast<engine::RectTransform*>(buttons[0])->rect().height)
            << "no empty place between buttons";
        for (size_t i = 1; i + 1 < buttons.size(); ++i)
            EXPECT_NEAR(buttons[i]->localPosition().y - buttons[i + 1]->localPosition().y, step, 0.5f)
                << buttons[i]->name() << " to " << buttons[i + 1]->name() << " with " << c.left << " buttons";
    }
}

// The vehicle tapped in "SelectCar" comes into the wash; a wash opened without a choice leaves it to chance.
TEST(SelectCarScene, TheTappedVehicleComesInOnceAndWithoutAChoiceChancePicks) {
    GameRun run;
    run.Open("SelectCar", 1.5f);
    engine::Input::TapObject("ButtonVehicle9");
    run.Play(3);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "SchoolBusCleanUpScene");
    EXPECT_TRUE(LoggedAt(engine::LogLevel::Info, "MoveVehicle: vehicle 8 with 3 wheels"));

    engine::Debug::ClearRecord();
    engine::Random::ScriptInts({13});
    run.Open("SchoolBusCleanUpScene", 1);
    EXPECT_TRUE(LoggedAt(engine::LogLevel::Info, "MoveVehicle: vehicle 13 with 2 wheels"));
}

}  // namespace
