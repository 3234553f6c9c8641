#pragma once

#include <map>
#include <string>
#include <vector>

#include "connectlines/ConnectLinesLevelFile.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/RunStatic.h"
#include "engine/math/Color.h"

namespace engine {
class Animator;
class LineRenderer;
}  // namespace engine
namespace shell {
class MenuManager;
}

namespace connectlines {

// The connect-lines puzzle: a square grid of cells holds pairs of coloured nodes, and the player joins each
// pair by dragging a path of its colour through side-sharing cells. A level is solved when every cell is
// covered; the next one replaces it at once. Levels come from the level file; the select pop-up opens the
// levels reached so far, which "ConnectLinesUnlockedLevel" records.
//
// Grid coordinates are (row from the top, column from the left), 0-based. A cell is "covered" when its
// drawnLines entry is not empty; the entry is the colour, a comma and the cell's 1-based place on that
// colour's path ("red,3").
class MiniGameConnectLines : public engine::BehaviourOf<MiniGameConnectLines> {
public:
    static constexpr const char* kUnlockedLevelKey = "ConnectLinesUnlockedLevel";
    static constexpr int kLevelButtonCount = 20;
    // Segment end per cell step, in the segment's own units (cells lie 1.25 apart in a cell's units and the
    // segment template is scaled by about 0.84).
    static constexpr float kSegmentStep = 1.489f;
    static constexpr float kRayLength = 500.0f;

    // Scene data.
    engine::Ref<shell::MenuManager> menuManager;
    engine::Ref<engine::GameObject> PopUpSelectLevel;
    // Its first 20 children are the level buttons in level order; each button's second child is its lock.
    engine::Ref<engine::GameObject> LevelButtonsHolder;
    engine::Ref<engine::GameObject> MatrixHolder;
    // A grid cell: a 3D collider for the ray test and exactly one child of its own.
    engine::Ref<engine::GameObject> matrixElement;
    // A path segment with a local-space line whose first point is the cell centre.
    engine::Ref<engine::GameObject> connectLine;
    // The first and the second node of a colour, at the colour's node index (green, purple, orange, blue, red).
    std::vector<engine::Ref<engine::GameObject>> startNodes;
    std::vector<engine::Ref<engine::GameObject>> endNodes;
    // The teacher's inner state machine; its parent object is the teacher, with "ShowStewardess" and
    // "HideStewardess".
    engine::Ref<engine::Animator> animStewardes1;
    engine::Ref<engine::GameObject> buttonNext;

    // Level state.
    static inline engine::RunStatic<int> matrixSize{0};
    std::vector<std::vector<engine::Ref<engine::GameObject>>> playMatrix;
    std::vector<std::vector<engine::Ref<engine::GameObject>>> lines;
    std::vector<std::vector<std::string>> drawnLines;
    std::vector<std::string> nodes;
    // Per path index, the path's cells in order as "row,column".
    std::vector<std::vector<std::string>> lineCoords;
    std::vector<bool> isLineCompleted;
    std::string currentDrawingLine;
    int lastDrawnX = -1;
    int lastDrawnY = -1;
    float sizeIncrement = 0;
    float elementScale = 0;
    float defaultPosX = 0;
    float defaultPosY = 0;
    float sizeScale = 0.52f;
    int currentLevel = 0;
    int maxLevel = 0;
    // The level file's text as loaded; levels are read from it by index.
    std::string levelSettings;
    int lastUnlockedLevel = 0;
    std::map<std::string, engine::Color32> colors;
    std::map<std::string, engine::Ref<engine::GameObject>> nodeColors;
    std::map<std::string, engine::Ref<engine::GameObject>> endNodeColors;
    bool bPauseGame = false;
    engine::Ref<engine::GameObject> clickedOn;

    void Awake() override;
    void Start() override;
    void Update() override;

    void SelectLevelButtonClick(int levelNo);
    void GenerateLevel();
    // False (logged) when the level cannot be built; the select pop-up then opens again.
    bool CreatePlayField();
    void FillPlayField();
    void CreateLine(int i, int j);
    void DestroyPlayField();

    void ClickOnElement(engine::GameObject* cell);
    bool ShouldRestartLine(int x, int y, int p);
    void RestartLine(int x, int y);
    void DrawLine(int i, int j, int p);
    bool CheckIfLineCompleted(int p);
    void FinishDrawing();

    void ButtonHomeClicked();
    void ButtonReplayClicked();
    void ButtonNextClicked();
    void AnimateButton(engine::GameObject* button, int flag);
    void ShowStartPopup();

    static void RegisterMethods(engine::MethodRegistrar<MiniGameConnectLines>& m);

private:
    engine::Routine Introduction();
    engine::Routine WaitFrameTime(float seconds);
    void SetUpLevelButtons();
    void FillColorTables();
    // False (logged) when a template or holder the grid needs is missing.
    bool TemplatesReady();
    // Leaves a level that cannot be played: no grid, input paused, the select pop-up again.
    void BackToLevelSelect();
    void PlayPuzzleSound(bool completeLine);
    void BlockClicksForButton();
    void ShowGameFinished();
    void ResetSegment(int row, int column);
    engine::LineRenderer* SegmentLine(int row, int column) const;
    int PathIndex(const std::string& color) const;
    bool InGrid(int row, int column) const;
    bool IsNodeCell(int row, int column, std::string* nodeColor = nullptr) const;

    ConnectLinesLevel level_;
};

}  // namespace connectlines
