/*
 * Puts itself between the library and the GL driver by defining `glVertexAttribPointer` and
 * `glDrawArrays`, which pass their calls on to the next definitions that the dynamic linker finds.
 * The first notes each attribute's layout in `pointers`; the second tallies the draw, hands it to
 * `Keep` while a recording runs, and draws unless `WithoutDraws` has switched that off. `Keep`
 * copies the GL state and vertices of the call into `recorded`, which `Stop` moves out to the
 * caller. `Replay` then sets that state and draws through the driver's functions directly, so its
 * draws are neither tallied nor recorded.
 */
#include "bench/DrawRecording.h"

#include <GLES2/gl2.h>
#include <dlfcn.h>

#include <array>
#include <atomic>
#include <cstring>
#include <mutex>

namespace bench {
namespace {

// As many as the library's shaders use.
constexpr GLuint kAttributeCount = 4;

// Mirrors the arguments of `glVertexAttribPointer`. A null pointer marks an attribute that has no
// vertices to copy.
struct AttributePointer {
    GLint size = 0;
    GLenum type = GL_FLOAT;
    GLboolean normalized = GL_FALSE;
    GLsizei stride = 0;
    const void* pointer = nullptr;
};

using DrawArrays = void (*)(GLenum, GLint, GLsizei);
using VertexAttribPointer = void (*)(GLuint, GLint, GLenum, GLboolean, GLsizei, const void*);

template <class Function>
Function Next(const char* name) {
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

DrawArrays RealDrawArrays() {
    // Looked up at the first call and kept, so later draws do not pay for the search.
    static const auto function = Next<DrawArrays>("glDrawArrays");
    return function;
}

VertexAttribPointer RealVertexAttribPointer() {
    static const auto function = Next<VertexAttribPointer>("glVertexAttribPointer");
    return function;
}

// The size of one component. Floats fall under the default of 4, so an attribute of two floats
// takes 8 bytes and one of four unsigned bytes takes 4.
std::size_t BytesOf(GLenum type) {
    switch (type) {
    case GL_BYTE:
    case GL_UNSIGNED_BYTE: return 1;
    case GL_SHORT:
    case GL_UNSIGNED_SHORT: return 2;
    default: return 4;
    }
}

// For names with a single value only: GL writes as many integers as the name has, and
// `GL_VIEWPORT` has four, so `Replay` asks for that one with an array of its own.
GLint Integer(GLenum name) {
    GLint value = 0;
    glGetIntegerv(name, &value);
    return value;
}

// Sixteen floats hold the largest type that `LoadUniform` sets, a 4 by 4 matrix. Integers and
// samplers use `integer` instead.
struct Uniform {
    GLint location = -1;
    GLenum type = GL_FLOAT;
    std::array<GLfloat, 16> values{};
    GLint integer = 0;
};

std::vector<Uniform> UniformsOf(GLuint program) {
    std::vector<Uniform> uniforms;
    GLint count = 0;
    glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &count);
    for (GLint index = 0; index < count; ++index) {
        char name[128] = {};
        GLint size = 0;
        Uniform uniform;
        glGetActiveUniform(program, static_cast<GLuint>(index), sizeof name, nullptr, &size, &uniform.type, name);
        uniform.location = glGetUniformLocation(program, name);
        // GL's built-in uniforms can be listed as active yet have no location, and cannot be set.
        if (uniform.location < 0) continue;
        if (uniform.type == GL_INT || uniform.type == GL_SAMPLER_2D) {
            glGetUniformiv(program, uniform.location, &uniform.integer);
        } else {
            glGetUniformfv(program, uniform.location, uniform.values.data());
        }
        uniforms.push_back(uniform);
    }
    return uniforms;
}

// GL sets uniforms on the program in use, so `glUseProgram` must come first, as in `Replay`.
void LoadUniform(const Uniform& uniform) {
    switch (uniform.type) {
    case GL_INT:
    case GL_SAMPLER_2D: return glUniform1i(uniform.location, uniform.integer);
    case GL_FLOAT: return glUniform1fv(uniform.location, 1, uniform.values.data());
    case GL_FLOAT_VEC2: return glUniform2fv(uniform.location, 1, uniform.values.data());
    case GL_FLOAT_VEC3: return glUniform3fv(uniform.location, 1, uniform.values.data());
    case GL_FLOAT_VEC4: return glUniform4fv(uniform.location, 1, uniform.values.data());
    case GL_FLOAT_MAT4: return glUniformMatrix4fv(uniform.location, 1, GL_FALSE, uniform.values.data());
    default: return;
    }
}

} // namespace

struct DrawRecording::Call {
    struct Attribute {
        bool enabled = false;
        // A replay takes the size, type and normalization from here. The stride and pointer
        // describe the library's own memory, which may have been reused since, and must not be
        // followed after `Keep` returns.
        AttributePointer layout;
        // Owned by the call, so a recording can be replayed after the library has changed or freed
        // its vertices.
        std::vector<unsigned char> data;
    };

