#pragma once

#include "tools/pack/theme/Canvas.h"

#include <memory>
#include <string>
#include <vector>

namespace pack {

struct Size {
    int w = 0, h = 0;
};

/// Pixels to draw on, transparent at first.
class Image {
public:
    explicit Image(Size size);

    theme::Canvas& Canvas() { return canvas; }
    /// With `bleed`, the edge is repeated one pixel outwards, so that filtering never reaches a neighbour.
    void Paste(const Image& other, double x, double y, bool bleed = false);
    std::string Png() const;
    /// Opaque: what is transparent comes out black.
    std::string Jpeg() const;

private:
    Size size;
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface;
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context;
    theme::Canvas canvas;
};

/// Rectangles packed into one small texture, two pixels apart. Its last row of pixels stays empty.
struct Atlas {
    struct Place {
        int x = 0, y = 0;
    };

    static Atlas Pack(const std::vector<Size>& sizes);

    Size size;
    std::vector<Place> places;
};

} // namespace pack
