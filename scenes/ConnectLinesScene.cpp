/*
 * Builds the connect-lines puzzle scene entirely in code: camera, sounds, templates, teacher and
 * user interface. The puzzle component is the hub: the build functions receive it and store in it
 * the objects it will work with, so it has to exist before they run. Pictures come from the art
 * functions, and the top buttons are bound to the puzzle and the menu manager by method name.
 * Objects that should not show at the start, such as the teacher and the level pop-up, are filled
 * first and then switched off.
 */
#include "scenes/ConnectLinesScene.h"

#include <array>
#include <string>

#include "connectlines/ConnectLinesLevelFile.h"
#include "connectlines/MiniGameConnectLines.h"
#include "connectlines/SoundManagerConnectLines.h"
#include "engine/Animator.h"
#include "engine/AnimatorControllerBuilder.h"
#include "engine/AudioSource.h"
#include "engine/BoxCollider.h"
#include "engine/Button.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/CanvasScaler.h"
#include "engine/EventSystem.h"
#include "engine/LineRenderer.h"
#include "engine/ParticleSystem.h"
#include "engine/SpriteRenderer.h"
#include "scenes/art/connectlines/ConnectLinesArt.h"
#include "scenes/art/connectlines/ConnectLinesUi.h"
#include "shell/BlockClicks.h"
#include "shell/Menu.h"
#include "shell/MenuManager.h"