    GLenum mode = GL_TRIANGLES;
    GLsizei count = 0;
    GLuint program = 0;
    std::array<GLuint, 2> textures{};
    bool blend = false;
    GLenum blendSource = GL_ONE;
    GLenum blendDestination = GL_ZERO;
    std::array<Attribute, kAttributeCount> attributes;
    /// The program's uniforms as they were, since the library moves each quad by its matrix.
    std::vector<Uniform> uniforms;
};

namespace {

// Guards `recorded` and the calls in it. The flags and tallies are atomic so that a draw can use
// them without taking the lock.
std::mutex mutex;
std::atomic<bool> recording = false;
std::atomic<bool> drawing = true;
std::atomic<std::size_t> talliedCalls = 0;
std::atomic<std::size_t> talliedVertices = 0;
// The latest layout given for each attribute, kept because `Keep` needs it at the draw, which
// comes later.
std::array<AttributePointer, kAttributeCount> pointers;
DrawRecording* recorded = nullptr;

std::array<GLuint, 2> BoundTextures() {
    const GLint active = Integer(GL_ACTIVE_TEXTURE);
    std::array<GLuint, 2> textures{};
    for (GLuint unit = 0; unit < textures.size(); ++unit) {
        // GL answers for the active unit alone, so each unit is made active in turn and the
        // library's choice is put back afterwards; otherwise recording would change which unit its
        // next bind affects.
        glActiveTexture(GL_TEXTURE0 + unit);
        textures[unit] = static_cast<GLuint>(Integer(GL_TEXTURE_BINDING_2D));
    }
    glActiveTexture(static_cast<GLenum>(active));
    return textures;
}

/// The vertices of an attribute, packed tight.
std::vector<unsigned char> CopyVertices(const AttributePointer& layout, GLint first, GLsizei count) {
    const std::size_t vertexBytes = layout.size * BytesOf(layout.type);
    // A stride of 0 means to GL that the vertices lie side by side.
    const std::size_t stride = layout.stride ? static_cast<std::size_t>(layout.stride) : vertexBytes;
    std::vector<unsigned char> data(vertexBytes * count);
    // The pointer is read as an address in the program's memory, not as an offset into a buffer
    // object. For two floats with a stride of 20, a first vertex of 4 and a count of 6, copying
    // starts 80 bytes in, the last vertex is read at 180, and the result is 48 bytes long.
    const auto* source = static_cast<const unsigned char*>(layout.pointer) + first * stride;
    for (GLsizei vertex = 0; vertex < count; ++vertex) {
        std::memcpy(data.data() + vertex * vertexBytes, source + vertex * stride, vertexBytes);
    }
    return data;
}

} // namespace

DrawRecording::DrawRecording() = default;
DrawRecording::DrawRecording(DrawRecording&&) noexcept = default;
DrawRecording& DrawRecording::operator=(DrawRecording&&) noexcept = default;
DrawRecording::~DrawRecording() = default;

void DrawRecording::Start() {
    const std::lock_guard lock(mutex);
    // Starting again drops a recording that was not stopped.
    delete recorded;
    recorded = new DrawRecording;
    recording = true;
}

DrawRecording DrawRecording::Stop() {
    const std::lock_guard lock(mutex);
    recording = false;
    // Without a `Start` before it, the result is an empty recording.
    DrawRecording result = recorded ? std::move(*recorded) : DrawRecording();
    delete recorded;
    recorded = nullptr;
    return result;
}

void DrawRecording::Keep(unsigned mode, int first, int count) {
    const std::lock_guard lock(mutex);
    if (!recording || !recorded || count <= 0) return;
    auto call = std::make_unique<Call>();
    call->mode = mode;
    call->count = count;
    // The state is asked of GL on the drawing thread, before the draw itself, so it is what that
    // draw will use.
    call->program = static_cast<GLuint>(Integer(GL_CURRENT_PROGRAM));
    call->uniforms = UniformsOf(call->program);
    call->textures = BoundTextures();
    call->blend = glIsEnabled(GL_BLEND);
    call->blendSource = static_cast<GLenum>(Integer(GL_BLEND_SRC_RGB));
    call->blendDestination = static_cast<GLenum>(Integer(GL_BLEND_DST_RGB));
    for (GLuint index = 0; index < kAttributeCount; ++index) {
        GLint enabled = 0;
        glGetVertexAttribiv(index, GL_VERTEX_ATTRIB_ARRAY_ENABLED, &enabled);
        Call::Attribute& attribute = call->attributes[index];
        // An attribute that is enabled but has no pointer noted counts as disabled, since there is
        // nothing to copy from.
        attribute.enabled = enabled != 0 && pointers[index].pointer;
        attribute.layout = pointers[index];
        if (attribute.enabled) attribute.data = CopyVertices(attribute.layout, first, count);
    }
    recorded->calls.push_back(std::move(call));
}

// The flag holds for all threads. Draws are still tallied, and recorded if a recording runs.
DrawRecording::WithoutDraws::WithoutDraws() { drawing = false; }

DrawRecording::WithoutDraws::~WithoutDraws() { drawing = true; }

void DrawRecording::Replay(bool withPixels) const {
    GLint viewport[4] = {};
    // Saved because a replay without pixels empties the viewport; it is put back at the end in
    // both cases.
    glGetIntegerv(GL_VIEWPORT, viewport);
    withPixels ? glClear(GL_COLOR_BUFFER_BIT) : glViewport(0, 0, 0, 0);
    for (const auto& call : calls) {
        glUseProgram(call->program);
        for (const Uniform& uniform : call->uniforms) LoadUniform(uniform);
        // Counts down through 1 and 0, which leaves unit 0 active. The index is unsigned, so the
        // test comes before the decrement takes effect.
        for (GLuint unit = call->textures.size(); unit-- > 0;) {
            glActiveTexture(GL_TEXTURE0 + unit);
            glBindTexture(GL_TEXTURE_2D, call->textures[unit]);
        }
        call->blend ? glEnable(GL_BLEND) : glDisable(GL_BLEND);
        glBlendFunc(call->blendSource, call->blendDestination);
        for (GLuint index = 0; index < kAttributeCount; ++index) {
            const Call::Attribute& attribute = call->attributes[index];
            if (!attribute.enabled) {
                glDisableVertexAttribArray(index);
                continue;
            }
            glEnableVertexAttribArray(index);
            // The copies are packed tight, hence the stride of 0. Going to the driver's function
            // directly leaves the library's layouts in `pointers` as they were.
            RealVertexAttribPointer()(index, attribute.layout.size, attribute.layout.type, attribute.layout.normalized,
                                      0, attribute.data.data());
        }
        // Starts at 0 whatever the original first vertex was, since the copy begins with that
        // vertex.
        RealDrawArrays()(call->mode, 0, call->count);
    }
    glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
    // Waits until the drawing is done, so that a caller's timing covers it.
    glFinish();
}

DrawRecording::Tally DrawRecording::Tallied() { return {talliedCalls.load(), talliedVertices.load()}; }

std::size_t DrawRecording::CallCount() const { return calls.size(); }

std::size_t DrawRecording::VertexCount() const {
    std::size_t vertices = 0;
    // `Keep` takes only counts above 0, so adding them to an unsigned total cannot wrap.
    for (const auto& call : calls) vertices += call->count;
    return vertices;
}

} // namespace bench

