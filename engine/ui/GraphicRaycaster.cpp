/*
 * Walks the canvases and their drawn graphics in reverse drawing order, so the first hit is the
 * topmost. The screen point is projected once per canvas onto its plane, and that world point is
 * then taken into each graphic's own space. Graphics covered by others stay in the result.
 */
#include "engine/ui/GraphicRaycaster.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"

namespace engine {

std::vector<RaycastResult> GraphicRaycaster::RaycastAll(Vector2 screenPosition) {
    std::vector<RaycastResult> hits;
    const std::vector<Canvas*> canvases = Canvas::DrawingOrder();
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        Vector3 world;
        // Without a point on the canvas's plane there is nothing to test its graphics against.
        if (!(*canvas)->ScreenToCanvasPlane(screenPosition, world)) continue;
        const std::vector<Graphic*> graphics = (*canvas)->DrawnGraphics();
        for (auto g = graphics.rbegin(); g != graphics.rend(); ++g) {
            const Graphic* graphic = *g;
            if (!graphic->raycastTarget) continue;
            // A graphic scaled to nothing shows nothing, and its inverse would take every point to its centre.
            const Vector3 scale = graphic->transform()->lossyScale();
            if (scale.x == 0 || scale.y == 0) continue;
            if (!graphic->ContainsLocalPoint(graphic->transform()->InverseTransformPoint(world))) continue;
            if (!CanvasGroup::EffectOn(*graphic->gameObject()).blocksRaycasts) continue;
            // Masks are tested with the screen point because their rectangles are in pixels,
            // unlike the world point used for the graphic itself.
            if (!RectMask2D::Shows(*graphic->gameObject(), screenPosition)) continue;
            hits.push_back({Ref<GameObject>(graphic->gameObject()), world, screenPosition, true});
        }
    }
    return hits;
}

}  // namespace engine
