/*
 * Draws a line through the positions of a chain of bones, in one color taken from the material.
 * Draw and bounds both gather the positions anew through BonePositions, so they follow the bones
 * as they move. Draw converts them to the frame, gives up if the context doesn't see them, and
 * hands a polyline to the context's list.
 */
#include "engine/render/BoneChainRenderer.h"

#include <cmath>

#include "engine/render/Material.h"
#include "engine/render/RenderContext.h"

namespace engine {

namespace {
// Keeps the fraction, for negative input too: 1.25 gives 0.25 and -0.25 gives 0.75.
float Wrap(float coordinate) { return coordinate - std::floor(coordinate); }
}  // namespace

std::vector<Vector3> BoneChainRenderer::BonePositions() const {
    std::vector<Vector3> positions;
    // Null bones are skipped, which joins their neighbours directly.
    for (const auto& bone : bones)
        if (bone) positions.push_back(bone->position());
    return positions;
}

Color BoneChainRenderer::LineColor() const {
    const Color tint = materialColor();
    const std::shared_ptr<Material>& material = sharedMaterial();
    const std::shared_ptr<Texture2D> texture = material ? material->mainTexture() : nullptr;
    if (!texture) return tint;
    const Vector2 scale = material->mainTextureScale();
    const Vector2 offset = material->mainTextureOffset();
    return texture->GetPixelBilinear(Wrap(textureCoord.x * scale.x + offset.x),
                                     Wrap(textureCoord.y * scale.y + offset.y)) *
           tint;
}

Bounds BoneChainRenderer::bounds() const {
    const std::vector<Vector3> positions = BonePositions();
    if (positions.empty()) return Bounds(transform()->position(), Vector3::zero());
    Bounds box(positions.front(), Vector3::zero());
    for (const Vector3& p : positions) box.Encapsulate(p);
    // Half the width goes on each side, so a line of width 2 grows the box by 1 in x and y.
    box.extents += Vector3(width * 0.5f, width * 0.5f, 0);
    return box;
}

void BoneChainRenderer::Draw(RenderContext& context) const {
    const std::vector<Vector3> positions = BonePositions();
    if (positions.size() < 2) return;
    std::vector<Vector3> frame;
    for (const Vector3& p : positions) frame.push_back(context.WorldToFrame(p));
    if (!context.Sees(frame)) return;
    std::vector<Vector2> points;
    std::vector<float> widths;
    for (const Vector3& p : frame) {
        points.push_back({p.x, p.y});
        // Worked out per point from its own depth, so one line can taper.
        widths.push_back(width * context.PixelsPerUnit(p.z));
    }
    const std::vector<Color> colors(points.size(), LineColor());
    context.list().AddPolyline(points, widths, colors, false, context.Clip());
}

}  // namespace engine
