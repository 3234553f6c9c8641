/*
 * Turns the mesh of the object's MeshFilter into textured triangles. The mesh is fetched anew for
 * each call, so a replaced mesh shows without any notice to the renderer. Draw takes the vertices
 * through world space to the frame, stops if the context does not see them, and only then builds
 * the raster vertices.
 */
#include "engine/render/MeshRenderer.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/RenderContext.h"

namespace engine {

namespace {
// Reads sharedMesh rather than mesh(), which would give the filter a copy of its own just for
// drawing. Null without a filter or a mesh.
const Mesh* MeshOf(const Component& renderer) {
    const MeshFilter* filter = renderer.GetComponent<MeshFilter>();
    return filter ? filter->sharedMesh().get() : nullptr;
}
}  // namespace

Bounds MeshRenderer::bounds() const {
    const Mesh* mesh = MeshOf(*this);
    const Transform* t = transform();
    if (!mesh || mesh->vertexCount() == 0) return Bounds(t->position(), Vector3::zero());
    Vector3 lo = mesh->bounds().min(), hi = mesh->bounds().max();
    Bounds box(t->TransformPoint(lo), Vector3::zero());
    // The bits of corner choose low or high per axis: 5 is binary 101 and takes hi.x, lo.y, hi.z.
    // All eight are needed, since under rotation any corner can be the outermost.
    for (int corner = 0; corner < 8; ++corner)
        box.Encapsulate(
            t->TransformPoint({corner & 1 ? hi.x : lo.x, corner & 2 ? hi.y : lo.y, corner & 4 ? hi.z : lo.z}));
    return box;
}

void MeshRenderer::Draw(RenderContext& context) const {
    const Mesh* mesh = MeshOf(*this);
    const std::shared_ptr<Material>& material = sharedMaterial();
    if (!mesh || !material || mesh->triangles().empty()) return;
    const Transform* t = transform();
    const auto& vertices = mesh->vertices();
    const auto& uv = mesh->uv();
    const auto& colors = mesh->colors();
    std::shared_ptr<Texture2D> texture = material->mainTexture();
    Vector2 scale = material->mainTextureScale(), offset = material->mainTextureOffset();

    std::vector<Vector3> frame(vertices.size());
    for (size_t i = 0; i < vertices.size(); ++i) frame[i] = context.WorldToFrame(t->TransformPoint(vertices[i]));
    if (!context.Sees(frame)) return;
    std::vector<RasterVertex> raster(vertices.size());
    for (size_t i = 0; i < vertices.size(); ++i) {
        // Without texture coordinates every vertex reads the texture at the offset. Indexing by
        // vertex is in range because Mesh keeps each channel either empty or at the vertex count.
        Vector2 texCoord = uv.empty() ? Vector2{} : uv[i];
        raster[i] = {{frame[i].x, frame[i].y},
                     {texCoord.x * scale.x + offset.x, texCoord.y * scale.y + offset.y},
                     colors.empty() ? Color::white() : colors[i]};
    }
    RasterState state;
    state.texture = texture.get();
    state.tint = material->color();
    state.clip = context.Clip();
    context.list().AddTriangles(raster, mesh->triangles(), state);
}

}  // namespace engine
