/*
 * Turns quads into a flat list of triangle vertices and hands that list to OpenGL in one draw
 * call. The `Add` overloads just append; both `Draw` overloads and `DrawWhole` end in `Submit`,
 * which binds the texture, loads the program and points the attributes into the list. Drawing
 * leaves the list as it was, so a batch can be drawn again until it is cleared.
 */
#include "engine/graphics/QuadBatch.h"

#include "engine/graphics/EngineShaderCache.h"
#include "engine/graphics/EngineTexture.h"
#include "engine/graphics/GLState.h"

#include <GLES2/gl2.h>

namespace engine {

void QuadBatch::Add(const Corners& corners, EngineRect source, EngineSize textureSize, EngineColor4F color) {
    const float left = source.MinX() / textureSize.width;
    const float right = source.MaxX() / textureSize.width;
    const float top = source.MinY() / textureSize.height;
    const float bottom = source.MaxY() / textureSize.height;
    // Positions start at the bottom and `source` at the top, so the bottom corners take the larger
    // v. A source from y 16 to 48 in a texture 64 high gives them 0.75 and the top corners 0.25.
    const EnginePoint texCoords[] = {{left, bottom}, {right, bottom}, {left, top}, {right, top}};
    // Two triangles that share the edge from corner 1 to corner 2 and wind the same way: six
    // vertices a quad.
    for (const int corner : {0, 1, 2, 2, 1, 3}) vertices.push_back({corners[corner], texCoords[corner], color});
}

void QuadBatch::Add(EngineRect place, EngineRect source, EngineSize textureSize) {
    const Corners corners = {{{place.MinX(), place.MinY()},
                              {place.MaxX(), place.MinY()},
                              {place.MinX(), place.MaxY()},
                              {place.MaxX(), place.MaxY()}}};
    Add(corners, source, textureSize);
}

void QuadBatch::Draw(EngineTexture& texture) const { Submit(texture, gl::kPositionColorTexCoordFlags); }

void QuadBatch::Draw(EngineTexture& texture, EngineColor4F tint) const {
    // The flags below leave out the colour array, so this constant stands in for the colours
    // stored in the vertices.
    glVertexAttrib4f(gl::kColorAttribute, tint.r, tint.g, tint.b, tint.a);
    Submit(texture, gl::kPositionFlag | gl::kTexCoordFlag);
}

void QuadBatch::DrawWhole(EngineTexture& texture, EngineColor4F tint) {
    const EngineRect whole{{}, texture.GetContentSize()};
    QuadBatch batch;
    batch.Add(whole, whole, whole.size);
    batch.Draw(texture, tint);
}

void QuadBatch::Submit(EngineTexture& texture, unsigned attributeFlags) const {
    if (vertices.empty() || texture.IsDamaged()) return;
    static EngineShaderProgram* const program =
        EngineShaderCache::Shared().GetProgram(EngineShaderCache::kPositionTextureColor);
    // Asking for the name uploads the texture, as a drawn frame would.
    gl::BindTexture(texture.GetName());
    if (gl::IsViewportEmpty()) return;
    program->Use();
    program->LoadBuiltInUniforms();

    // GL gets addresses inside the vector and reads them at `glDrawArrays`, so the list must not
    // change before that, and no array buffer may be bound.
    const Vertex& first = vertices.front();
    gl::EnableVertexAttributes(attributeFlags);
    glVertexAttribPointer(gl::kPositionAttribute, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.position);
    glVertexAttribPointer(gl::kColorAttribute, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.color);
    glVertexAttribPointer(gl::kTexCoordAttribute, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.texCoord);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
}

} // namespace engine
