#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

#include <vector>

namespace velisto {

/// A polygon in world points that remembers its unrotated shape. An index out of range is ignored, and reads as 0.
class VLSPolygon : public EngineObject {
public:
    void AddVertex(float x, float y);
    void RemoveVertex(int index);
    int GetVertexCount() const { return static_cast<int>(vertices.size()); }
    EnginePoint Get(int index) const { return Has(index) ? vertices[index] : EnginePoint{}; }
    float GetX(int index) const { return Get(index).x; }
    float GetY(int index) const { return Get(index).y; }
    void SetX(int index, float x);
    void SetY(int index, float y);
    void Set(int index, float x, float y);

    void MovePosition(float dx, float dy);
    void MoveX(float dx) { MovePosition(dx, 0); }
    void MoveY(float dy) { MovePosition(0, dy); }
    /// Mirrors about the y axis, and about the x axis.
    void FlipHorizontal();
    void FlipVertical();

    /// The centre of rotation: a point, or an offset from an unrotated vertex.
    void SetOrigin(float x, float y) { origin = {x, y}; }
    void SetOrigin(int index, float dx, float dy);
    /// From the unrotated shape: rotations do not add up.
    void RotatePolygon(float degrees);
    float GetRotation() const { return rotation; }

    /// A right edge is inside and a left edge is outside.
    bool IsPointInPolygon(float x, float y) const;
    /// Whether every vertex of this one lies in the other.
    bool IsPolygonInPolygon(const VLSPolygon& other) const;
    /// Whether a vertex of either lies in the other; edges that merely cross do not count.
    bool IsPolygonColliding(const VLSPolygon& other) const;
    /// Whether a vertex lies strictly inside the *square* that reaches `radius` from the point.
    bool IsPointInsideRadius(float x, float y, float radius) const;

    void DrawPolygon() const;
    /// The present shape, without origin or rotation.
    Ref<VLSPolygon> Clone() const;
    void Dealloc();

private:
    bool Has(int index) const { return index >= 0 && index < GetVertexCount(); }
    int CountVerticesIn(const VLSPolygon& other) const;
    template <class Change>
    void ChangeEveryVertex(Change change);

    std::vector<EnginePoint> vertices;
    std::vector<EnginePoint> baseVertices;
    EnginePoint origin;
    float rotation = 0;
};

} // namespace velisto
