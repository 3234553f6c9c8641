/*
 * Builds a small puzzle scene in code and plays it on an engine stepped by hand, so that tests can
 * press cells and read back the outcome. The constructor prepares the level file and empties the
 * logs, Open starts the engine, OpenToLevelSelect waits for the pop-up and ChooseLevel presses a
 * level button, in that order, before a test touches cells. The pointers in scene come from the
 * builder handed to the engine, so they are of no use until it has run.
 */
#include "PuzzleTestSupport.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorControllerBuilder.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/Debug.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "scenes/kit/MenuPopUp.h"
#include "shell/Menu.h"
#include "shell/MenuManager.h"

namespace connectlines::testing {

namespace {

using engine::GameObject;

GameObject* Child(const std::string& name, GameObject* parent) {
    return GameObject::Create(name, parent ? parent->transform() : nullptr);
}

// The clip carries the object's name, which is the name Plays counts by. With playOnAwake off,
// building the scene is not meant to add to that count.
engine::AudioSource* Sound(const std::string& name, GameObject* parent) {
    auto* source = Child(name, parent)->AddComponent<engine::AudioSource>();
    source->playOnAwake = false;
    source->clip = engine::AudioClip::Create(name, 0.5f);
    return source;
}

}  // namespace

PuzzleScene BuildPuzzleScene(int buttonCount) {
    PuzzleScene scene;
    GameObject* templates = Child("Templates", nullptr);
    templates->SetActive(false);
    GameObject* cell = Child("Cell", templates);
    // Neighbouring cells lie 1.25 apart in a cell's own units, so the boxes tile the grid.
    cell->AddComponent<engine::BoxCollider>()->SetSize({1.25f, 1.25f, 0.1f});
    Child("CellFrame", cell);
    GameObject* segment = Child("Segment", templates);
    segment->AddComponent<engine::LineRenderer>()->useWorldSpace = false;
    // The segment's points are in its own units, so the scale stretches them: a step of 1.25
    // between cells takes about 1.25 / 0.84 = 1.488 units, close to the 1.489 the path tests
    // expect.
    segment->transform()->SetLocalScale({0.84f, 0.84f, 0.84f});

    scene.matrixHolder = Child("MatrixHolder", nullptr);
    GameObject* camera = Child("Main Camera", nullptr);
    camera->tag = "MainCamera";
    camera->transform()->SetPosition({0, 0, -10});
    camera->AddComponent<engine::Camera>()->orthographicSize = 2.5f;

    GameObject* canvas = Child("Canvas", nullptr);
    auto* menuManager = canvas->AddComponent<shell::MenuManager>();
    GameObject* topUi = Child("TopUI", canvas);
    scene.buttonNext = Child("ButtonNext", topUi);
    Child("SuccessParticle", canvas)->AddComponent<engine::ParticleSystem>()->playOnAwake = false;
    scene.popUp = Child("PopUpSelectLevel", canvas);
    scene.popUp->AddComponent<engine::Animator>(scenes::MenuPanelAnimation());
    scene.popUp->AddComponent<shell::Menu>();
    // Starts hidden, so finding it active in OpenToLevelSelect means that the running game opened
    // it.
    scene.popUp->SetActive(false);
    scene.levelButtons = Child("LevelButtonsHolder", scene.popUp);
    for (int i = 1; i <= buttonCount; ++i) {
        // Creation order matters: ChooseLevel finds button n as child n - 1 of the holder.
        GameObject* button = Child(engine::Concat("Level", i), scene.levelButtons);
        button->AddComponent<engine::Button>();
        Child("Number", button);
        Child("Lock", button)->SetActive(false);
    }

    scene.teacher = Child("Teacher", nullptr);
    scene.teacher->SetActive(false);
    scene.teacher->AddComponent<engine::Animator>(engine::AnimatorControllerBuilder("Teacher")
                                                      .State("Away")
                                                      .State("ShowStewardess")
                                                      .State("HideStewardess")
                                                      .Build());
    auto* inner =
        Child("Stewardess", scene.teacher)
            ->AddComponent<engine::Animator>(
                engine::AnimatorControllerBuilder("Stewardess").State("CharacterIdle_Pointing").Loop().Build());

    GameObject* soundHolder = Child("SoundManagerConnectLines", nullptr);
    scene.sounds = soundHolder->AddComponent<SoundManagerConnectLines>();
    scene.sounds->flowBreakLine = Sound("flowBreakLine", soundHolder);
    scene.sounds->flowCompleteLine = Sound("flowCompleteLine", soundHolder);

    scene.puzzle = Child("MiniGameConnectLines", nullptr)->AddComponent<MiniGameConnectLines>();
    MiniGameConnectLines& p = *scene.puzzle;
    p.menuManager = menuManager;
    p.PopUpSelectLevel = scene.popUp;
    p.LevelButtonsHolder = scene.levelButtons;
    p.MatrixHolder = scene.matrixHolder;
    p.matrixElement = cell;
    p.connectLine = segment;
    // Start and end nodes are added in the same pass, so one index means one colour in both lists.
    for (std::string_view color : ConnectLinesLevelFile::kNodeColors) {
        p.startNodes.emplace_back(Child(engine::Concat("Start_", color), templates));
        p.endNodes.emplace_back(Child(engine::Concat("End_", color), templates));
    }
    p.animStewardes1 = inner;
    p.buttonNext = scene.buttonNext;
    return scene;
}

namespace {
engine::EngineOptions OptionsFor(const ScratchFolder& assets, std::vector<engine::SceneInfo> scenes) {
    engine::EngineOptions options;
    options.assetsPath = assets.path();
    options.scenes = std::move(scenes);
    return options;
}
}  // namespace

// assets_ has to be declared before engine_ in the class, since members are built in declaration
// order and the engine's options read its path. The lambda reads buttonCount_ when the scene is
// built, not when it is captured.
PuzzleTest::PuzzleTest(std::string levelFile, int buttonCount)
    : engine_(OptionsFor(assets_, {{kSceneName, [this] { scene = BuildPuzzleScene(buttonCount_); }}})),
      buttonCount_(buttonCount) {
    assets_.Write("XML/Level Settings/ConnectLinesLevelSettings.xml", levelFile);
    // Both records are kept outside the fixture, so entries from an earlier test would otherwise
    // count in this one's checks.
    engine::Debug::ClearRecord();
    engine::AudioSource::ClearPlayRecord();
}

void PuzzleTest::Open() {
    engine_.Start();
    Frames(1);
}

// A failed assertion returns from this function only; the caller's next statement still runs.
void PuzzleTest::OpenToLevelSelect() {
    Open();
    Seconds(7.1);
    ASSERT_TRUE(scene.popUp->activeSelf());
}

void PuzzleTest::ChooseLevel(int levelNo) {
    auto* button = scene.levelButtons->transform()->GetChild(levelNo - 1)->gameObject()->GetComponent<engine::Button>();
    button->onClick.Invoke();
    Seconds(0.5);
}

void PuzzleTest::Frames(int count) {
    for (int i = 0; i < count; ++i) engine_.Step(kFrame);
}

// Rounds to the nearest frame: a quotient of 29.9999 gives 30 frames, where the plain cast would
// give 29.
void PuzzleTest::Seconds(double seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5)); }

