/*
 * Builds an OpenGL ES 2 context on a pbuffer surface, so drawing needs no window. Create finds a
 * display and configuration once; Recreate then makes the context and has Resize give it a surface
 * and make it current. GLState is told when a context is destroyed or made, so that textures and
 * programs from the old one are rebuilt.
 */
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

/// Initialises the display and finds its configuration; false when it has none.
bool Initialise(EGLDisplay display, EGLConfig* config) {
    EGLint configCount = 0;
    // eglChooseConfig also succeeds when nothing matches, so the count is tested too.
    return display && eglInitialize(display, nullptr, nullptr) &&
           eglChooseConfig(display, kConfigAttributes, config, 1, &configCount) && configCount > 0;
}

/// A display that needs no window system, initialised, or null. A device's display comes first: the surfaceless one
/// is shared by the whole process, and the web view's start-up terminates it, taking any context of ours with it.
EGLDisplay OpenDisplay(EGLConfig* config) {
    // This is an extension, so the entry point may be missing; the surfaceless display is then the
    // only one tried.
    const auto queryDevices = reinterpret_cast<PFNEGLQUERYDEVICESEXTPROC>(eglGetProcAddress("eglQueryDevicesEXT"));
    constexpr EGLint kMostDevices = 8;
    EGLDeviceEXT devices[kMostDevices];
    EGLint deviceCount = 0;
    if (queryDevices && queryDevices(kMostDevices, devices, &deviceCount)) {
        for (EGLint index = 0; index < deviceCount; ++index) {
            EGLDisplay display = eglGetPlatformDisplay(EGL_PLATFORM_DEVICE_EXT, devices[index], nullptr);
            if (Initialise(display, config)) return display;
        }
    }
    EGLDisplay display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    return Initialise(display, config) ? display : nullptr;
}

} // namespace

std::unique_ptr<OffscreenContext> OffscreenContext::Create(int width, int height) {
    std::unique_ptr<OffscreenContext> made(new OffscreenContext);
    // Recreate passes these to Resize, so they are set first.
    made->width = width;
    made->height = height;
    // The display is never terminated: unloading the driver gains nothing.
    made->display = OpenDisplay(&made->config);
    if (made->display && made->Recreate()) return made;
    Log("Cannot create an OpenGL ES 2 context of %d x %d", width, height);
    return nullptr;
}

OffscreenContext::~OffscreenContext() { Destroy(); }

void OffscreenContext::Destroy() {
    if (!context) return;
    // A context that is still current would outlive eglDestroyContext, so it is released from the
    // thread first.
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
    // InvalidateState creates its marker buffer in the current context, so it must follow Resize,
    // which makes the new one current.
    gl::InvalidateState();
    return true;
}

// The new surface is made current before the old one is destroyed, so a failure leaves the old
// surface and size in use. The GL viewport does not follow the new size.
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

void OffscreenContext::MakeCurrent() const {
    // The surface is compared as well, since the same context may be current with another one.
    if (eglGetCurrentContext() == context && eglGetCurrentSurface(EGL_DRAW) == surface) return;
    if (!eglMakeCurrent(display, surface, surface, context)) Log("Cannot make the OpenGL ES 2 context current again");
}

EngineImage OffscreenContext::ReadFrame() const { return EngineImage::ReadFramebuffer(width, height); }

// Reads the framebuffer bound in the current context, so MakeCurrent has to come first if other GL
// code has taken over the thread.
void OffscreenContext::ReadFrameBgra(std::uint8_t* pixels) const {
    glReadPixels(0, 0, width, height, GL_BGRA_EXT, GL_UNSIGNED_BYTE, pixels);
}

} // namespace engine
