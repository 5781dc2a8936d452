/*
 * Turns a `TexturedQuad` into four vertices and four texture coordinates and draws them as one
 * triangle strip. The plain draw uses the program attached to the texture; the masked draw uses a
 * program of its own, with the picture on texture unit 0 and the mask on unit 1. Both end in
 * `Submit`, which expects the program to be in use and the textures to be bound already.
 */
#include "display/gl/VLSQuadTexture.h"

#include "engine/graphics/EngineShaderCache.h"
#include "engine/graphics/EngineTexture.h"
#include "engine/graphics/GLState.h"

#include <GLES2/gl2.h>

namespace velisto {
namespace {

// An index of its own, because the masked draw feeds this array alongside the engine's position,
// colour and texture coordinate arrays.
constexpr unsigned kMaskCoordAttribute = 3;

constexpr const char* kMaskVertexShader = R"(
attribute vec4 a_position;
attribute vec2 a_texCoord;
attribute vec2 m_a_texCoord;
attribute vec4 a_color;
varying lowp vec4 v_fragmentColor;
varying mediump vec2 v_texCoord;
varying mediump vec2 m_v_texCoord;

void main() {
    gl_Position = u_mvpMatrix * a_position;
    v_fragmentColor = a_color;
    v_texCoord = a_texCoord;
    m_v_texCoord = m_a_texCoord;
}
)";

// The mask's alpha scales all four channels, which keeps a premultiplied colour premultiplied:
// (0.8, 0.4, 0, 1) under a mask alpha of 0.5 gives (0.4, 0.2, 0, 0.5).
constexpr const char* kMaskFragmentShader = R"(
precision lowp float;
uniform sampler2D u_texture;
uniform sampler2D u_clearTexture;
varying lowp vec4 v_fragmentColor;
varying mediump vec2 v_texCoord;
varying mediump vec2 m_v_texCoord;

void main() {
    gl_FragColor = texture2D(u_texture, v_texCoord) * v_fragmentColor * texture2D(u_clearTexture, m_v_texCoord).a;
}
)";

// The program belongs to the draw and not to the texture, so that plain sprites can share a texture with masked ones.
EngineShaderProgram& MaskProgram() {
    // Built on the first masked draw, so a GL context must be current then, and kept from there
    // on. The attributes are bound before `Link` because GL applies such bindings only when a
    // program is linked.
    static auto* const program = [] {
        auto* made = new EngineShaderProgram(kMaskVertexShader, kMaskFragmentShader);
        made->BindAttribute("a_position", engine::gl::kPositionAttribute);
        made->BindAttribute("a_color", engine::gl::kColorAttribute);
        made->BindAttribute("a_texCoord", engine::gl::kTexCoordAttribute);
        made->BindAttribute("m_a_texCoord", kMaskCoordAttribute);
        made->Link();
        return made;
    }();
    return *program;
}

void Submit(EngineTexture& texture, const TexturedQuad& quad) {
    const TexturedQuad::Corners vertices = quad.GetVertices();
    TexturedQuad::Corners texCoords = quad.GetTexels();
    for (EnginePoint& corner : texCoords) {
        // Pixels become a fraction of the picture, then of the range the picture fills: in a
        // texture 200 pixels wide with a max S of 0.78125, x = 100 gives 0.390625.
        corner = {corner.x / texture.GetPixelsWide() * texture.GetMaxS(),
                  corner.y / texture.GetPixelsHigh() * texture.GetMaxT()};
    }
    const EngineColor4F colors[] = {quad.color, quad.color, quad.color, quad.color};

    engine::gl::EnableVertexAttributes(engine::gl::kPositionColorTexCoordFlags);
    // These arrays are locals that GL reads during `glDrawArrays`, so the draw must happen before
    // this function returns. No buffer may be bound to GL_ARRAY_BUFFER, or the addresses would be
    // taken as offsets into it.
    glVertexAttribPointer(engine::gl::kPositionAttribute, 2, GL_FLOAT, GL_FALSE, 0, vertices.data());
    glVertexAttribPointer(engine::gl::kColorAttribute, 4, GL_FLOAT, GL_FALSE, 0, colors);
    glVertexAttribPointer(engine::gl::kTexCoordAttribute, 2, GL_FLOAT, GL_FALSE, 0, texCoords.data());
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

} // namespace