engine::GameObject* PuzzleTest::CellAt(int row, int column) const {
    return scene.puzzle->playMatrix.at(row).at(column).get();
}

// Calls the puzzle's handler for each cell in turn, with no frame stepped and no release, so the
// drag stays open for a later call.
void PuzzleTest::Over(const std::vector<Cell>& cells) {
    for (const auto& [row, column] : cells) scene.puzzle->ClickOnElement(CellAt(row, column));
}

void PuzzleTest::Solve(const std::vector<std::vector<Cell>>& paths) {
    for (const std::vector<Cell>& path : paths) Stroke(path);
}

// A colour's index in nodes is also its index in lineCoords. An unknown colour gives an empty
// list, which looks the same as a colour with nothing drawn.
std::vector<std::string> PuzzleTest::Path(const std::string& color) const {
    const std::vector<std::string>& nodes = scene.puzzle->nodes;
    const auto found = std::find(nodes.begin(), nodes.end(), color);
    if (found == nodes.end()) return {};
    return scene.puzzle->lineCoords[found - nodes.begin()];
}

engine::Vector3 PuzzleTest::SegmentEnd(int row, int column) const {
    return scene.puzzle->lines.at(row).at(column)->GetComponent<engine::LineRenderer>()->GetPosition(1);
}

int PuzzleTest::CellCount() const {
    int alive = 0;
    // Counts the holder's direct children by name and passes over anything else there; rfind from
    // position 0 can match only at the start of the name.
    for (engine::Transform* child : scene.matrixHolder->transform()->children())
        if (child->gameObject()->name.rfind("MatrixElement_", 0) == 0) ++alive;
    return alive;
}

int PuzzleTest::Plays(const std::string& clip) { return engine::AudioSource::PlayCount(clip); }

}  // namespace connectlines::testing
