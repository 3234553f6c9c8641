/*
 * Sets up a live painting scene for tests: an engine, a camera, a textured quad and the painting
 * component on it. A test first calls SetUpCanvas, then picks a brush, arms drawing and sends
 * touches given in canvas pixels. Each touch helper queues its input and then steps the engine, so
 * the result can be read from the component's pixels right after the call.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/MeshCollider.h"
#include "engine/platform/Debug.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "paint/ArtSchoolHooks.h"
#include "paint/PaintUndoManager.h"
#include "paint/Tintora.h"
#include "tests/support/ScratchFolder.h"

namespace paint::testing {

// A painting scene: a main camera that maps one world unit to one screen pixel, and a canvas quad whose
// pixels are kScale screen pixels wide, its lower-left corner at kOrigin on the screen.
class CanvasScene : public ::testing::Test {
protected:
    static constexpr float kOrigin = 100;
    static constexpr float kScale = 4;
    // At 4 screen pixels each, 64 canvas pixels make 256, so the quad spans 100 to 356 on both
    // axes and the screen must be at least that large.
    static constexpr int kSize = 64;

    explicit CanvasScene(std::string sceneName = "ArtSchoolScene") : engine_(Options(sceneName, data_.path())) {
        engine::Debug::ClearRecord();
        engine_.Start();
        MakeCamera();
        canvasObject_ = engine::GameObject::Create("Canvas");
        MakeQuad(canvasObject_);
        // Added after the quad, so the mesh, renderer and collider are already on the object when
        // the component arrives.
        tintora_ = canvasObject_->AddComponent<Tintora>();
    }
    // Runs the canvas's set-up and gives it a blank picture.
    void SetUpCanvas(engine::Color32 paper = {255, 255, 255, 255}) {
        Frame();
        tintora_->SetDrawingTexture(Solid(kSize, kSize, paper));
    }
    PaintUndoManager* AddUndo() { return canvasObject_->AddComponent<PaintUndoManager>(); }

    static std::shared_ptr<engine::Texture2D> Solid(int width, int height, engine::Color32 colour) {
        auto texture = std::make_shared<engine::Texture2D>(width, height);
        texture->SetPixels32(std::vector<engine::Color32>(size_t(width * height), colour));
        texture->Apply();
        return texture;
    }
    // A 1 × 1 opaque brush: each dab paints exactly the pixel under it.
    void UsePixelBrush(engine::Color colour, int brushSize) {
        // The texel's black is not what gets painted: Default mode takes the colour passed in, and
        // the texel only has to be opaque.
        tintora_->SetBitmapBrush(Solid(1, 1, {0, 0, 0, 255}), BrushProperties::Default, false, true, colour, false,
                                 true, nullptr);
        tintora_->drawMode = DrawMode::CustomBrush;
        tintora_->brushSize = brushSize;
    }
    // Neither SetUpCanvas nor UsePixelBrush touches these flags, so a test has to arm drawing
    // itself.
    void Arm() {
        tintora_->drawEnabled = true;
        tintora_->drawIntended = true;
    }

    // The added half aims at the middle of a canvas pixel, away from its edges where rounding
    // could pick a neighbour: pixel 0 maps to 102 and pixel 63 to 354.
    engine::Vector2 ScreenAt(float x, float y) const {
        return {kOrigin + (x + 0.5f) * kScale, kOrigin + (y + 0.5f) * kScale};
    }
    engine::Vector2 OffCanvas() const { return {kOrigin / 2, kOrigin / 2}; }
    void Frame() { engine_.Step(1.0f / 60.0f); }
    void Press(float x, float y, int finger = 0) {
        // The touch is queued before the step, so the frame that follows already sees it.
        engine::Input::TouchBegin(finger, ScreenAt(x, y));
        Frame();
    }
    void MoveTo(float x, float y, int finger = 0) {
        engine::Input::TouchMove(finger, ScreenAt(x, y));
        Frame();
    }
    void Release(int finger = 0) {
        engine::Input::TouchEnd(finger);
        Frame();
        Frame();  // the touch is gone
    }

    // Reads the component's own buffer, not the texture, so SetUpCanvas must have run and the
    // point must lie on the canvas.
    engine::Color32 PixelAt(int x, int y) const {
        const size_t i = tintora_->ByteIndex(x, y);
        const auto& p = tintora_->pixels;
        return {p[i], p[i + 1], p[i + 2], p[i + 3]};
    }
    // The x of every pixel in row y that has the colour.
    std::vector<int> ColumnsIn(int y, engine::Color32 colour) const {
        // Filled from left to right, so a test can compare it with an ascending list.
        std::vector<int> xs;
        for (int x = 0; x < tintora_->texWidth; ++x)
            if (PixelAt(x, y) == colour) xs.push_back(x);
        return xs;
    }

    // Must stay declared before engine_: members are built in this order, and the engine's options
    // read the folder's path. The folder is also destroyed after the engine.
    ScratchFolder data_;
    engine::Engine engine_;
    engine::GameObject* canvasObject_ = nullptr;
    Tintora* tintora_ = nullptr;

private:
    static engine::EngineOptions Options(const std::string& sceneName, const std::filesystem::path& dataPath) {
        engine::EngineOptions options;
        options.scenes = {{sceneName, [] {}}};
        options.dataPath = dataPath;
        return options;
    }
    static void MakeCamera() {
        engine::GameObject* go = engine::GameObject::Create("Main Camera");
        go->tag = "MainCamera";
        auto* camera = go->AddComponent<engine::Camera>();
        camera->orthographic = true;
        // The orthographic size is half the visible height, so the view is as many units high as
        // the screen has pixels: a height of 600 gives 300.
        camera->orthographicSize = engine::Screen::height() / 2.0f;
        // Centring the camera puts world (0, 0) at the screen's lower-left corner, which lets the
        // quad use screen coordinates directly. At z = -10 it faces the quad at z = 0.
        go->transform()->SetPosition({engine::Screen::width() / 2.0f, engine::Screen::height() / 2.0f, -10});
    }
    static void MakeQuad(engine::GameObject* go) {
        auto mesh = std::make_shared<engine::Mesh>();
        const float a = kOrigin, b = kOrigin + kSize * kScale;
        // Corners run lower left, upper left, upper right, lower right. The UVs follow the same
        // order, so canvas pixel (0, 0) lies at kOrigin.
        mesh->SetVertices({{a, a, 0}, {a, b, 0}, {b, b, 0}, {b, a, 0}});
        mesh->SetUV({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
        // Both triangles share the diagonal from 0 to 2 and wind the same way; turning one round
        // would make half the quad face away from the camera.
        mesh->SetTriangles({0, 1, 2, 0, 2, 3});
        go->AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
        auto material = std::make_shared<engine::Material>("Unlit/Texture");
        material->SetName("CanvasPaint");
        material->SetTexture(engine::Material::kMainTex, nullptr);
        go->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
        // Added last, when the mesh filter already holds the mesh that touches are to hit.
        go->AddComponent<engine::MeshCollider>();
    }
};

}  // namespace paint::testing
