/*
 * Holds the sources of the built-in shaders and makes one program from each pair. Constructing the
 * cache compiles nothing: a program links when its GL name is first needed, or when
 * `ReloadDefaultShaders` asks for it.
 */
#include "engine/graphics/EngineShaderCache.h"

#include "engine/graphics/GLState.h"

namespace {

// `u_mvpMatrix` is not declared here because `EngineShaderProgram::Link` puts its declaration in
// front; a second one would not compile.
constexpr const char* kTexturedVertexShader = R"(
attribute vec4 a_position;
attribute vec4 a_color;
attribute vec2 a_texCoord;
varying vec4 v_color;
varying vec2 v_texCoord;
void main() {
    gl_Position = u_mvpMatrix * a_position;
    v_color = a_color;
    v_texCoord = a_texCoord;
})";

// Medium precision cannot address single texels of a large sheet.
constexpr const char* kTexturedFragmentShader = R"(
precision highp float;
uniform sampler2D u_texture;
varying vec4 v_color;
varying vec2 v_texCoord;
void main() {
    gl_FragColor = texture2D(u_texture, v_texCoord) * v_color;
})";

constexpr const char* kFlatVertexShader = R"(
attribute vec4 a_position;
uniform float u_pointSize;
void main() {
    gl_Position = u_mvpMatrix * a_position;
    gl_PointSize = u_pointSize;
})";

constexpr const char* kFlatFragmentShader = R"(
precision highp float;
uniform vec4 u_color;
void main() {
    gl_FragColor = u_color;
})";

// Fixed attribute slots let the same vertex set-up serve either program. The flat shader lacks two
// of these names, which GL permits.
Ref<EngineShaderProgram> MakeProgram(const char* vertexShader, const char* fragmentShader) {
    auto program = MakeRef<EngineShaderProgram>(vertexShader, fragmentShader);
    program->BindAttribute("a_position", engine::gl::kPositionAttribute);
    program->BindAttribute("a_color", engine::gl::kColorAttribute);
    program->BindAttribute("a_texCoord", engine::gl::kTexCoordAttribute);
    return program;
}

} // namespace

EngineShaderCache::EngineShaderCache() {
    programs[kPositionTextureColor] = MakeProgram(kTexturedVertexShader, kTexturedFragmentShader);
    programs[kPositionUniformColor] = MakeProgram(kFlatVertexShader, kFlatFragmentShader);
}

EngineShaderCache& EngineShaderCache::Shared() {
    // Never destroyed, so no program is deleted through GL while the process ends.
    static auto* cache = new EngineShaderCache;
    return *cache;
}

// The cache keeps its reference and never drops an entry, so callers may hold the pointer.
EngineShaderProgram* EngineShaderCache::GetProgram(const std::string& key) const {
    const auto found = programs.find(key);
    return found == programs.end() ? nullptr : found->second.Get();
}

void EngineShaderCache::ReloadDefaultShaders() {
    for (const auto& [key, program] : programs) program->Link();
}