TexturedQuad::Corners TexturedQuad::GetVertices() const {
    const float width = source.size.width * scaleX;
    const float height = source.size.height * scaleY;
    float left = position.x;
    float right = position.x + width;
    float bottom = position.y;
    float top = position.y + height;
    // Flipping swaps the positions and leaves the texels alone, so the quad covers the same area:
    // x = 10 with a width of 20 gives left = 30 and right = 10.
    if (flipHorizontal) std::swap(left, right);
    if (flipVertical) std::swap(bottom, top);
    if (!skewEnabled || flipHorizontal || flipVertical) {
        return {{{left, bottom}, {right, bottom}, {left, top}, {right, top}}};
    }

    // Each end of an edge gives up half of the lost length, so the edge shrinks about its middle.
    // With a height of 100 and a `leftScale` of 0.8 the inset is 10 and the left edge spans 80. A
    // scale above 1 makes the inset negative and the edge longer.
    const float leftInset = (1 - skew.leftScale) * height / 2;
    const float rightInset = (1 - skew.rightScale) * height / 2;
    const float bottomInset = (1 - skew.bottomScale) * width / 2;
    const float topInset = (1 - skew.topScale) * width / 2;
    return {{{left + bottomInset, bottom + leftInset},
             {right - bottomInset, bottom + rightInset},
             {left + topInset, top - leftInset},
             {right - topInset, top - rightInset}}};
}

TexturedQuad::Corners TexturedQuad::GetTexels() const {
    const auto [x, y] = source.origin;
    const auto [width, height] = source.size;
    // The size is as drawn, so the stored area has width and height exchanged: a 30 by 10 picture
    // at (0, 0) takes up 10 by 30 pixels, and its bottom right corner is at (0, 30).
    if (rotated) return {{{x, y}, {x, y + width}, {x + height, y}, {x + height, y + width}}};
    return {{{x, y + height}, {x + width, y + height}, {x, y}, {x + width, y}}};
}

// The plain draw dereferences the texture's program, so a texture needs one before it is first
// drawn that way. The masked draw does not use it.
void VLSQuadTexture::SetShaderProgram(EngineTexture& texture) {
    texture.SetShaderProgram(EngineShaderCache::Shared().GetProgram(EngineShaderCache::kPositionTextureColor));
}

void VLSQuadTexture::drawStretchedTextureAtPosition(EngineTexture& texture, const TexturedQuad& quad) {
    if (texture.IsDamaged()) return;
    // The program's sampler is never moved from unit 0.
    engine::gl::BindTexture(texture.GetName());
    if (engine::gl::IsViewportEmpty()) return;
    EngineShaderProgram& program = *texture.GetShaderProgram();
    program.Use();
    program.LoadBuiltInUniforms();
    Submit(texture, quad);
}

void VLSQuadTexture::drawStretchedTextureAtPositionWithMask(EngineTexture& texture, const TexturedQuad& quad,
                                                            EngineTexture& mask) {
    if (texture.IsDamaged() || mask.IsDamaged()) return;
    // Asking for a name may upload the texture, which disturbs the bindings.
    const unsigned maskName = mask.GetName();
    engine::gl::BindTexture(texture.GetName());
    // Unit 0 is made active again straight after the mask is bound, so that later texture bindings
    // do not land on unit 1.
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, maskName);
    glActiveTexture(GL_TEXTURE0);
    if (engine::gl::IsViewportEmpty()) return;

    EngineShaderProgram& program = MaskProgram();
    program.Use();
    program.LoadBuiltInUniforms();
    // `glUniform1i` writes to the program in use, so this has to follow `Use`.
    glUniform1i(program.GetUniformLocation("u_texture"), 0);
    glUniform1i(program.GetUniformLocation("u_clearTexture"), 1);

    TexturedQuad wholeMask;
    // A 1 by 1 source makes `GetTexels` return coordinates from 0 to 1 that need no scaling. The
    // mask shares the quad's `rotated` flag, so its coordinates turn along with the picture's.
    wholeMask.source.size = {1, 1};
    wholeMask.rotated = quad.rotated;
    const TexturedQuad::Corners maskCoords = wholeMask.GetTexels();
    glEnableVertexAttribArray(kMaskCoordAttribute);
    glVertexAttribPointer(kMaskCoordAttribute, 2, GL_FLOAT, GL_FALSE, 0, maskCoords.data());
    Submit(texture, quad);
    // `maskCoords` ends with this call, so its array must not stay enabled for later draws.
    glDisableVertexAttribArray(kMaskCoordAttribute);
}

} // namespace velisto
