#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicDrawList.h"

namespace engine {

class Canvas;
class RectMask2D;
class RectTransform;

// The base of every drawn user-interface element (Image, RawImage, Text, UILineRenderer). It sits on an
// object with a RectTransform below a Canvas. Pointer ray casts hit its rectangle when `raycastTarget` is
// set, whatever its colour: a fully transparent graphic still catches the pointer.
//
// The renderer draws a canvas by asking each of its drawn graphics (Canvas::DrawnGraphics, bottom first)
// for its draw items with `PopulateDraw`. What a graphic finds above itself in the object tree (its canvas,
// masks and canvas groups) is looked up once and kept until the tree changes.
class Graphic : public Behaviour {
public:
    Graphic() = default;
    Graphic(const Graphic&) = default;

    Color color() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    bool raycastTarget = true;

    RectTransform* rectTransform() const;
    // The nearest canvas above (or on) the graphic's object.
    Canvas* canvas() const;

    // The colour to draw with: `color` with the alpha of the canvas groups above.
    Color drawColor() const;
    // The part of `within` (screen pixels) that the masks on the graphic's object and above it leave.
    Rect MaskedClip(Rect within) const;
    // The rectangle's corners on the screen: lower-left, upper-left, upper-right, lower-right.
    std::array<Vector2, 4> ScreenCorners() const;
    // The same for a rectangle of the graphic's own space.
    std::array<Vector2, 4> ScreenCorners(Rect local) const;

    // Whether a point in the graphic's own space counts as on it; the whole rectangle by default.
    virtual bool ContainsLocalPoint(Vector2 local) const;
    // Appends what the renderer should draw for this graphic.
    virtual void PopulateDraw(GraphicDrawList& out) const = 0;

    static const MethodTable& OwnMethods();

protected:
    // A quad over `screen` corners with texture coordinates `uv` (lower-left, upper-left, upper-right,
    // lower-right), in the draw colour.
    GraphicDrawItem Quad(const std::array<Vector2, 4>& screen, Rect uv) const;
    // Maps a point of the graphic's own space to the screen.
    Vector2 LocalToScreen(Vector2 local) const;

private:
    // The user-interface parts above the graphic, as of one revision of the object tree.
    struct Above {
        uint64_t revision = UINT64_MAX;
        Canvas* canvas = nullptr;
        std::vector<const RectMask2D*> masks;
        CanvasGroup::Levels groups;
    };
    // Looked up again when the object tree has changed since.
    const Above& above() const;

    Color color_ = Color::white();
    mutable Above above_;
};

}  // namespace engine