namespace scenes {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using namespace art::connectlines;

// The world: the camera sees 5 units from bottom to top, the grid fills about three quarters of it.
constexpr float kCameraHalfHeight = 2.5f;
constexpr Color kBackground{0.09f, 0.11f, 0.17f, 1};
// A cell's tile in its own units; neighbouring cells lie 1.25 apart.
constexpr float kCellTile = 1.2f;
// Also the width of a cell's collider, so the colliders of neighbouring cells meet although their
// 1.2 wide tiles do not.
constexpr float kCellSpacing = 1.25f;
// The segment's own scale, so that the puzzle's step of 1.489 reaches the next cell's centre.
constexpr float kSegmentScale = kCellSpacing / connectlines::MiniGameConnectLines::kSegmentStep;
constexpr float kNodeDiameter = 0.8f;

// Node pictures in the colour table's path colours, at the node template index (green, purple, orange,
// blue, red).
constexpr std::array<engine::Color32, 5> kNodeTints = {{
    {115, 243, 66, 255},
    {131, 58, 255, 255},
    {255, 192, 57, 255},
    {41, 187, 255, 255},
    {255, 64, 103, 255},
}};

constexpr Color kButtonBlue{0.16f, 0.55f, 0.90f, 1};
constexpr Color kButtonGreen{0.25f, 0.70f, 0.30f, 1};
constexpr Color kButtonOrange{0.95f, 0.60f, 0.15f, 1};
constexpr Color kLockedGrey{0.55f, 0.58f, 0.65f, 1};

GameObject* WorldObject(const std::string& name, GameObject* parent = nullptr) {
    return GameObject::Create(name, parent ? parent->transform() : nullptr);
}

// The order argument settles the layering within the scene: 0 tile, 1 inset, 2 connecting segment,
// 3 node, 10 teacher. A new sprite has to take its place in that sequence.
engine::SpriteRenderer* DrawSprite(GameObject* object, std::shared_ptr<engine::Sprite> sprite, int order,
                                   Color tint = Color::white()) {
    auto* renderer = object->AddComponent<engine::SpriteRenderer>();
    renderer->sprite = std::move(sprite);
    renderer->sortingOrder = order;
    renderer->color = tint;
    return renderer;
}

void BuildCamera() {
    GameObject* camera = WorldObject("Main Camera");
    camera->tag = "MainCamera";
    camera->transform()->SetPosition({0, 0, -10});
    auto* view = camera->AddComponent<engine::Camera>();
    view->orthographic = true;
    view->orthographicSize = kCameraHalfHeight;
    view->clearFlags = engine::CameraClearFlags::SolidColor;
    view->backgroundColor = kBackground;
}

connectlines::SoundManagerConnectLines* BuildSoundManager() {
    GameObject* holder = WorldObject("SoundManagerConnectLines");
    auto* manager = holder->AddComponent<connectlines::SoundManagerConnectLines>();
    // Makes one child object per sound, whose name also names the clip. Play on awake is turned
    // off so that a sound waits until it is asked for.
    const auto sound = [holder](const char* name, float seconds) {
        auto* source = WorldObject(name, holder)->AddComponent<engine::AudioSource>();
        source->playOnAwake = false;
        source->clip = engine::AudioClip::Create(name, seconds);
        return source;
    };
    manager->flowBreakLine = sound("flowBreakLine", 0.4f);
    manager->flowCompleteLine = sound("flowCompleteLine", 0.8f);
    return manager;
}

// Cell, segment and node templates below an inactive holder: copies of them come out active.
void BuildTemplates(connectlines::MiniGameConnectLines& puzzle) {
    GameObject* templates = WorldObject("Templates");
    // Only the holder is switched off; each template keeps its own active flag, which is why a
    // copy placed elsewhere is active. Doing this before the children are attached keeps them from
    // being live in the scene while they are put together.
    templates->SetActive(false);

    GameObject* cell = WorldObject("MatrixElement", templates);
    DrawSprite(cell, CellTile(kCellTile), 0);
    cell->AddComponent<engine::BoxCollider>()->SetSize({kCellSpacing, kCellSpacing, 0.1f});
    DrawSprite(WorldObject("Inset", cell), CellInset(kCellTile), 1);
    puzzle.matrixElement = cell;

    GameObject* segment = WorldObject("ConnectLine", templates);
    segment->transform()->SetLocalScale({kSegmentScale, kSegmentScale, kSegmentScale});
    auto* line = segment->AddComponent<engine::LineRenderer>();
    // Local points follow the segment's transform, so its scale applies to them: a step of 1.489
    // times about 0.84 covers the 1.25 between cell centres. With world-space points kSegmentScale
    // would have no effect.
    line->useWorldSpace = false;
    line->sortingOrder = 2;
    line->SetPositionCount(2);
    puzzle.connectLine = segment;

    const auto node = [&](const std::string& name, Color tint) {
        GameObject* object = WorldObject(name, templates);
        DrawSprite(object, NodeDisc(kNodeDiameter), 3, tint);
        return engine::Ref<GameObject>(object);
    };
    // One index picks the colour name, the tint and the place in both node lists, so startNodes[k]
    // and endNodes[k] always form a pair. kNodeTints has to keep the order of kNodeColors, or a
    // node's name and its tint would disagree.
    for (size_t k = 0; k < kNodeTints.size(); ++k) {
        const std::string color(connectlines::ConnectLinesLevelFile::kNodeColors[k]);
        puzzle.startNodes.push_back(node("StartNode_" + color, kNodeTints[k]));
        puzzle.endNodes.push_back(node("EndNode_" + color, kNodeTints[k]));
    }
}

// The teacher stands at the left; her own machine shows and hides her, the inner one points at the grid.
void BuildTeacher(connectlines::MiniGameConnectLines& puzzle) {
    GameObject* teacher = WorldObject("Stewardess");
    // The figure's pivot is at the feet, so y −2.45 stands her 0.05 above the lower edge of the
    // view at −2.5, and her height of 3.2 brings the top of her head to 0.75.
    teacher->transform()->SetPosition({-3.3f, -2.45f, -1});
    // The two animators sit on separate objects so that showing or hiding her and her idle or
    // pointing pose can run independently. Neither controller has transitions, so a change of
    // state must be requested by name. The puzzle receives the body's animator.
    teacher->AddComponent<engine::Animator>(engine::AnimatorControllerBuilder("Stewardess")
                                                .State("Hidden")
                                                .State("ShowStewardess", 0.5f)
                                                .State("HideStewardess", 0.5f)
                                                .Build());
    GameObject* body = WorldObject("StewardessCharacter", teacher);
    DrawSprite(body, TeacherFigure(3.2f), 10);
    puzzle.animStewardes1 = body->AddComponent<engine::Animator>(
        engine::AnimatorControllerBuilder("StewardessCharacter").State("CharacterIdle", 1).Loop()
            .State("CharacterIdle_Pointing", 1).Loop().Build());
    teacher->SetActive(false);
}

// The single flag IsOpen drives both directions, so whoever opens or closes the pop-up only has to
// set it and never names a state.
std::shared_ptr<const engine::AnimatorController> PopUpController() {
    return engine::AnimatorControllerBuilder("PopUp")
        .Bool("IsOpen")
        .State("Closed", 0.3f)
        .State("Open", 0.3f)
        .Transition("Closed", "Open").If("IsOpen")
        .Transition("Open", "Closed").IfNot("IsOpen")
        .Build();
}

void BuildLevelSelect(GameObject* popUps, connectlines::MiniGameConnectLines& puzzle) {
    GameObject* popUp = UiObject("PopUpSelectLevel", popUps, UiPlace::Fill());
    // A black picture at 60 % opacity over the full area dims the scene behind the panel.
    ShowPicture(popUp, nullptr, {0, 0, 0, 0.6f});
    popUp->AddComponent<engine::Animator>(PopUpController());
    popUp->AddComponent<shell::Menu>();
    const Vector2 bodySize{1100, 820};
    GameObject* body = UiObject("AnimationHolder", popUp, UiPlace::At({0.5f, 0.5f}, {0, -20}, bodySize));
    ShowPicture(body, RoundedPanel(bodySize, 60), {0.95f, 0.93f, 0.86f, 1});
    ShowLabel(UiObject("TextHeader", body, UiPlace::At({0.5f, 1}, {0, -70}, {900, 90})), "CHOOSE A LEVEL",
              {0.2f, 0.25f, 0.35f, 1}, 56);

    GameObject* holder = UiObject("LevelButtonsHolder", body, UiPlace::At({0.5f, 0.5f}, {0, -50}, {1000, 620}));
    constexpr int kColumns = 5;
    constexpr float kStep = 190;
    const Vector2 buttonSize{140, 130};
    // Each art call paints a new texture, so the lock panel and the padlock are made once before
    // the loop and shared by the buttons.
    const auto lockedPanel = RoundedPanel(buttonSize, 30);
    const auto padlock = Padlock();
    for (int index = 0; index < connectlines::MiniGameConnectLines::kLevelButtonCount; ++index) {
        const int row = index / kColumns;
        const int column = index % kColumns;
        // Columns are centred on the holder: column 0 lies at −380, column 2 at 0 and column 4 at
        // 380. The 1.5 centres four rows, 155 apart, from 232.5 down to −232.5. A fifth row would
        // fall at −387.5, outside the holder's half height of 310, so more than 20 buttons need a
        // new layout.
        const Vector2 place{(column - (kColumns - 1) / 2.0f) * kStep, (1.5f - row) * (kStep - 35)};
        engine::Button* button = LabelledButton(engine::Concat("ButtonLevel", index + 1), holder,
                                                UiPlace::At({0.5f, 0.5f}, place, buttonSize),
                                                std::to_string(index + 1), kButtonBlue, 64);
        // The lock is the button's second child: it covers the number with a padlock.
        GameObject* lock = UiObject("Lock", button->gameObject(), UiPlace::Fill());
        ShowPicture(lock, lockedPanel, kLockedGrey);
        ShowPicture(UiObject("Padlock", lock, UiPlace::At({0.5f, 0.5f}, {}, {80, 80})), padlock, Color::white());
        // A level counts as open on screen until its lock is switched on.
        lock->SetActive(false);
    }
    popUp->SetActive(false);
    puzzle.PopUpSelectLevel = popUp;
    puzzle.LevelButtonsHolder = holder;
}

// Each button has two listeners, added with the puzzle's own handler before the one that leaves
// the scene. Handlers are given as strings, so renaming a method or a scene compiles without
// complaint yet breaks the button; the scene names have to match entries of GameSceneList. Replay
// simply loads this same scene again.
void BuildTopButtons(GameObject* canvas, shell::MenuManager* menuManager, connectlines::MiniGameConnectLines& puzzle) {
    GameObject* top = UiObject("TopUI", canvas, UiPlace::Fill());
    const Vector2 size{200, 110};
    engine::Button* home = LabelledButton("ButtonHome", top, UiPlace::At({0, 1}, {140, -80}, size), "HOME", kButtonOrange);
    home->onClick.AddPersistentListener(&puzzle, "ButtonHomeClicked");
    home->onClick.AddPersistentListener(menuManager, "LoadSceneWithTransition", std::string("MapScene"));

    engine::Button* replay =
        LabelledButton("ButtonReplay", top, UiPlace::At({1, 1}, {-140, -80}, size), "REPLAY", kButtonBlue);
    replay->onClick.AddPersistentListener(&puzzle, "ButtonReplayClicked");
    replay->onClick.AddPersistentListener(menuManager, "LoadSceneWithTransition", std::string("ConnectLinesScene"));

    // Anchored to the same top right corner as REPLAY but 230 further left, which leaves 30
    // between the two 200 wide buttons.
    engine::Button* next =
        LabelledButton("ButtonNext", top, UiPlace::At({1, 1}, {-370, -80}, size), "NEXT", kButtonGreen);
    next->onClick.AddPersistentListener(&puzzle, "ButtonNextClicked");
    next->onClick.AddPersistentListener(menuManager, "LoadSceneWithNextInterstitial", std::string("MapScene"));
    puzzle.buttonNext = next->gameObject();
}

void BuildCanvas(connectlines::MiniGameConnectLines& puzzle) {
    WorldObject("EventSystem")->AddComponent<engine::EventSystem>();
    GameObject* canvas = UiObject("Canvas", nullptr, UiPlace::Fill());
    canvas->AddComponent<engine::Canvas>();
    auto* scaler = canvas->AddComponent<engine::CanvasScaler>();
    scaler->uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    // The positions and sizes given for the interface are in units of this reference screen, not
    // in device pixels.
    scaler->referenceResolution = {1920, 1080};
    scaler->matchWidthOrHeight = 1;
    auto* menuManager = canvas->AddComponent<shell::MenuManager>();
    puzzle.menuManager = menuManager;

    BuildTopButtons(canvas, menuManager, puzzle);
    auto* success = UiObject("SuccessParticle", canvas, UiPlace::At({0.5f, 0.5f}, {}, {400, 400}))
                        ->AddComponent<engine::ParticleSystem>();
    // The effect waits to be started and then runs once: it emits for 2 seconds and each particle
    // lives 1, so the last is gone after about 3.
    success->playOnAwake = false;
    success->loop = false;
    success->duration = 2;
    success->startLifetime = 1;
    // Added after the top buttons and the particles, so that an open pop-up covers both.
    BuildLevelSelect(UiObject("PopUps", canvas, UiPlace::Fill()), puzzle);

    // Last, so that it lies over everything else when it blocks.
    GameObject* blockAll = UiObject("BlockAll", canvas, UiPlace::Fill());
    ShowPicture(blockAll, nullptr, Color::clear());
    // The full-screen picture is invisible and starts out letting clicks through; if it blocked
    // from the beginning, no button below it could be pressed.
    blockAll->AddComponent<engine::CanvasGroup>()->blocksRaycasts = false;
    canvas->AddComponent<shell::BlockClicks>();
}

}  // namespace

void BuildConnectLinesScene() {
    BuildCamera();
    BuildSoundManager();
    GameObject* puzzleObject = WorldObject("MiniGameConnectLines");
    // The component is added while its references are still unset, and the calls below fill them.
    // Puzzle code that runs during AddComponent therefore cannot count on templates, holder or
    // buttons.
    auto* puzzle = puzzleObject->AddComponent<connectlines::MiniGameConnectLines>();
    BuildTemplates(*puzzle);
    // Starts empty at the scene's root; the cell template itself stays under the inactive template
    // holder.
    puzzle->MatrixHolder = WorldObject("MatrixHolder");
    BuildTeacher(*puzzle);
    BuildCanvas(*puzzle);
}

}  // namespace scenes
