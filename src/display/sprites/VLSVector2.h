#pragma once

#include "engine/base/EngineObject.h"

namespace velisto {

/// A vector that can be shared and kept in an `EngineArray`. Angles are degrees, counter-clockwise. Operations that
/// return a vector change this one in place and return it.
class VLSVector2 : public EngineObject {
public:
    VLSVector2() = default;
    VLSVector2(float x, float y) : x(x), y(y) {}

    void SetX(float value) { x = value; }
    void SetY(float value) { y = value; }
    void CopyFromVLSVector2(const VLSVector2& other);

    float GetMagnitude() const;
    void SetMagnitude(float magnitude);
    /// The zero vector stays zero.
    void DoNormalize();
    VLSVector2& GetNormalized();

    float Dot(const VLSVector2& other) const { return x * other.x + y * other.y; }
    VLSVector2& Add(const VLSVector2& other);
    VLSVector2& Subtract(const VLSVector2& other);
    VLSVector2& Multiply(float factor);
    void RotateVector(float degrees) { MultiplyRotateMatrix(*this, degrees); }
    void GetPointAtDistance(VLSVector2& result, const VLSVector2& direction, float distance) const;
    /// Whole degrees from 0 to 360. Normalises both vectors.
    float GetRotation(VLSVector2& other);

    static float DotProduct(const VLSVector2& a, const VLSVector2& b) { return a.Dot(b); }
    static float GetDistance(const VLSVector2& a, const VLSVector2& b);
    static void MultiplyRotateMatrix(VLSVector2& vector, float degrees);
    static void MoveVector(VLSVector2& from, const VLSVector2& to, float distance);

    float x = 0;
    float y = 0;
};

} // namespace velisto
