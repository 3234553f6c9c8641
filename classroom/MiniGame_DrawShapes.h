#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/RunStatic.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"
#include "engine/render/Texture2D.h"

namespace shell {
class MenuManager;
}

namespace classroom {

class RememberStateOfGrid;

// The shape-grid scene's controller, on its camera: restores the grid when the scene opens, and on finish
// captures the grid area as a picture, saves the grid, marks the return and goes back to the room, which then
// opens in its decoration phase.
class MiniGame_DrawShapes : public engine::BehaviourOf<MiniGame_DrawShapes> {
public:
    static constexpr const char* kRoomScene = "ClassroomCleanUpScene";

    engine::Ref<RememberStateOfGrid> rememberState;
    bool bCapture = false;
    // Scene data: markers at two opposite corners of the grid area.
    engine::Ref<engine::GameObject> TopLeft;
    engine::Ref<engine::GameObject> BottomRight;
    engine::Ref<shell::MenuManager> menuManager;
    // The grid as last captured; none until a finish (and again after room 2 is replayed or chosen anew).
    static inline engine::RunStatic<std::shared_ptr<engine::Texture2D>> screenshot{};

    void Start() override;
    void OnPostRender() override;

    void ButtonFinishClicked();

    // The screen pixels between two screen points, kept on a screen of the given size; empty when nothing of
    // it is on screen.
    static engine::Rect CaptureRect(engine::Vector3 corner1, engine::Vector3 corner2, int screenWidth,
                                    int screenHeight);

    static void RegisterMethods(engine::MethodRegistrar<MiniGame_DrawShapes>& m);

private:
    engine::Routine Finish();
    void Capture();

    bool finishing_ = false;
};

}  // namespace classroom
