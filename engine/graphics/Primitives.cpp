/*
 * Draws points, lines, polygons and circles, each in one flat colour. Every shape ends in Draw,
 * which hands its points to GL as a client array. The colour and point size set here stay in force
 * for later shapes until they are set again or Reset; only DrawSolidPolygon brings its own colour.
 */
#include "engine/graphics/Primitives.h"

#include "engine/graphics/EngineShaderCache.h"
#include "engine/graphics/GLState.h"

#include <GLES2/gl2.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace engine::primitives {
namespace {

EngineColor4F drawColor;
float pointSize = 1;

void Draw(GLenum mode, std::span<const EnginePoint> points, EngineColor4F color) {
    if (points.empty() || gl::IsViewportEmpty()) return;
    EngineShaderProgram* program = EngineShaderCache::Shared().GetProgram(EngineShaderCache::kPositionUniformColor);
    program->Use();
    program->LoadBuiltInUniforms();
    // The colour is premultiplied to suit the default blend function: red at alpha 0.5 goes in as
    // (0.5, 0, 0, 0.5).
    glUniform4f(program->GetUniformLocation("u_color"), color.r * color.a, color.g * color.a, color.b * color.a,
                color.a);
    glUniform1f(program->GetUniformLocation("u_pointSize"), pointSize);

    gl::EnableVertexAttributes(gl::kPositionFlag);
    glVertexAttribPointer(gl::kPositionAttribute, 2, GL_FLOAT, GL_FALSE, sizeof(EnginePoint), points.data());
    // GL reads the client array before this call returns, so the callers' points may be
    // temporaries.
    glDrawArrays(mode, 0, static_cast<GLsizei>(points.size()));
}

} // namespace

void Reset() {
    drawColor = {1, 1, 1, 1};
    pointSize = 1;
}

void SetColor(EngineColor4F color) { drawColor = color; }

void SetPointSize(float size) { pointSize = size; }

void DrawPoint(EnginePoint point) { DrawPoints({&point, 1}); }

void DrawPoints(std::span<const EnginePoint> points) { Draw(GL_POINTS, points, drawColor); }

void DrawLine(EnginePoint from, EnginePoint to) {
    const EnginePoint ends[] = {from, to};
    Draw(GL_LINES, ends, drawColor);
}

void DrawPolygon(std::span<const EnginePoint> corners, bool closed) {
    Draw(closed ? GL_LINE_LOOP : GL_LINE_STRIP, corners, drawColor);
}

// The fan spreads from the first corner, so a concave outline may be filled beyond its edges.
void DrawSolidPolygon(std::span<const EnginePoint> corners, EngineColor4F color) {
    Draw(GL_TRIANGLE_FAN, corners, color);
}

void DrawCircle(EnginePoint centre, float radius, float startRadians, unsigned segments, bool lineToCentre) {
    if (segments == 0) return;
    const float step = 2 * std::numbers::pi_v<float> / static_cast<float>(segments);
    std::vector<EnginePoint> points;
    // The last pass comes back to the first angle to close the strip: 4 segments give 5 points, a
    // quarter turn apart, and the centre would be a sixth.
    for (unsigned segment = 0; segment <= segments; ++segment) {
        const float angle = startRadians + step * static_cast<float>(segment);
        points.push_back(centre + EnginePoint{std::cos(angle), std::sin(angle)} * radius);
    }
    if (lineToCentre) points.push_back(centre);
    DrawPolygon(points, false);
}

} // namespace engine::primitives
