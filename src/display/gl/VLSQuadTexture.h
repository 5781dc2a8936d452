#pragma once

#include "display/gl/VLSSkewParams.h"
#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

#include <array>

class EngineTexture;

namespace velisto {

/// One rectangle of a texture, placed in the current model-view space.
struct TexturedQuad {
    /// In strip order: bottom left, bottom right, top left, top right of the picture.
    using Corners = std::array<EnginePoint, 4>;

    Corners GetVertices() const;
    /// In pixels of the texture.
    Corners GetTexels() const;

    /// In pixels, with y counted down from the top row. The size is the size as drawn, also for a rotated frame.
    EngineRect source;
    /// The corner with the lowest x and y.
    EnginePoint position;
    float scaleX = 1;
    float scaleY = 1;
    bool flipHorizontal = false;
    bool flipVertical = false;
    /// Has no effect on a flipped quad.
    bool skewEnabled = false;
    VLSSkewParams skew;
    /// The picture is stored turned by a quarter turn.
    bool rotated = false;
    /// Premultiplied.
    EngineColor4F color;
};

/// Draws quads from engine textures: one GL draw call each, and no allocation.
class VLSQuadTexture {
public:
    /// Gives the texture the plain textured program.
    static void SetShaderProgram(EngineTexture& texture);
    static void drawStretchedTextureAtPosition(EngineTexture& texture, const TexturedQuad& quad);
    /// Multiplied by the alpha of the mask, which is stretched over the quad.
    static void drawStretchedTextureAtPositionWithMask(EngineTexture& texture, const TexturedQuad& quad,
                                                       EngineTexture& mask);
};

} // namespace velisto
