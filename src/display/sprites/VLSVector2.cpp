/*
 * Does two-dimensional float arithmetic in place, returning the same object where calls are meant
 * to be chained. SetMagnitude, GetRotation and MoveVector all depend on DoNormalize, so its
 * treatment of the zero vector carries over to them.
 */
#include "display/sprites/VLSVector2.h"

#include "display/sprites/Angles.h"
#include "foundation/VLSUtils.h"

#include <algorithm>
#include <cmath>

namespace velisto {

void VLSVector2::CopyFromVLSVector2(const VLSVector2& other) {
    x = other.x;
    y = other.y;
}

float VLSVector2::GetMagnitude() const { return std::sqrt(Dot(*this)); }

// For (3, 4) and a magnitude of 10, normalising gives (0.6, 0.8) and multiplying gives (6, 8). A
// negative magnitude reverses the direction.
void VLSVector2::SetMagnitude(float magnitude) { GetNormalized().Multiply(magnitude); }

void VLSVector2::DoNormalize() {
    const float magnitude = GetMagnitude();
    // Dividing by a zero length would turn both components into NaN.
    if (magnitude == 0) return;
    x /= magnitude;
    y /= magnitude;
}

VLSVector2& VLSVector2::GetNormalized() {
    DoNormalize();
    return *this;
}

VLSVector2& VLSVector2::Add(const VLSVector2& other) {
    x += other.x;
    y += other.y;
    return *this;
}

VLSVector2& VLSVector2::Subtract(const VLSVector2& other) {
    x -= other.x;
    y -= other.y;
    return *this;
}

VLSVector2& VLSVector2::Multiply(float factor) {
    x *= factor;
    y *= factor;
    return *this;
}

// The direction is used at its own length: (0, 2) with a distance of 3 moves the point by 6.
void VLSVector2::GetPointAtDistance(VLSVector2& result, const VLSVector2& direction, float distance) const {
    result.x = x + direction.x * distance;
    result.y = y + direction.y * distance;
}

float VLSVector2::GetRotation(VLSVector2& other) {
    // Rounding can push the product of two unit vectors slightly past 1, where the arc cosine
    // would be NaN.
    const double cosine = std::clamp(GetNormalized().Dot(other.GetNormalized()), -1.0f, 1.0f);
    const auto angle = static_cast<float>(std::round(ToDegrees(std::acos(cosine))));
    const bool crossesTheXAxis = (y >= 0 && other.y < 0) || (y <= 0 && other.y > 0);
    return crossesTheXAxis ? 360 - angle : angle;
}

float VLSVector2::GetDistance(const VLSVector2& a, const VLSVector2& b) {
    return VLSUtils::DistanceBetween(a.x, a.y, b.x, b.y);
}

void VLSVector2::MultiplyRotateMatrix(VLSVector2& vector, float degrees) {
    const EnginePoint turned = VLSUtils::RotatePoint({vector.x, vector.y}, {}, ToRadians(degrees));
    vector.x = turned.x;
    vector.y = turned.y;
}

// The step does not stop at the target: from (0, 0) towards (3, 4), a distance of 10 ends at (6,
// 8). Equal points cause no movement.
void VLSVector2::MoveVector(VLSVector2& from, const VLSVector2& to, float distance) {
    VLSVector2 way(to.x - from.x, to.y - from.y);
    way.SetMagnitude(distance);
    from.Add(way);
}

} // namespace velisto
