#include "engine/graphics/OffscreenContext.h"

#include "engine/base/Log.h"
#include "engine/graphics/GLState.h"

#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>

namespace engine {
namespace {

// clang-format off
constexpr EGLint kConfigAttributes[] = {
    EGL_SURFACE_TYPE, EGL_PBUFFER_BIT,
    EGL_RENDERABLE_TYPE, EGL_OPENGL_ES2_BIT,
    EGL_RED_SIZE, 8, EGL_GREEN_SIZE, 8, EGL_BLUE_SIZE, 8, EGL_ALPHA_SIZE, 8,
    EGL_NONE};
// clang-format on
constexpr EGLint kContextAttributes[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};

} // namespace

std::unique_ptr<OffscreenContext> OffscreenContext::Create(int width, int height) {
    std::unique_ptr<OffscreenContext> made(new OffscreenContext);
    made->width = width;
    made->height = height;
    // The display is never terminated: it is shared by the process, and unloading the driver gains nothing.
    made->display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    EGLint configCount = 0;
    if (eglInitialize(made->display, nullptr, nullptr) &&
        eglChooseConfig(made->display, kConfigAttributes, &made->config, 1, &configCount) && configCount > 0 &&
        made->Recreate()) {
        return made;
    }
    Log("Cannot create an OpenGL ES 2 context of %d x %d", width, height);
    return nullptr;
}

OffscreenContext::~OffscreenContext() { Destroy(); }

void OffscreenContext::Destroy() {
    if (!context) return;
    if (eglGetCurrentContext() == context) eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    if (surface) eglDestroySurface(display, surface);
    eglDestroyContext(display, context);
    surface = context = nullptr;
    gl::InvalidateState();
}

bool OffscreenContext::Recreate() {
    Destroy();
    eglBindAPI(EGL_OPENGL_ES_API);
    context = eglCreateContext(display, config, EGL_NO_CONTEXT, kContextAttributes);
    if (!context || !Resize(width, height)) return false;
    gl::InvalidateState();
    return true;
}

bool OffscreenContext::Resize(int newWidth, int newHeight) {
    if (newWidth <= 0 || newHeight <= 0) return false;
    const EGLint attributes[] = {EGL_WIDTH, newWidth, EGL_HEIGHT, newHeight, EGL_NONE};
    EGLSurface newSurface = eglCreatePbufferSurface(display, config, attributes);
    if (!newSurface) return false;
    if (!eglMakeCurrent(display, newSurface, newSurface, context)) {
        eglDestroySurface(display, newSurface);
        return false;
    }
    if (surface) eglDestroySurface(display, surface);
    surface = newSurface;
    width = newWidth;
    height = newHeight;
    return true;
}

EngineImage OffscreenContext::ReadFrame() const { return EngineImage::ReadFramebuffer(width, height); }

void OffscreenContext::ReadFrameBgra(std::uint8_t* pixels) const {
    glReadPixels(0, 0, width, height, GL_BGRA_EXT, GL_UNSIGNED_BYTE, pixels);
}

} // namespace engine
