#pragma once

#include <array>

/// The model-view matrix stack and the projection under which everything is drawn.
namespace engine::matrix {

/// Column-major, as GL takes it.
using Matrix = std::array<float, 16>;

void Push();
void Pop();
void LoadIdentity();
void Translate(float x, float y, float z);
void Scale(float x, float y, float z);
/// Counter-clockwise about the axis (x, y, z).
void Rotate(float degrees, float x, float y, float z);

/// Pushes now and pops at the end of the block.
class Scope {
public:
    Scope() { Push(); }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
    ~Scope() { Pop(); }
};

/// One unit to a pixel, with the origin at the bottom left.
Matrix PixelProjection(float width, float height);
void SetProjection(const Matrix& projection);
Matrix GetProjection();
Matrix GetModelView();
Matrix GetModelViewProjection();

} // namespace engine::matrix
