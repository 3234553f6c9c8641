#include "scenes/connectlines/ConnectLinesArt.h"

#include <algorithm>

#include "engine/math/Color.h"
#include "engine/platform/Format.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "scenes/kit/art/Painter.h"
#include "scenes/kit/art/SpriteCache.h"

namespace scenes::art::connectlines {

namespace {

using engine::Color;

// A sprite of the whole picture that is `worldWidth` units wide, pivot as given.
std::shared_ptr<engine::Sprite> SpriteOf(const Painter& painter, const std::string& name, float worldWidth,
                                         engine::Vector2 pivot = {0.5f, 0.5f}) {
    auto texture = painter.ToTexture(name);
    const float w = static_cast<float>(painter.width());
    const float h = static_cast<float>(painter.height());
    auto sprite = engine::Sprite::Create(std::move(texture), {0, 0, w, h}, pivot, w / worldWidth);
    if (sprite) sprite->SetName(name);
    return sprite;
}

std::string Key(const char* name, float a, float b = 0) { return engine::Concat(name, "_", a, "_", b); }

}  // namespace

std::shared_ptr<engine::Sprite> CellTile(float size) {
    return Cached(Key("ConnectLinesCell", size), [size] {
        Painter p(48, 48);
        p.FillRoundedRect(1, 1, 47, 47, 7, {0.30f, 0.36f, 0.50f, 1});
        p.FillRoundedRect(3.5f, 3.5f, 44.5f, 44.5f, 5, {0.16f, 0.20f, 0.30f, 1});
        return SpriteOf(p, "ConnectLinesCell", size);
    });
}

std::shared_ptr<engine::Sprite> CellInset(float size) {
    return Cached(Key("ConnectLinesCellInset", size), [size] {
        Painter p(16, 16);
        p.FillRoundedRect(5, 5, 11, 11, 1.5f, {1, 1, 1, 0.06f});
        return SpriteOf(p, "ConnectLinesCellInset", size);
    });
}

std::shared_ptr<engine::Sprite> NodeDisc(float diameter) {
    return Cached(Key("ConnectLinesNode", diameter), [diameter] {
        Painter p(48, 48);
        p.FillCircle(24, 24, 24, {0.25f, 0.25f, 0.25f, 1});
        p.FillCircle(24, 24, 20, {0.88f, 0.88f, 0.88f, 1});
        // A small highlight makes the disc read as something to press.
        p.FillCircle(18, 30, 5.5f, Color::white());
        return SpriteOf(p, "ConnectLinesNode", diameter);
    });
}

std::shared_ptr<engine::Sprite> TeacherFigure(float height) {
    return Cached(Key("ConnectLinesTeacher", height), [height] {
        constexpr Color kSkin{0.96f, 0.80f, 0.66f, 1};
        constexpr Color kHair{0.35f, 0.20f, 0.10f, 1};
        constexpr Color kDress{0.20f, 0.45f, 0.80f, 1};
        constexpr Color kLegs{0.25f, 0.25f, 0.30f, 1};
        Painter p(64, 128);
        p.FillRect(23, 3, 29, 32, kLegs);
        p.FillRect(35, 3, 41, 32, kLegs);
        p.FillPolygon({{6, 32}, {58, 32}, {44, 93}, {20, 93}}, kDress);
        p.Line(40, 80, 61, 80, 5, kSkin);  // the pointing arm
        p.FillCircle(32, 110, 14, kHair);
        p.FillCircle(32, 106, 12, kSkin);
        return SpriteOf(p, "ConnectLinesTeacher", height / 2, {0.5f, 0.0f});
    });
}

std::shared_ptr<engine::Sprite> RoundedPanel(engine::Vector2 size, float cornerRadius) {
    return Cached(Key("ConnectLinesPanel", size.x, size.y * 1000 + cornerRadius), [size, cornerRadius] {
        // Half the canvas resolution is plenty for a flat panel.
        const int width = std::max(4, static_cast<int>(size.x / 2));
        const int height = std::max(4, static_cast<int>(size.y / 2));
        Painter p(width, height);
        p.FillRoundedRect(0, 0, static_cast<float>(width), static_cast<float>(height), cornerRadius / 2,
                          Color::white());
        return SpriteOf(p, "ConnectLinesPanel", 1);
    });
}

}  // namespace scenes::art::connectlines
