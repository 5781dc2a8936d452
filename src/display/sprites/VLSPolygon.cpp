/*
 * Keeps a polygon as two parallel lists: the vertices as they stand now, and the same vertices
 * before rotation. Edits go to both lists, while RotatePolygon rebuilds the first from the second.
 * Hit tests, drawing and cloning read the present vertices. The lists must keep equal length and
 * order, since one index serves both.
 */
#include "display/sprites/VLSPolygon.h"

#include "display/gl/GLUtils.h"
#include "display/sprites/Angles.h"
#include "foundation/VLSUtils.h"

#include <algorithm>
#include <cmath>

namespace velisto {

// Applying the change to both lists keeps a move or flip from being lost when RotatePolygon next
// rebuilds the vertices.
template <class Change>
void VLSPolygon::ChangeEveryVertex(Change change) {
    std::for_each(vertices.begin(), vertices.end(), change);
    std::for_each(baseVertices.begin(), baseVertices.end(), change);
}

void VLSPolygon::AddVertex(float x, float y) {
    vertices.push_back({x, y});
    baseVertices.push_back({x, y});
}

void VLSPolygon::RemoveVertex(int index) {
    if (!Has(index)) return;
    vertices.erase(vertices.begin() + index);
    baseVertices.erase(baseVertices.begin() + index);
}

void VLSPolygon::SetX(int index, float x) {
    if (Has(index)) vertices[index].x = baseVertices[index].x = x;
}

void VLSPolygon::SetY(int index, float y) {
    if (Has(index)) vertices[index].y = baseVertices[index].y = y;
}

void VLSPolygon::Set(int index, float x, float y) {
    SetX(index, x);
    SetY(index, y);
}

void VLSPolygon::MovePosition(float dx, float dy) {
    ChangeEveryVertex([=](EnginePoint& vertex) { vertex = vertex + EnginePoint{dx, dy}; });
}

void VLSPolygon::FlipHorizontal() {
    ChangeEveryVertex([](EnginePoint& vertex) { vertex.x = -vertex.x; });
}

void VLSPolygon::FlipVertical() {
    ChangeEveryVertex([](EnginePoint& vertex) { vertex.y = -vertex.y; });
}

void VLSPolygon::SetOrigin(int index, float dx, float dy) {
    // Measured from the unrotated vertex, so the present rotation does not shift the centre.
    if (Has(index)) origin = baseVertices[index] + EnginePoint{dx, dy};
}

void VLSPolygon::RotatePolygon(float degrees) {
    rotation = degrees;
    // Writes over existing elements, which is why both lists need the same length. Rotating to 30
    // and then to 45 leaves the shape at 45, not 75.
    std::transform(baseVertices.begin(), baseVertices.end(), vertices.begin(),
                   [&](EnginePoint base) { return VLSUtils::RotatePoint(base, origin, ToRadians(degrees)); });
}

bool VLSPolygon::IsPointInPolygon(float x, float y) const {
    bool inside = false;
    // Starting from the last vertex closes the outline. Without vertices this reads as the origin,
    // the loop does not run and the result is false.
    EnginePoint previous = Get(GetVertexCount() - 1);
    for (const EnginePoint vertex : vertices) {
        // Only edges that cross the point's height count. A level edge fails this test, so the
        // division below cannot be by zero.
        if ((vertex.y < y) != (previous.y < y)) {
            // For an edge from (0, 0) to (4, 4) and y = 1 this gives 1. Each crossing to the left
            // of the point flips the answer, so an odd number means inside.
            const float edgeX = vertex.x + (y - vertex.y) / (previous.y - vertex.y) * (previous.x - vertex.x);
            if (x > edgeX) inside = !inside;
        }
        previous = vertex;
    }
    return inside;
}

int VLSPolygon::CountVerticesIn(const VLSPolygon& other) const {
    return static_cast<int>(std::count_if(vertices.begin(), vertices.end(), [&](EnginePoint vertex) {
        return other.IsPointInPolygon(vertex.x, vertex.y);
    }));
}

bool VLSPolygon::IsPolygonInPolygon(const VLSPolygon& other) const {
    // A polygon without vertices passes, as 0 equals 0.
    return CountVerticesIn(other) == GetVertexCount();
}

bool VLSPolygon::IsPolygonColliding(const VLSPolygon& other) const {
    // Both directions are needed: when one polygon encloses the other, only the inner one has
    // vertices inside.
    return CountVerticesIn(other) > 0 || other.CountVerticesIn(*this) > 0;
}

bool VLSPolygon::IsPointInsideRadius(float x, float y, float radius) const {
    return std::any_of(vertices.begin(), vertices.end(), [=](EnginePoint vertex) {
        return std::abs(vertex.x - x) < radius && std::abs(vertex.y - y) < radius;
    });
}

void VLSPolygon::DrawPolygon() const { GLUtils::DrawPolygon(vertices, {0, 0, 0, 1}, false); }

Ref<VLSPolygon> VLSPolygon::Clone() const {
    auto clone = MakeRef<VLSPolygon>();
    // The present shape becomes the clone's unrotated one, so turning a clone by 15 adds to the
    // turn it was copied with.
    clone->vertices = clone->baseVertices = vertices;
    return clone;
}

void VLSPolygon::Dealloc() {
    vertices.clear();
    baseVertices.clear();
}

} // namespace velisto
