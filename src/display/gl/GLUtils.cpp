/*
 * Draws flat shapes through the engine's primitives and confines drawing to rectangles with GL's
 * scissor test. `DrawRect` and the two-argument `DrawPolygon` scale their points by the display
 * factor, while the other shapes pass coordinates on unscaled. The clip rectangles form one stack
 * shared by all callers: a push stores a rectangle in window pixels and applies it, and a pop
 * applies the one below or switches the test off.
 */
#include "display/gl/GLUtils.h"

#include "display/EngineUtils.h"
#include "display/sprites/VLSVector2.h"
#include "engine/graphics/Primitives.h"
#include "foundation/TreeReaders.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <array>

namespace velisto {
namespace {

constexpr unsigned kCircleSegments = 360;

/// In window pixels.
std::array<EngineRect, GLUtils::kMaxClipDepth> clipRects;
/// Counts the rectangles that did not fit as well, so that their pops take nothing off.
int clipDepth = 0;
// In the caller's points, unlike `clipRects`. A push beyond the depth limit leaves it as it was.
EngineRect currentClippingRect;

EnginePoint ToPoint(int x, int y) { return {static_cast<float>(x), static_cast<float>(y)}; }

void Scissor(const EngineRect& rect) {
    // GL rejects a negative width or height and would keep the previous box, so such a size
    // becomes 0, which lets nothing through.
    glScissor(static_cast<GLint>(rect.origin.x), static_cast<GLint>(rect.origin.y),
              static_cast<GLsizei>(std::max(rect.size.width, 0.0f)),
              static_cast<GLsizei>(std::max(rect.size.height, 0.0f)));
}

} // namespace

void GLUtils::DrawRect(const EngineRect& rect, EngineColor4F color) {
    // `DrawPolygon` scales its points in place, so it gets a local array. The corners run around
    // the edge, since any other order would cross the outline.
    EnginePoint corners[] = {
        {rect.MinX(), rect.MinY()}, {rect.MinX(), rect.MaxY()}, {rect.MaxX(), rect.MaxY()}, {rect.MaxX(), rect.MinY()}};
    DrawPolygon(corners, color);
}

void GLUtils::DrawPolygon(std::span<EnginePoint> points, EngineColor4F color) {
    // Passing the same span again scales it again: at a factor of 2, x = 10 becomes 20, then 40.
    for (EnginePoint& point : points) point = point * EngineUtils::GetInstance()->GetDisplayFactor();
    engine::primitives::DrawSolidPolygon(points, color);
}

void GLUtils::DrawPoint(int x, int y, float size, EngineColor4F color) {
    const EnginePoint point = ToPoint(x, y);
    DrawBatchedPoints({&point, 1}, size, color);
}

void GLUtils::DrawBatchedPoints(std::span<const EnginePoint> points, float size, EngineColor4F color) {
    engine::primitives::SetColor(color);
    engine::primitives::SetPointSize(size);
    engine::primitives::DrawPoints(points);
}

void GLUtils::DrawLine(int x1, int y1, int x2, int y2, EngineColor4F color, float width) {
    engine::primitives::SetColor(color);
    glLineWidth(width);
    engine::primitives::DrawLine(ToPoint(x1, y1), ToPoint(x2, y2));
}

void GLUtils::DrawPolygon(std::span<const EnginePoint> points, EngineColor4F color, bool filled) {
    if (filled) {
        engine::primitives::DrawSolidPolygon(points, color);
    } else {
        engine::primitives::SetColor(color);
        engine::primitives::DrawPolygon(points, true);
    }
}

void GLUtils::DrawPolygon(const EngineArray* vectors, int count, EngineColor4F color, bool filled) {
    std::vector<EnginePoint> points;
    // A `count` beyond the end of the array draws what there is; zero or less gives no points.
    for (const VLSVector2* vector : tree::Each<VLSVector2>(vectors)) {
        if (std::ssize(points) < count) points.push_back({vector->x, vector->y});
    }
    DrawPolygon(points, color, filled);
}

void GLUtils::DrawCircle(float x, float y, float radius, EngineColor4F color) {
    engine::primitives::SetColor(color);
    engine::primitives::DrawCircle({x, y}, radius, 0, kCircleSegments, false);
}

void GLUtils::EnableClippingInRect(const EngineRect& rect) {
    // A push over the limit still counts: the eleventh makes the depth 11 and leaves the tenth
    // rectangle in force.
    if (++clipDepth > kMaxClipDepth) return;
    currentClippingRect = rect;

    // The scissor test does not pass through the matrices, so the root layer's transform is repeated here.
    const EngineUtils& settings = *EngineUtils::GetInstance();
    const float scale = settings.GetDisplayFactor() * settings.getResolutionHandler();
    const EnginePoint bands = ToPoint(settings.getscreenWidthOffset(), settings.getscreenHeightOffset());
    // With a scale of 2 and bands of (0, 30), a rectangle at (5, 20) sized 100 by 50 becomes (10,
    // 70) sized 200 by 100.
    clipRects[clipDepth - 1] = {rect.origin * scale + bands, {rect.size.width * scale, rect.size.height * scale}};
    if (clipDepth == 1) glEnable(GL_SCISSOR_TEST);
    Scissor(clipRects[clipDepth - 1]);
}

void GLUtils::EnableClippingInRect(float x, float y, float width, float height) {
    EnableClippingInRect({{x, y}, {width, height}});
}

void GLUtils::DisableClipping() {
    // A pop without a push does nothing. Going from 11 to 10 only undoes a push that was not
    // stored; going from 10 to 9 applies the ninth rectangle again.
    if (clipDepth == 0 || --clipDepth >= kMaxClipDepth) return;
    if (clipDepth > 0) {
        Scissor(clipRects[clipDepth - 1]);
    } else {
        glDisable(GL_SCISSOR_TEST);
    }
}

EngineRect GLUtils::GetCurrentClippingRect() { return currentClippingRect; }

} // namespace velisto
