/*
 * Draws the image as one quad. A filled image shrinks its rectangle and texture coordinates by the
 * same share, so the sprite is cut off rather than squeezed.
 */
#include "engine/ui/Image.h"

#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Image::SetFillAmount(float amount) { fillAmount_ = Mathf::Clamp01(amount); }

void Image::PopulateDraw(GraphicDrawList& out) const {
    const RectTransform* rt = rectTransform();
    if (!rt) return;
    Rect shown = rt->rect();
    Rect uv{0, 0, 1, 1};
    if (type == Type::Filled) {
        if (fillAmount_ <= 0) return;
        const bool fromFar = fillOrigin == 1;
        if (fillMethod == FillMethod::Horizontal) {
            const float cut = shown.width * (1 - fillAmount_);
            // Moving the near edge by the cut keeps the far edge in place: width 200 at fill 0.25
            // cuts 150, leaving 50 at x + 150, with u starting at 0.75 and spanning 0.25.
            if (fromFar) shown.x += cut;
            shown.width -= cut;
            uv = {fromFar ? 1 - fillAmount_ : 0, 0, fillAmount_, 1};
        } else {
            const float cut = shown.height * (1 - fillAmount_);
            if (fromFar) shown.y += cut;
            shown.height -= cut;
            uv = {0, fromFar ? 1 - fillAmount_ : 0, 1, fillAmount_};
        }
    }
    GraphicDrawItem item = Quad(ScreenCorners(shown), uv);
    item.sprite = sprite_;
    out.push_back(std::move(item));
}

}  // namespace engine
