#pragma once

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

#include <array>
#include <vector>

class EngineTexture;

namespace engine {

/// Quads cut from one texture and drawn in one call, with the built-in textured program.
class QuadBatch {
public:
    /// Bottom left, bottom right, top left, top right.
    using Corners = std::array<EnginePoint, 4>;

    /// `source` is in pixels from the top left of a texture of `textureSize`.
    void Add(const Corners& corners, EngineRect source, EngineSize textureSize, EngineColor4F color = {});
    void Add(EngineRect place, EngineRect source, EngineSize textureSize);
    void Clear() { vertices.clear(); }

    /// Each quad in the premultiplied colour it was added with.
    void Draw(EngineTexture& texture) const;
    /// All quads in one premultiplied colour.
    void Draw(EngineTexture& texture, EngineColor4F tint) const;

    /// One quad that shows all of the texture at its own size, from the origin.
    static void DrawWhole(EngineTexture& texture, EngineColor4F tint);

private:
    struct Vertex {
        EnginePoint position;
        EnginePoint texCoord;
        EngineColor4F color;
    };

    void Submit(EngineTexture& texture, unsigned attributeFlags) const;

    std::vector<Vertex> vertices;
};

} // namespace engine
