/*
 * Draws into a texture through a frame buffer of its own and reads the result back. `Bind` makes
 * or renews the GL objects and returns the previous frame buffer, which the callers put back.
 * `Begin` saves the outer state in the object itself and `End` restores it, so the two must be
 * paired, and one target cannot be begun twice in a row; different targets may nest.
 */
#include "engine/graphics/EngineRenderTarget.h"

#include "engine/files/Files.h"
#include "engine/graphics/GLState.h"

#include <GLES2/gl2.h>

Ref<EngineRenderTarget> EngineRenderTarget::Create(int width, int height) {
    if (width <= 0 || height <= 0 || width > EngineImage::kMaxSide || height > EngineImage::kMaxSide) return nullptr;
    auto target = MakeRef<EngineRenderTarget>(width, height);
    const unsigned outer = target->Bind();
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    // Creation leaves the caller's binding as it was, whether or not the check succeeded.
    glBindFramebuffer(GL_FRAMEBUFFER, outer);
    return complete ? target : nullptr;
}

// The texture gets no source file, so it keeps its blank image and comes back transparent after a
// lost context.
EngineRenderTarget::EngineRenderTarget(int width, int height)
    : texture(MakeRef<EngineTexture>(EngineImage::Transparent(width, height))) {}

EngineRenderTarget::~EngineRenderTarget() {
    // In a newer context the same number may belong to another frame buffer.
    if (generation == engine::gl::ContextGeneration()) glDeleteFramebuffers(1, &framebuffer);
}

unsigned EngineRenderTarget::Bind() {
    GLint outer = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &outer);
    if (generation != engine::gl::ContextGeneration()) {
        generation = engine::gl::ContextGeneration();
        glGenFramebuffers(1, &framebuffer);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    // Attached on each bind, since `GetName` may have just uploaded the texture under a new name.
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture->GetName(), 0);
    return outer;
}

void EngineRenderTarget::Begin() {
    outerFramebuffer = Bind();
    glGetIntegerv(GL_VIEWPORT, outerViewport.data());
    outerProjection = engine::matrix::GetProjection();

    const EngineSize size = texture->GetContentSize();
    engine::gl::SetViewport(0, 0, static_cast<int>(size.width), static_cast<int>(size.height));
    engine::matrix::SetProjection(engine::matrix::PixelProjection(size.width, size.height));
    engine::matrix::Push();
    engine::matrix::LoadIdentity();
}

void EngineRenderTarget::End() {
    engine::matrix::Pop();
    engine::matrix::SetProjection(outerProjection);
    engine::gl::SetViewport(outerViewport[0], outerViewport[1], outerViewport[2], outerViewport[3]);
    glBindFramebuffer(GL_FRAMEBUFFER, outerFramebuffer);
}

// Leaves the viewport and matrices alone, so it can also be called between `Begin` and `End`.
EngineImage EngineRenderTarget::ReadImage() {
    const unsigned outer = Bind();
    EngineImage image = EngineImage::ReadFramebuffer(static_cast<int>(texture->GetPixelsWide()),
                                                     static_cast<int>(texture->GetPixelsHigh()));
    glBindFramebuffer(GL_FRAMEBUFFER, outer);
    return image;
}

bool EngineRenderTarget::SaveToFile(const std::string& path, EngineImageFormat format) {
    return ReadImage().Save(path.starts_with('/') ? path : engine::files::GetWritableFolder() + path, format);
}

bool EngineRenderTarget::SaveToFile(const std::string& path) {
    // The match is case-sensitive: "a.JPG" is saved as PNG.
    const bool jpeg = path.ends_with(".jpg") || path.ends_with(".jpeg");
    return SaveToFile(path, jpeg ? EngineImageFormat::kJpeg : EngineImageFormat::kPng);
}
