/*
 * Carries pixels from an image, a background decoding or a file to a GL texture. `GetName` uploads
 * when the context generation differs from the stored one, and `Upload` first collects a pending
 * decoding, then falls back on the source file if no pixels are held. The size is fixed at
 * construction, so it can be asked for before the pixels exist.
 */
#include "engine/graphics/EngineTexture.h"

#include "engine/base/Log.h"
#include "engine/graphics/EngineShaderCache.h"
#include "engine/graphics/GLState.h"
#include "engine/graphics/PictureDecoding.h"

#include <GLES2/gl2.h>

#include <utility>

EngineTexture::EngineTexture(EngineImage picture, std::string file)
    : image(std::move(picture)), sourceFile(std::move(file)), width(image.width), height(image.height) {
    SetShaderProgram(nullptr);
}

EngineTexture::EngineTexture(std::shared_ptr<PictureDecoding> decoding, int width, int height, std::string file)
    : decoding(std::move(decoding)), sourceFile(std::move(file)), width(width), height(height) {
    SetShaderProgram(nullptr);
}

EngineTexture::~EngineTexture() {
    if (generation == engine::gl::ContextGeneration()) glDeleteTextures(1, &name);
}

EngineSize EngineTexture::GetContentSize() const { return {static_cast<float>(width), static_cast<float>(height)}; }

unsigned EngineTexture::GetName() {
    if (generation != engine::gl::ContextGeneration()) Upload();
    return name;
}

void EngineTexture::TakeDecodedImage() {
    // Clearing `decoding` here makes sure that the result is taken only once.
    std::optional<EngineImage> decoded = std::exchange(decoding, nullptr)->Take();
    // Layout may already rely on the size from the header, so a picture of another size counts as
    // damaged.
    if (decoded && decoded->width == width && decoded->height == height) {
        image = std::move(*decoded);
        return;
    }
    engine::Log("Damaged picture: %s", sourceFile.c_str());
    image = EngineImage::Transparent(width, height);
    damaged = true;
}

bool EngineTexture::IsDamaged() {
    if (decoding) TakeDecodedImage();
    return damaged;
}

void EngineTexture::Upload() {
    if (decoding) TakeDecodedImage();
    if (image.pixels.empty() && !sourceFile.empty()) {
        // If the file can no longer be read, a single clear texel stands in; texture coordinates
        // run from 0 to 1, so it covers the same area.
        image = EngineImage::Load(sourceFile).value_or(EngineImage::Transparent(1, 1));
    }
    generation = engine::gl::ContextGeneration();

    // The name may be asked for in the middle of setting up a draw, so the binding is put back.
    GLint bound = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    // GL's default minifying filter expects mipmaps, and none are uploaded. Sizes that are not
    // powers of two also need the clamping below in GLES 2.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.pixels.data());
    glBindTexture(GL_TEXTURE_2D, bound);

    // Without a file this image is the only copy, and it is kept for the next context.
    if (!sourceFile.empty()) image = {};
}

EngineShaderProgram* EngineTexture::GetShaderProgram() const { return program; }

void EngineTexture::SetShaderProgram(Ref<EngineShaderProgram> newProgram) {
    program = std::move(newProgram);
    // Passing null restores the default program, so drawing code need not handle a texture with
    // none set.
    if (!program) program = EngineShaderCache::Shared().GetProgram(EngineShaderCache::kPositionTextureColor);
}