using bench::DrawRecording;

// These stand in for the driver's own, which they call, so that the library's calls can be watched.

extern "C" void glVertexAttribPointer(GLuint index, GLint size, GLenum type, GLboolean normalized, GLsizei stride,
                                      const void* pointer) {
    // Attributes beyond the first four are not noted, which keeps the index inside the array, but
    // they still reach the driver.
    if (index < bench::kAttributeCount) bench::pointers[index] = {size, type, normalized, stride, pointer};
    bench::RealVertexAttribPointer()(index, size, type, normalized, stride, pointer);
}

extern "C" void glDrawArrays(GLenum mode, GLint first, GLsizei count) {
    bench::talliedCalls.fetch_add(1, std::memory_order_relaxed);
    // A negative count, which GL rejects, would turn into a huge number when made unsigned.
    if (count > 0) bench::talliedVertices.fetch_add(static_cast<std::size_t>(count), std::memory_order_relaxed);
    // Relaxed loads are enough, as `Keep` checks again under the lock; a draw outside a recording
    // pays for little more than the tallies.
    if (bench::recording.load(std::memory_order_relaxed)) DrawRecording::Keep(mode, first, count);
    if (bench::drawing.load(std::memory_order_relaxed)) bench::RealDrawArrays()(mode, first, count);
}
