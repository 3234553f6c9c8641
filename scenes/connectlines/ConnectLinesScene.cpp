#include "scenes/connectlines/ConnectLinesScenes.h"

#include <algorithm>
#include <string>

#include "connectlines/ConnectLinesColors.h"
#include "connectlines/ConnectLinesLevelFile.h"
#include "connectlines/MiniGameConnectLines.h"
#include "connectlines/SoundManagerConnectLines.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorControllerBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "scenes/connectlines/ConnectLinesArt.h"
#include "scenes/kit/Buttons.h"
#include "scenes/kit/ClickBlocker.h"
#include "scenes/kit/MenuPopUp.h"
#include "scenes/kit/SceneBuilder.h"
#include "scenes/kit/SceneFrame.h"
#include "scenes/kit/SoundSource.h"
#include "scenes/kit/Teacher.h"
#include "scenes/kit/art/AnimatedPose.h"
#include "scenes/kit/art/Icons.h"
#include "scenes/kit/art/Outline.h"
#include "scenes/kit/art/StarBurst.h"
#include "shell/MenuManager.h"

namespace scenes {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using namespace ::scenes::art::connectlines;

// The world: the camera sees 5 units from bottom to top, the grid fills about three quarters of it.
constexpr float kCameraHalfHeight = 2.5f;
constexpr Color kBackground{0.09f, 0.11f, 0.17f, 1};
// A cell's tile in its own units; neighbouring cells lie 1.25 apart.
constexpr float kCellTile = 1.2f;
constexpr float kCellSpacing = 1.25f;
// The segment's own scale, so that the puzzle's step of 1.489 reaches the next cell's centre.
constexpr float kSegmentScale = kCellSpacing / connectlines::MiniGameConnectLines::kSegmentStep;
constexpr float kNodeDiameter = 0.8f;

constexpr Color kButtonBlue{0.16f, 0.55f, 0.90f, 1};
constexpr Color kButtonGreen{0.25f, 0.70f, 0.30f, 1};
constexpr Color kButtonOrange{0.95f, 0.60f, 0.15f, 1};
constexpr Color kLockedGrey{0.55f, 0.58f, 0.65f, 1};

// The home button at the top left, on the screen and on the level choice over it.
const Place kHomePlace = Place::At({0, 1}, {150, -100}, {200, 110});

GameObject* WorldObject(const std::string& name, GameObject* parent = nullptr) {
    return GameObject::Create(name, parent ? parent->transform() : nullptr);
}

// Rounded buttons with a dark rim and a white label; what they do is bound by the caller.
engine::Button* RoundedButton(const std::string& name, GameObject* parent, const Place& place, const std::string& label,
                              Color color, int fontSize = 40) {
    return LabelledButton(name, parent->transform(),
                          art::Outlined(RoundedPanel(place.size, std::min(place.size.x, place.size.y) * 0.22f)), place,
                          {label, fontSize}, color);
}

connectlines::SoundManagerConnectLines* BuildSoundManager() {
    GameObject* holder = WorldObject("SoundManagerConnectLines");
    auto* manager = holder->AddComponent<connectlines::SoundManagerConnectLines>();
    manager->flowBreakLine = SoundSource(holder->transform(), "flowBreakLine", 0.4f);
    manager->flowCompleteLine = SoundSource(holder->transform(), "flowCompleteLine", 0.8f);
    return manager;
}

// Cell, segment and node templates below an inactive holder: copies of them come out active.
void BuildTemplates(connectlines::MiniGameConnectLines& puzzle) {
    GameObject* templates = WorldObject("Templates");
    templates->SetActive(false);

    GameObject* cell = WorldObject("MatrixElement", templates);
    WorldSprite(cell, CellTile(kCellTile), 0);
    cell->AddComponent<engine::BoxCollider>()->SetSize({kCellSpacing, kCellSpacing, 0.1f});
    WorldSprite(WorldObject("Inset", cell), CellInset(kCellTile), 1);
    puzzle.matrixElement = cell;

    GameObject* segment = WorldObject("ConnectLine", templates);
    segment->transform()->SetLocalScale({kSegmentScale, kSegmentScale, kSegmentScale});
    auto* line = segment->AddComponent<engine::LineRenderer>();
    line->useWorldSpace = false;
    line->sortingOrder = 2;
    line->SetPositionCount(2);
    puzzle.connectLine = segment;

    const auto node = [&](const std::string& name, Color tint) {
        GameObject* object = WorldObject(name, templates);
        WorldSprite(object, NodeDisc(kNodeDiameter), 3, tint);
        return engine::Ref<GameObject>(object);
    };
    // Node pictures in their path colours, at their template index.
    puzzle.startNodes.resize(connectlines::ConnectLinesLevelFile::kNodeColors.size());
    puzzle.endNodes.resize(puzzle.startNodes.size());
    for (const connectlines::ConnectLinesColor& color : connectlines::kConnectLinesColors) {
        if (color.nodeTemplate < 0) continue;
        const std::string name(color.name);
        puzzle.startNodes[color.nodeTemplate] = node("StartNode_" + name, color.pathColor);
        puzzle.endNodes[color.nodeTemplate] = node("EndNode_" + name, color.pathColor);
    }
}

// The floor along the foot of the screen, below the largest grid, wide enough for the widest screen: its line
// lies 0.4 units above the screen's foot.
constexpr Vector2 kFloorSize{12, 0.6f};
constexpr float kFloorFoot = -kCameraHalfHeight - 0.1f;
constexpr float kFloorLine = kFloorFoot + kFloorSize.y * kFloorLineShare;

void BuildFloor() {
    GameObject* floor = WorldObject("Floor");
    floor->transform()->SetPosition({0, kFloorFoot, 0});
    WorldSprite(floor, Floor(kFloorSize.x, kFloorSize.y), -5);
}

// The teacher walks in from the left and stands on the floor, a little in front of its line, in sight on a 4:3
// screen too; her own machine shows and hides her, the inner one points at the grid.
void BuildTeacher(connectlines::MiniGameConnectLines& puzzle) {
    constexpr float kHeight = 3;
    constexpr float kFeet = kFloorLine - 0.15f;
    constexpr engine::Vector3 kAway{-6.5f, kFeet, -1};
    constexpr engine::Vector3 kShown{-2.4f, kFeet, -1};
    GameObject* teacher = WalkingTeacher("Stewardess", kAway, kShown);
    GameObject* body = WorldObject("StewardessCharacter", teacher);
    WorldSprite(body, TeacherFigure(kHeight), 10);
    ::scenes::TeacherBubble(teacher, art::connectlines::TeacherBubble(3.2f), {2.1f, 3.7f, 0}, 10);
    puzzle.animStewardes1 =
        body->AddComponent<engine::Animator>(engine::AnimatorControllerBuilder("StewardessCharacter")
                                                 .State("CharacterIdle", 1)
                                                 .Loop()
                                                 .State("CharacterIdle_Pointing", 1)
                                                 .Loop()
                                                 .Build());
    teacher->SetActive(false);
}

// The pop-up covers the top buttons; without a level to choose (a missing or broken level file) this is
// the way out. It lies exactly over the top home button, so that the dimmed one behind it does not show.
void BuildLevelSelectHome(GameObject* popUp, shell::MenuManager* menuManager,
                          connectlines::MiniGameConnectLines& puzzle) {
    engine::Button* home = RoundedButton("ButtonPopUpHome", popUp, kHomePlace, "HOME", kButtonOrange);
    home->onClick.AddPersistentListener(&puzzle, "ButtonHomeClicked");
    home->onClick.AddPersistentListener(menuManager, "LoadSceneWithTransition", std::string("MapScene"));
}

void BuildLevelSelect(GameObject* popUps, shell::MenuManager* menuManager, connectlines::MiniGameConnectLines& puzzle) {
    const Vector2 bodySize{1100, 820};
    const auto [popUp, body] =
        MenuPopUp(popUps->transform(), "PopUpSelectLevel",
                  {{0, 0, 0, 0.6f}, RoundedPanel(bodySize, 60), bodySize, {0, -20}, {0.95f, 0.93f, 0.86f, 1}});
    UiText("TextHeader", body, "CHOOSE A LEVEL", Place::At({0.5f, 1}, {0, -70}, {900, 90}), 56,
           {0.2f, 0.25f, 0.35f, 1});

    GameObject* holder = UiObject("LevelButtonsHolder", body, Place::At({0.5f, 0.5f}, {0, -50}, {1000, 620}));
    constexpr int kColumns = 5;
    constexpr float kStep = 190;
    const Vector2 buttonSize{140, 130};
    const auto lockedPanel = art::Outlined(RoundedPanel(buttonSize, 30));
    const auto padlock = art::PadlockPicture();
    for (int index = 0; index < connectlines::MiniGameConnectLines::kLevelButtonCount; ++index) {
        const int row = index / kColumns;
        const int column = index % kColumns;
        const Vector2 place{(column - (kColumns - 1) / 2.0f) * kStep, (1.5f - row) * (kStep - 35)};
        engine::Button* button =
            RoundedButton(engine::Concat("ButtonLevel", index + 1), holder, Place::At({0.5f, 0.5f}, place, buttonSize),
                          std::to_string(index + 1), kButtonBlue, 64);
        // The lock is the button's second child: it covers the number with a padlock.
        engine::Image* lock = UiImage("Lock", button->transform(), lockedPanel, Place::Fill(), kLockedGrey);
        UiImage("Padlock", lock->transform(), padlock, Place::At({0.5f, 0.5f}, {}, {80, 80}));
        lock->gameObject()->SetActive(false);
    }
    BuildLevelSelectHome(popUp, menuManager, puzzle);
    puzzle.PopUpSelectLevel = popUp;
    puzzle.LevelButtonsHolder = holder;
}

void BuildTopButtons(GameObject* canvas, shell::MenuManager* menuManager, connectlines::MiniGameConnectLines& puzzle) {
    GameObject* top = UiObject("TopUI", canvas->transform(), Place::Fill());
    const Vector2 size{200, 110};
    engine::Button* home = RoundedButton("ButtonHome", top, kHomePlace, "HOME", kButtonOrange);
    home->onClick.AddPersistentListener(&puzzle, "ButtonHomeClicked");
    home->onClick.AddPersistentListener(menuManager, "LoadSceneWithTransition", std::string("MapScene"));

    engine::Button* replay =
        RoundedButton("ButtonReplay", top, Place::At({1, 1}, {-150, -100}, size), "REPLAY", kButtonBlue);
    replay->onClick.AddPersistentListener(&puzzle, "ButtonReplayClicked");
    replay->onClick.AddPersistentListener(menuManager, "LoadSceneWithTransition", std::string("ConnectLinesScene"));

    engine::Button* next = RoundedButton("ButtonNext", top, Place::At({1, 1}, {-370, -80}, size), "NEXT", kButtonGreen);
    next->onClick.AddPersistentListener(&puzzle, "ButtonNextClicked");
    next->onClick.AddPersistentListener(menuManager, "LoadSceneWithNextInterstitial", std::string("MapScene"));
    puzzle.buttonNext = next->gameObject();
}

void BuildCanvas(const SceneFrame& frame, connectlines::MiniGameConnectLines& puzzle) {
    GameObject* canvas = frame.canvas;
    // Over the world: the pop-up covers the grid and the teacher.
    canvas->GetComponent<engine::Canvas>()->renderMode = engine::RenderMode::ScreenSpaceOverlay;
    shell::MenuManager* menuManager = frame.menuManager;
    puzzle.menuManager = menuManager;

    BuildTopButtons(canvas, menuManager, puzzle);
    // The last level solved bursts into stars over the grid.
    art::StarBurstOnce(UiObject("SuccessParticle", canvas->transform(), Place::At({0.5f, 0.5f}, {}, {400, 400})), 2,
                       200);
    BuildLevelSelect(UiObject("PopUps", canvas->transform(), Place::Fill()), menuManager, puzzle);

    BlockAll(canvas->transform());
}

}  // namespace

void BuildConnectLinesScene() {
    const SceneFrame frame = MenuSceneFrame(kBackground);
    frame.camera->orthographic = true;
    frame.camera->orthographicSize = kCameraHalfHeight;
    BuildSoundManager();
    GameObject* puzzleObject = WorldObject("MiniGameConnectLines");
    auto* puzzle = puzzleObject->AddComponent<connectlines::MiniGameConnectLines>();
    BuildTemplates(*puzzle);
    puzzle->MatrixHolder = WorldObject("MatrixHolder");
    BuildFloor();
    BuildTeacher(*puzzle);
    BuildCanvas(frame, *puzzle);
}

}  // namespace scenes
