/*
 * Builds a small art school from plain objects and steps its engine by hand, so that tests can
 * call the components directly and read back what they did. The constructor starts the engine on
 * an empty scene, and Build then creates the objects and links the components through their public
 * fields before the first frame is stepped. Tests move time on with Frames or Seconds and look
 * things up through the kept pointers or by child index. The log record and the paint hooks are
 * shared by the whole process, so one is cleared on the way in and the other on the way out.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include "artschool/ArtSchoolGameManager.h"
#include "artschool/PaintSetUp.h"
#include "artschool/PinchZoom.h"
#include "artschool/Sticker.h"
#include "artschool/StickersController.h"
#include "artschool/SubMenusController.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "paint/ArtSchoolHooks.h"
#include "paint/PaintUndoManager.h"
#include "paint/Tintora.h"

#include "engine/core/Engine.h"
#include "engine/platform/Debug.h"
#include "tests/support/ScratchFolder.h"

namespace artschool::testing {

// The objects of the art school that the components reach by path, as plain scene data: the paint panel
// with its undo manager, zoom and sticker holder, a canvas without a picture yet, the set-up, the menus with
// a row of three shades, and a sticker template. Frames are 10 ms.
class ArtSchoolTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 0.01f;

    // The body runs after engine_ is constructed, so the record loses the messages of earlier
    // tests and of the engine's construction, and Logged finds just what came later.
    ArtSchoolTest() : engine_(Options(data_.path())) {
        engine::Debug::ClearRecord();
        engine_.Start();
        Build();
    }
    // The hooks outlive the fixture. Emptying them here, while the members still exist, keeps the
    // next test from calling into components that went away with this engine.
    ~ArtSchoolTest() override {
        paint::ArtSchoolHooks::painted = nullptr;
        paint::ArtSchoolHooks::selectSticker = nullptr;
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine_.Step(kFrame);
    }
    // The added half makes the cast round to the nearest frame, so a quotient just under a whole
    // number does not lose one: 2.1 seconds give 210 frames.
    void Seconds(double seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5)); }
    static bool Logged(const std::string& text) { return engine::Debug::Contains(text); }

    static std::shared_ptr<engine::Sprite> Square(int size) {
        auto texture = std::make_shared<engine::Texture2D>(size, size);
        texture->SetPixels32(std::vector<engine::Color32>(size_t(size * size), {255, 255, 255, 255}));
        texture->Apply();
        return engine::Sprite::Create(texture, {0, 0, float(size), float(size)}, {0.5f, 0.5f}, 100);
    }
    // Five tips of widths 50, 40, 30, 20, 10, as a brush set lists them.
    static PaintSetUp::Sprites Tips() {
        PaintSetUp::Sprites tips;
        for (int w : {50, 40, 30, 20, 10}) tips.push_back(Square(w));
        return tips;
    }

    // A null parent makes a root object. The RectTransform given here is what the static_casts of
    // the panel's transform in Build rely on.
    engine::GameObject* Ui(const std::string& name, engine::GameObject* parent) {
        return engine::GameObject::Create<engine::RectTransform>(name, parent ? parent->transform() : nullptr);
    }

    // The order of creation matters: Shade, StickerAt and FrameShown find objects by child index,
    // and the names form the paths by which objects are looked up.
    void Build() {
        engine::GameObject* canvas = Ui("Canvas", nullptr);
        engine::GameObject* paintMenu = Ui("PaintMenu", canvas);
        panel = Ui("PaintPanel", Ui("Paint", paintMenu));
        static_cast<engine::RectTransform*>(panel->transform())->SetSizeDelta({400, 400});
        undo = panel->AddComponent<paint::PaintUndoManager>();
        zoom = panel->AddComponent<PinchZoom>();
        zoom->objectToScale = static_cast<engine::RectTransform*>(panel->transform());
        zoom->scaleMax = 3;
        tintora = Ui("PaintCanvas", panel)->AddComponent<paint::Tintora>();
        tintora->undoEnabled = true;
        tintora->undoController = undo;
        undo->paintEngine = tintora;
        zoom->paintEngine = tintora;
        holder = Ui("StickersHolder", panel);
        stickers = holder->AddComponent<StickersController>();
        stickers->scaleFactor = 0.25f;  // steps of 0.2
        stickers->scaleMax = 1.5f;
        stickers->scaleMin = 0.5f;
        stickers->rotateAngle = 10;

        engine::GameObject* templates = Ui("Templates", canvas);
        // Switching off the parent keeps the template out of the running scene while its own
        // active flag stays on.
        templates->SetActive(false);
        engine::GameObject* sticker = Ui("Sticker", templates);
        sticker->AddComponent<engine::Image>();
        sticker->AddComponent<Sticker>();
        // Must stay the sticker's first child, since FrameShown reads child 0.
        Ui("Frame", sticker);
        stickers->stickerTemplate = sticker;

        engine::GameObject* subMenus = Ui("SubMenus", paintMenu);
        menus = subMenus->AddComponent<SubMenusController>();
        menus->paintEngine = tintora;
        menus->stickersHolder = holder;
        shades = Ui("Shades", Ui("AnimationHolder", Ui("ColorsAndBrushes", subMenus)));
        for (int k = 0; k < 3; ++k) {
            engine::GameObject* shade = Ui("Shade" + std::to_string(k), shades);
            shade->AddComponent<engine::Image>();
            // The mark is child 0 and the overlay child 1; the test of the marks reads child 0.
            Ui("Mark", shade);
            Ui("Overlay", shade)->SetActive(false);
        }
        menus->shadesHolder = shades;
        // Two palettes of three colours each, one colour for each shade in the row.
        menus->palettes = {{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}}, {{{1, 1, 0}, {0, 1, 1}, {1, 0, 1}}}};

        setUp = engine::GameObject::Create("PaintSetUpManager")->AddComponent<PaintSetUp>();
        setUp->paintEngine = tintora;
        setUp->undoManager = undo;
        setUp->drawings = {std::make_shared<engine::Texture2D>(PaintSetUp::kCanvasSize, PaintSetUp::kCanvasSize)};
        // The ten brush sets are separate fields, so an array of pointers lets one loop fill them.
        // Tips runs anew for each set, so no two sets share a sprite.
        PaintSetUp::Sprites* sets[] = {&setUp->bmp1, &setUp->bmp2, &setUp->bmp3, &setUp->bmp4, &setUp->bmp5,
                                       &setUp->bmp6, &setUp->bmp7, &setUp->bmp8, &setUp->bmp9, &setUp->bmp10};
        for (PaintSetUp::Sprites* set : sets) *set = Tips();
        loading = engine::GameObject::Create("Loading");
        loading->SetActive(false);
        setUp->loading = loading;
    }

    // Static because it runs in the constructor's initialiser list, before the engine exists. The
    // scene's builder does nothing, which leaves the scene empty for Build.
    static engine::EngineOptions Options(const std::filesystem::path& dataPath) {
        engine::EngineOptions options;
        options.scenes = {{"ArtSchoolScene", [] {}}};
        options.dataPath = dataPath;
        return options;
    }

    engine::GameObject* Shade(int k) const { return shades->transform()->GetChild(k)->gameObject(); }
    engine::GameObject* StickerAt(int i) const { return holder->transform()->GetChild(i)->gameObject(); }
    static bool FrameShown(engine::GameObject* sticker) {
        return sticker->transform()->GetChild(0)->gameObject()->activeSelf();
    }

    // The folder is declared before the engine on purpose: it is made first, so its path is ready
    // for Options, and it is removed last, after the engine that was given the path.
    ScratchFolder data_;
    engine::Engine engine_;
    // These pointers own nothing and are good only while engine_ and the objects themselves live.
    engine::GameObject* panel = nullptr;
    engine::GameObject* holder = nullptr;
    engine::GameObject* shades = nullptr;
    engine::GameObject* loading = nullptr;
    paint::PaintUndoManager* undo = nullptr;
    paint::Tintora* tintora = nullptr;
    PinchZoom* zoom = nullptr;
    StickersController* stickers = nullptr;
    SubMenusController* menus = nullptr;
    PaintSetUp* setUp = nullptr;
};

}  // namespace artschool::testing
