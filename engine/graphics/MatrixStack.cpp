/*
 * Keeps one model-view matrix, a stack of saved copies and a projection, all in a single State
 * that the functions here share. Translate, Scale and Rotate multiply the model-view on the right,
 * so the last one called acts first on a point.
 */
#include "engine/graphics/MatrixStack.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include <algorithm>
#include <bit>
#include <vector>

namespace engine::matrix {
namespace {

// Nested objects each step along z, and a wide label turned about an axis reaches far out of the plane.
constexpr float kDepthRange = 100000;

struct State {
    glm::mat4 projection{1};
    glm::mat4 modelView{1};
    std::vector<glm::mat4> saved;
};

State& GetState() {
    static State state;
    return state;
}

glm::mat4& ModelView() { return GetState().modelView; }

} // namespace

void Push() { GetState().saved.push_back(ModelView()); }

// An empty stack leaves the current matrix as it is.
void Pop() {
    std::vector<glm::mat4>& saved = GetState().saved;
    if (saved.empty()) return;
    ModelView() = saved.back();
    saved.pop_back();
}

void LoadIdentity() { ModelView() = glm::mat4(1); }

void Translate(float x, float y, float z) { ModelView() = glm::translate(ModelView(), {x, y, z}); }

// After a Translate by 10 in x, a Scale by 2 takes x = 1 to 2 and then to 12.
void Scale(float x, float y, float z) {
    if (x != 1 || y != 1 || z != 1) ModelView() = glm::scale(ModelView(), {x, y, z});
}

void Rotate(float degrees, float x, float y, float z) {
    // glm normalises the axis, so one of zero length would put NaN into the matrix.
    const bool hasAxis = x != 0 || y != 0 || z != 0;
    if (degrees != 0 && hasAxis) ModelView() = glm::rotate(ModelView(), glm::radians(degrees), {x, y, z});
}

// A side of at least 1 keeps glm::ortho from dividing by zero when the surface has no size.
Matrix PixelProjection(float width, float height) {
    return std::bit_cast<Matrix>(
        glm::ortho(0.0F, std::max(width, 1.0F), 0.0F, std::max(height, 1.0F), -kDepthRange, kDepthRange));
}

void SetProjection(const Matrix& projection) { GetState().projection = std::bit_cast<glm::mat4>(projection); }

Matrix GetProjection() { return std::bit_cast<Matrix>(GetState().projection); }

Matrix GetModelView() { return std::bit_cast<Matrix>(ModelView()); }

Matrix GetModelViewProjection() { return std::bit_cast<Matrix>(GetState().projection * ModelView()); }

} // namespace engine::matrix
