#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/RunStatic.h"
#include "engine/math/Color.h"

namespace engine {
class RawImage;
class Texture2D;
class Transform;
}  // namespace engine
namespace paint {
class Tintora;
}

namespace classroom {

// The painting panel of rooms 1 and 5, inside the room scene: room 1 draws with a circle brush on a blank
// white canvas, room 5 fills one of five colouring pages by tapping. The room controller warms the panel up
// off screen, opens it from the room's mini-game button and hands it its close button; when it closes, the
// picture stays in the room on a picture holder.
class MiniGamePainting : public engine::BehaviourOf<MiniGamePainting> {
public:
    static constexpr int kColouringRoom = 5;
    static constexpr int kPageCount = 5;
    static constexpr const char* kPagePath = "Bojanka/";
    static constexpr const char* kButtonTag = "BUTTON";
    static constexpr int kBrushSize = 8;
    static constexpr float kSelectedScale = 1.4f;
    static constexpr float kColorChangeSeconds = 0.5f;
    static constexpr float kCloseSeconds = 0.4f;

    // Scene data.
    engine::Ref<paint::Tintora> paintEngine;
    engine::Ref<engine::RawImage> PanitingBoard;
    // The colour button of entry i is the panel's child "Colors/Color" + i + 1 in two digits.
    std::vector<engine::Color> PaintingColors;

    bool bShowRoom = false;
    bool bEnableChangeColor = true;
    int activeColorIndex = 9;
    // The colouring page of room 5, 1 to 5.
    int bojanka = 1;
    std::shared_ptr<engine::Texture2D> psfc;
    // The room controller has warmed the panel up; every showing from then on arms drawing.
    bool bInit = false;
    // 1 while the current press started over a button.
    static inline engine::RunStatic<int> AktivniNadDugmetom{0};

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void Update() override;

    void ChangeColor(int colorInd);
    void Eraser();
    void ShowRoom();
    void btnClosePaintingClick();

    // "Bojanka/01".."Bojanka/05".
    static std::string PagePath(int page);
    static std::string ColorButtonPath(int colorIndex);

    static void RegisterMethods(engine::MethodRegistrar<MiniGamePainting>& m);

private:
    static bool Colouring();
    engine::Color ActiveColor() const;
    engine::Transform* ColorButton(int colorIndex) const;
    void MarkSelectedButton();
    void TakeBrush();
    // The room's page, or a white page of the canvas's size when it cannot be loaded.
    std::shared_ptr<engine::Texture2D> LoadPage() const;
    std::shared_ptr<engine::Texture2D> WhitePage() const;
    void ShowPictureInRoom();
    engine::Routine BlankCanvas();
    engine::Routine FirstFrame();
    engine::Routine ChangeColorRoutine(int colorInd);
    engine::Routine ClosePainting();
};

}  // namespace classroom
