/*
 * Ties cairo's surfaces, contexts and saved states to C++ scopes, so that each is released or
 * restored on every way out, early returns included.
 */
#pragma once

#include <cairo.h>

#include <memory>

namespace host {

using CairoSurface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using CairoCanvas = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

inline CairoSurface MakeOpaqueImage(int width, int height) {
    return {cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height), &cairo_surface_destroy};
}

// The new context takes its own reference on the surface, so it stays valid even if the handle
// passed in goes first.
inline CairoCanvas MakeCanvas(const CairoSurface& surface) { return {cairo_create(surface.get()), &cairo_destroy}; }

/// Restores a canvas's transform, clip and source when it leaves scope.
class CairoState {
public:
    explicit CairoState(cairo_t* canvas) : canvas(canvas) { cairo_save(canvas); }
    CairoState(const CairoState&) = delete;
    CairoState& operator=(const CairoState&) = delete;
    ~CairoState() { cairo_restore(canvas); }

private:
    cairo_t* canvas;
};

} // namespace host
