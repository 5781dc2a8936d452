/*
 * Plain two-dimensional float values; a rectangle stores its origin and size and derives its edges
 * and centre on each call.
 */
#pragma once

struct EnginePoint {
    float x = 0;
    float y = 0;

    bool operator==(const EnginePoint&) const = default;
    EnginePoint operator+(EnginePoint other) const { return {x + other.x, y + other.y}; }
    EnginePoint operator-(EnginePoint other) const { return {x - other.x, y - other.y}; }
    EnginePoint operator*(float factor) const { return {x * factor, y * factor}; }
};

struct EngineSize {
    float width = 0;
    float height = 0;

    bool operator==(const EngineSize&) const = default;
};

// A negative width or height puts the maximum edge below the minimum, so Contains then finds no
// point inside.
struct EngineRect {
    EnginePoint origin;
    EngineSize size;

    bool operator==(const EngineRect&) const = default;

    float MinX() const { return origin.x; }
    float MidX() const { return origin.x + size.width / 2; }
    float MaxX() const { return origin.x + size.width; }
    float MinY() const { return origin.y; }
    float MidY() const { return origin.y + size.height / 2; }
    float MaxY() const { return origin.y + size.height; }
    EnginePoint Center() const { return {MidX(), MidY()}; }

    /// Edges count as inside.
    bool Contains(EnginePoint point) const {
        return point.x >= MinX() && point.x <= MaxX() && point.y >= MinY() && point.y <= MaxY();
    }

    // Two spans meet when each starts no later than the other ends, and both axes must meet. Spans
    // 0 to 10 and 10 to 20 only touch, which counts.
    bool Intersects(const EngineRect& other) const {
        return MinX() <= other.MaxX() && other.MinX() <= MaxX() && MinY() <= other.MaxY() && other.MinY() <= MaxY();
    }
};
