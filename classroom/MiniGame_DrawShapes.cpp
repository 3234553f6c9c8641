/*
 * Runs the shape-grid scene from opening to leaving. Start has the grid component beside it refill
 * the board. Finishing raises bCapture, which the next OnPostRender consumes by reading the grid's
 * pixels into the static screenshot, while the Finish routine marks the return, saves the grid
 * and, after half a second, loads the room. That wait leaves time for a frame to be drawn and
 * captured before the scene is replaced.
 */
#include "classroom/MiniGame_DrawShapes.h"

#include <algorithm>
#include <cmath>

#include "classroom/Gameplay.h"
#include "classroom/RememberStateOfGrid.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Debug.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "shell/MenuManager.h"

namespace classroom {

void MiniGame_DrawShapes::Start() {
    rememberState = GetComponent<RememberStateOfGrid>();
    if (rememberState)
        rememberState->SetGrid();
    else
        engine::Debug::LogWarning("MiniGame_DrawShapes: no RememberStateOfGrid beside it; the grid starts empty");
}

void MiniGame_DrawShapes::ButtonFinishClicked() {
    // Nothing clears finishing_ again, so further presses during the wait cannot save or load the
    // room a second time.
    if (finishing_) return;
    finishing_ = true;
    bCapture = true;
    // A run without a window draws only the frames something asks for.
    engine::Engine::Current().RequestRender();
    StartRoutine("Finish", Finish());
}

engine::Routine MiniGame_DrawShapes::Finish() {
    Gameplay::bReturnFromMiniGame = true;
    if (rememberState) rememberState->SaveGrid();
    co_await engine::Wait(0.5f);
    if (menuManager)
        menuManager->LoadSceneWithTransition(kRoomScene);
    else
        engine::Debug::LogWarning("MiniGame_DrawShapes: no menu manager to go back to the room");
}

void MiniGame_DrawShapes::OnPostRender() {
    if (bCapture) Capture();
}

// On a 1280 by 720 screen, corners (100.7, 500.2) and (300.9, 200.6) give left 100, bottom 200,
// width 200 and height 300. An area wholly off one side has both edges clamped to the same value,
// so its width or height is 0.
engine::Rect MiniGame_DrawShapes::CaptureRect(engine::Vector3 corner1, engine::Vector3 corner2, int screenWidth,
                                              int screenHeight) {
    // Screen rows count from the bottom, so the rectangle grows up and right from the lower-left corner,
    // whichever marker that is.
    const float left = std::clamp(std::floor(std::min(corner1.x, corner2.x)), 0.0f, static_cast<float>(screenWidth));
    const float bottom = std::clamp(std::floor(std::min(corner1.y, corner2.y)), 0.0f, static_cast<float>(screenHeight));
    const float right = std::clamp(std::floor(std::max(corner1.x, corner2.x)), 0.0f, static_cast<float>(screenWidth));
    const float top = std::clamp(std::floor(std::max(corner1.y, corner2.y)), 0.0f, static_cast<float>(screenHeight));
    return {left, bottom, right - left, top - bottom};
}

void MiniGame_DrawShapes::Capture() {
    // Cleared before the checks, so a capture that fails is not tried again on every frame.
    bCapture = false;
    engine::Camera* camera = engine::Camera::main();
    if (!camera || !TopLeft || !BottomRight) {
        engine::Debug::LogWarning("MiniGame_DrawShapes: no camera or no corner markers; the grid is not captured");
        return;
    }
    const engine::Rect area = CaptureRect(camera->WorldToScreenPoint(TopLeft->transform()->position()),
                                          camera->WorldToScreenPoint(BottomRight->transform()->position()),
                                          engine::Screen::width(), engine::Screen::height());
    const int width = static_cast<int>(area.width);
    const int height = static_cast<int>(area.height);
    if (width <= 0 || height <= 0) {
        engine::Debug::LogWarning("MiniGame_DrawShapes: the grid area is not on the screen; the grid is not captured");
        // Drops a picture from an earlier finish; the exit above for a missing camera or marker
        // leaves it in place.
        screenshot = nullptr;
        return;
    }
    auto picture = engine::Texture2D::Create(width, height);
    picture->ReadPixels(area, 0, 0);
    picture->Apply();
    screenshot = std::move(picture);
}

void MiniGame_DrawShapes::RegisterMethods(engine::MethodRegistrar<MiniGame_DrawShapes>& m) {
    m.Add("ButtonFinishClicked", &MiniGame_DrawShapes::ButtonFinishClicked);
}

}  // namespace classroom
