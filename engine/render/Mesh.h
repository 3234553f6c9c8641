#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace engine {

// Triangle geometry, shared as std::shared_ptr<Mesh>. The setters keep the mesh consistent, so that
// consumers can index without further checks: every triangle index refers to an existing vertex, and
// every per-vertex channel (uv, normals, tangents, colors) is empty or has one entry per vertex.
// A change that would break this is logged and refused. Changing the vertex count resizes the
// non-empty channels (new entries are zero, colours white).
class Mesh {
public:
    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    int vertexCount() const { return static_cast<int>(vertices_.size()); }
    const std::vector<Vector3>& vertices() const { return vertices_; }
    const std::vector<Vector2>& uv() const { return uv_; }
    const std::vector<int>& triangles() const { return triangles_; }
    const std::vector<Vector3>& normals() const { return normals_; }
    const std::vector<Vector4>& tangents() const { return tangents_; }
    const std::vector<Color>& colors() const { return colors_; }

    // Each returns whether the data was taken.
    bool SetVertices(std::vector<Vector3> vertices);
    bool SetUV(std::vector<Vector2> uv);
    bool SetTriangles(std::vector<int> triangles);
    bool SetNormals(std::vector<Vector3> normals);
    bool SetTangents(std::vector<Vector4> tangents);
    bool SetColors(std::vector<Color> colors);

    void Clear();
    // Per-vertex normals: the area-weighted sum of the normals of the triangles that use the vertex.
    void RecalculateNormals();
    void RecalculateBounds();
    const Bounds& bounds() const { return bounds_; }
    void SetBounds(const Bounds& bounds) { bounds_ = bounds; }

    // Grows with every change, so that users can tell when derived data (a collider) is stale.
    uint64_t version() const { return version_; }

private:
    bool ChannelSizeFits(size_t size, const char* channel) const;

    std::string name_;
    std::vector<Vector3> vertices_;
    std::vector<Vector2> uv_;
    std::vector<int> triangles_;
    std::vector<Vector3> normals_;
    std::vector<Vector4> tangents_;
    std::vector<Color> colors_;
    Bounds bounds_;
    uint64_t version_ = 0;
};

}  // namespace engine
