#pragma once

#include <array>

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/ui/GraphicDrawList.h"

namespace engine {

class Canvas;
class RectTransform;

// The base of every drawn user-interface element (Image, RawImage, Text, UILineRenderer). It sits on an
// object with a RectTransform below a Canvas. Pointer ray casts hit its rectangle when `raycastTarget` is
// set, whatever its colour: a fully transparent graphic still catches the pointer.
//
// The renderer draws a canvas by asking each of its drawn graphics (Canvas::DrawnGraphics, bottom first)
// for its draw items with `PopulateDraw`.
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
    // The rectangle's corners on the screen: lower-left, upper-left, upper-right, lower-right.
    std::array<Vector2, 4> ScreenCorners() const;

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
    Color color_ = Color::white();
};

}  // namespace engine
