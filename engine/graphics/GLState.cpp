#include "engine/graphics/GLState.h"

#include <GLES2/gl2.h>

namespace engine::gl {
namespace {

unsigned generation = 1;
// The only buffer object there is, since all drawing uses client arrays: a context that lacks it is a new one.
GLuint contextMarker = 0;
bool viewportEmpty = false;
bool emptyViewportTakesCalls = false;

} // namespace

void EnableVertexAttributes(unsigned flags) {
    for (unsigned attribute = kPositionAttribute; attribute <= kTexCoordAttribute; ++attribute) {
        if (flags & (1U << attribute)) {
            glEnableVertexAttribArray(attribute);
        } else {
            glDisableVertexAttribArray(attribute);
        }
    }
}

void BindTexture(unsigned name) {
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, name);
}

void SetViewport(int x, int y, int width, int height) {
    glViewport(x, y, width, height);
    viewportEmpty = width <= 0 || height <= 0;
}

bool IsViewportEmpty() { return viewportEmpty && !emptyViewportTakesCalls; }

void SetEmptyViewportTakesCalls(bool takes) { emptyViewportTakesCalls = takes; }

void SetBlendFunction(unsigned source, unsigned destination) { glBlendFunc(source, destination); }

void EnableAlphaBlending() {
    glEnable(GL_BLEND);
    SetBlendFunction(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void InvalidateState() {
    // A new surface may come with the old context, whose textures would leak if they were declared void.
    if (contextMarker != 0 && glIsBuffer(contextMarker)) return;
    ++generation;
    contextMarker = 0;
    // A new context's viewport is its whole surface.
    viewportEmpty = false;
    glGenBuffers(1, &contextMarker);
    glBindBuffer(GL_ARRAY_BUFFER, contextMarker);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
}

unsigned ContextGeneration() { return generation; }

} // namespace engine::gl
