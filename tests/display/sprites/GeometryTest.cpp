/*
 * Fixes the numeric rules of the vector, rectangle and polygon classes, including edge cases that
 * plain geometry would answer differently.
 */
#include "display/sprites/VLSPolygon.h"
#include "display/sprites/VLSRectangle.h"
#include "display/sprites/VLSVector2.h"

#include <gmock/gmock.h>

namespace {

using namespace velisto;

// Adds the corners anticlockwise from the bottom left, so vertex 1 is the bottom right.
Ref<VLSPolygon> Box(float left, float bottom, float right, float top) {
    auto box = MakeRef<VLSPolygon>();
    for (const auto& [x, y] : {std::pair{left, bottom}, {right, bottom}, {right, top}, {left, top}})
        box->AddVertex(x, y);
    return box;
}

TEST(Vector, AnglesAreWholeDegreesAndGoTheLongWayAcrossTheXAxis) {
    const float rows[][5] = {{1, 1, -1, 1, 90}, {1, 1, 1, -1, 270}, {1, 0, 0, 1, 270}, {3, 7, 3, 7, 0}};
    for (const auto& [x, y, otherX, otherY, angle] : rows) {
        VLSVector2 other(otherX, otherY);
        EXPECT_EQ(VLSVector2(x, y).GetRotation(other), angle);
    }
}

TEST(Vector, MovesTowardsAnotherAndStaysPutOnIt) {
    VLSVector2 from;
    // A move towards its own position has no direction, and dividing by its zero length would
    // spoil the coordinates. The next move covers 5 of 50 units, a tenth of (30, 40).
    VLSVector2::MoveVector(from, VLSVector2(0, 0), 3);
    VLSVector2::MoveVector(from, VLSVector2(30, 40), 5);
    EXPECT_FLOAT_EQ(from.x, 3);
    EXPECT_FLOAT_EQ(from.y, 4);
}

TEST(Rectangle, ALayoutEntryIsHalvedAroundItsCentre) {
    VLSRectangle rectangle;
    rectangle.CreateFrom({"", "", 100, 50, 40, 20});
    // Only the size is halved: 40 by 20 becomes 20 by 10, and its corner lies at 100 - 10 and 50 -
    // 5.
    EXPECT_EQ(rectangle.ToRect(), (EngineRect{{90, 45}, {20, 10}}));
}

TEST(Polygon, ContainmentGoesByVerticesAndRightEdges) {
    const Ref<VLSPolygon> square = Box(0, 0, 10, 10);
    EXPECT_TRUE(square->IsPointInPolygon(10, 5));
    EXPECT_FALSE(square->IsPointInPolygon(0, 5));
    EXPECT_FALSE(square->IsPointInPolygon(15, 5));
    EXPECT_TRUE(Box(2, 2, 4, 4)->IsPolygonInPolygon(*square));
    EXPECT_TRUE(square->IsPolygonColliding(*Box(2, 2, 4, 4)));
    // The bar crosses the square, but neither has a vertex inside the other.
    EXPECT_FALSE(square->IsPolygonColliding(*Box(-5, 4, 15, 6)));
}

TEST(Polygon, RotationsDoNotAddUp) {
    const Ref<VLSPolygon> square = Box(0, 0, 1, 1);
    // Each call turns the original shape, so vertex 1 ends at (0, 1); adding up would give (-1,
    // 0).
    square->RotatePolygon(90);
    square->RotatePolygon(90);
    EXPECT_NEAR(square->GetX(1), 0, 1e-6);
    EXPECT_NEAR(square->GetY(1), 1, 1e-6);
}

} // namespace
