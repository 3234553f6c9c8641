/*
 * Stores triangle geometry and refuses data that does not fit together. Each setter checks its
 * input before changing a field, so a refused call leaves the mesh as it was, and a successful one
 * raises the version. Vertices come first when a mesh is built, because triangles and the other
 * channels are checked against the present vertex count.
 */
#include "engine/render/Mesh.h"

#include <algorithm>

#include "engine/platform/Debug.h"

namespace engine {

namespace {
// An empty channel means unused and has to stay empty; filling it would make it look as if it had
// been set.
template <class T>
void ResizeIfUsed(std::vector<T>& channel, size_t count, T fill) {
    if (!channel.empty()) channel.resize(count, fill);
}
}  // namespace

bool Mesh::ChannelSizeFits(size_t size, const char* channel) const {
    // Size 0 is accepted for any mesh, which is how a channel is removed.
    if (size == 0 || size == vertices_.size()) return true;
    Debug::LogError(Concat("Mesh.", channel, ": got ", size, " entries, mesh '", name_, "' has ", vertices_.size(),
                           " vertices; refused"));
    return false;
}

bool Mesh::SetVertices(std::vector<Vector3> vertices) {
    // -1 lets a mesh without triangles take any number of vertices, even none. If the highest
    // index is 5, at least 6 vertices are needed, so shrinking further takes new triangles or
    // Clear first.
    int highest = triangles_.empty() ? -1 : *std::max_element(triangles_.begin(), triangles_.end());
    if (highest >= static_cast<int>(vertices.size())) {
        Debug::LogError(Concat("Mesh.vertices: got ", vertices.size(), " vertices, the triangles of mesh '", name_,
                               "' use index ", highest, "; refused"));
        return false;
    }
    size_t count = vertices.size();
    vertices_ = std::move(vertices);
    ResizeIfUsed(uv_, count, Vector2{});
    ResizeIfUsed(normals_, count, Vector3{});
    ResizeIfUsed(tangents_, count, Vector4{});
    ResizeIfUsed(colors_, count, Color::white());
    RecalculateBounds();
    ++version_;
    return true;
}

bool Mesh::SetUV(std::vector<Vector2> uv) {
    if (!ChannelSizeFits(uv.size(), "uv")) return false;
    uv_ = std::move(uv);
    ++version_;
    return true;
}

bool Mesh::SetNormals(std::vector<Vector3> normals) {
    if (!ChannelSizeFits(normals.size(), "normals")) return false;
    normals_ = std::move(normals);
    ++version_;
    return true;
}

bool Mesh::SetTangents(std::vector<Vector4> tangents) {
    if (!ChannelSizeFits(tangents.size(), "tangents")) return false;
    tangents_ = std::move(tangents);
    ++version_;
    return true;
}

bool Mesh::SetColors(std::vector<Color> colors) {
    if (!ChannelSizeFits(colors.size(), "colors")) return false;
    colors_ = std::move(colors);
    ++version_;
    return true;
}

bool Mesh::SetTriangles(std::vector<int> triangles) {
    if (triangles.size() % 3 != 0) {
        Debug::LogError(Concat("Mesh.triangles: ", triangles.size(), " indices for mesh '", name_,
                               "' is not a whole number of triangles; refused"));
        return false;
    }
    // All indices are checked before anything is stored; with 4 vertices, 0 to 3 are valid.
    for (int index : triangles) {
        if (index < 0 || index >= vertexCount()) {
            Debug::LogError(Concat("Mesh.triangles: index ", index, " is out of range for the ", vertexCount(),
                                   " vertices of mesh '", name_, "'; refused"));
            return false;
        }
    }
    triangles_ = std::move(triangles);
    // The box depends on the vertices alone, so this has no effect on a box that was up to date,
    // but it replaces one given through SetBounds.
    RecalculateBounds();
    ++version_;
    return true;
}

// The name stays, and the version goes on growing rather than restarting, so holders of derived
// data notice the change.
void Mesh::Clear() {
    vertices_.clear();
    uv_.clear();
    triangles_.clear();
    normals_.clear();
    tangents_.clear();
    colors_.clear();
    bounds_ = Bounds();
    ++version_;
}

// Replaces all normals at once. SetVertices only resizes the channel, so call this again after
// moving vertices or changing triangles.
void Mesh::RecalculateNormals() {
    std::vector<Vector3> normals(vertices_.size());
    for (size_t t = 0; t + 2 < triangles_.size(); t += 3) {
        int a = triangles_[t], b = triangles_[t + 1], c = triangles_[t + 2];
        // The cross product's length is twice the triangle's area, which weights the sum.
        Vector3 n = Vector3::Cross(vertices_[b] - vertices_[a], vertices_[c] - vertices_[a]);
        // Added at full length, so a triangle of area 3 pulls the vertex's normal three times as
        // strongly as one of area 1; only the final sum is normalized.
        normals[a] += n;
        normals[b] += n;
        normals[c] += n;
    }
    for (Vector3& n : normals) n = n.normalized();
    normals_ = std::move(normals);
    ++version_;
}

void Mesh::RecalculateBounds() {
    if (vertices_.empty()) {
        bounds_ = Bounds();
        return;
    }
    // Starting from a real vertex keeps the origin out of the box. Vertices that no triangle uses
    // count too.
    Vector3 lo = vertices_[0], hi = vertices_[0];
    for (const Vector3& v : vertices_) {
        lo = {std::min(lo.x, v.x), std::min(lo.y, v.y), std::min(lo.z, v.z)};
        hi = {std::max(hi.x, v.x), std::max(hi.y, v.y), std::max(hi.z, v.z)};
    }
    bounds_.SetMinMax(lo, hi);
}

}  // namespace engine
