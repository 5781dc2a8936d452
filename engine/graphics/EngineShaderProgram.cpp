/*
 * Compiles and links a pair of shaders from stored sources, again whenever the context generation
 * has changed. `GetName` is the gate: `Use`, `LoadBuiltInUniforms` and `GetUniformLocation` go
 * through it, so they see a program of the current context, or 0 when linking failed.
 */
#include "engine/graphics/EngineShaderProgram.h"

#include "engine/base/Log.h"
#include "engine/graphics/GLState.h"
#include "engine/graphics/MatrixStack.h"

#include <GLES2/gl2.h>

namespace {

constexpr GLsizei kMessageLength = 512;

// A shader that fails to compile is logged and attached anyway; the link then fails, and `Link`
// reports it.
void AttachShader(GLuint program, GLenum kind, const std::string& source) {
    const GLuint shader = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);

    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        char message[kMessageLength] = {};
        glGetShaderInfoLog(shader, kMessageLength, nullptr, message);
        engine::Log("Cannot compile a shader: %s", message);
    }
    glAttachShader(program, shader);
    // Only marks the shader for deletion: it lives on until the program it is attached to is
    // deleted.
    glDeleteShader(shader);
}

} // namespace

EngineShaderProgram::EngineShaderProgram(std::string vertexShader, std::string fragmentShader)
    : vertexSource(std::move(vertexShader)), fragmentSource(std::move(fragmentShader)) {}

EngineShaderProgram::~EngineShaderProgram() { DeleteProgram(); }

void EngineShaderProgram::DeleteProgram() {
    // A name from a lost context is just forgotten, since the new context may have given the
    // number to another program.
    if (name != 0 && generation == engine::gl::ContextGeneration()) glDeleteProgram(name);
    name = 0;
    matrixLocation = -1;
}

void EngineShaderProgram::BindAttribute(const std::string& attribute, unsigned index) {
    attributes.emplace_back(attribute, index);
}

bool EngineShaderProgram::Link() {
    DeleteProgram();
    // Recorded before the outcome is known, so a faulty program is not compiled again at each
    // `GetName`, only after the next context change or an explicit `Link`.
    generation = engine::gl::ContextGeneration();
    name = glCreateProgram();
    if (name == 0) return false;

    AttachShader(name, GL_VERTEX_SHADER, engine::Format("uniform mat4 %s;\n", kMatrixUniform) + vertexSource);
    AttachShader(name, GL_FRAGMENT_SHADER, fragmentSource);
    // GL reads these bindings when linking, so they have to come first.
    for (const auto& [attribute, index] : attributes) glBindAttribLocation(name, index, attribute.c_str());
    glLinkProgram(name);

    GLint linked = GL_FALSE;
    glGetProgramiv(name, GL_LINK_STATUS, &linked);
    if (!linked) {
        char message[kMessageLength] = {};
        glGetProgramInfoLog(name, kMessageLength, nullptr, message);
        engine::Log("Cannot link a shader program: %s", message);
        DeleteProgram();
        return false;
    }
    // Locations can change with each link. It is -1 when the shader does not use the matrix, and
    // GL then ignores the load.
    matrixLocation = glGetUniformLocation(name, kMatrixUniform);
    return true;
}

unsigned EngineShaderProgram::GetName() {
    if (generation != engine::gl::ContextGeneration()) Link();
    return name;
}

void EngineShaderProgram::Use() { glUseProgram(GetName()); }

void EngineShaderProgram::LoadBuiltInUniforms() {
    if (GetName() == 0) return;
    glUniformMatrix4fv(matrixLocation, 1, GL_FALSE, engine::matrix::GetModelViewProjection().data());
}

int EngineShaderProgram::GetUniformLocation(const char* uniform) {
    return GetName() == 0 ? -1 : glGetUniformLocation(name, uniform);
}
