/*
 * Draws pictures on Cairo surfaces, encodes them as PNG or JPEG, and finds places for many
 * rectangles in one texture. Packing lays the rectangles out once for each of a range of texture
 * widths and keeps the cheapest result. Packing and pasting depend on each other: the gap of two
 * pixels leaves room for one repeated edge pixel from each of two neighbours.
 */
#include "tools/pack/Image.h"

#include <bit>
#include <climits>
#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <numeric>
#include <stdexcept>
// Needs the declarations of <cstdio>.
#include <jpeglib.h>

namespace pack {
namespace {

constexpr int kLargestTexture = 4096;
constexpr int kGap = 2;
constexpr int kJpegQuality = 90;

/// libjpeg reports a fault by jumping out, so the function that sets `escape` holds nothing with a destructor.
struct JpegErrors : jpeg_error_mgr {
    JpegErrors() : jpeg_error_mgr() {
        jpeg_std_error(this);
        // Goes in after jpeg_std_error, which fills in the stock handlers; the stock error_exit
        // ends the process. The cast holds because WriteJpeg points codec.err at a JpegErrors.
        error_exit = [](j_common_ptr codec) { std::longjmp(static_cast<JpegErrors*>(codec->err)->escape, 1); };
    }

    std::jmp_buf escape{};
};

// Cairo's pixels are premultiplied, so those that are not opaque are already laid over black.
bool WriteJpeg(jpeg_compress_struct& codec, JpegErrors& errors, cairo_surface_t* surface, unsigned char** bytes,
               unsigned long* length) {
    codec.err = &errors;
    // Stands before the first libjpeg call, since a jump to `escape` is valid only once it is set
    // and while this function is still running.
    if (setjmp(errors.escape)) return false;
    jpeg_create_compress(&codec);
    jpeg_mem_dest(&codec, bytes, length);
    codec.image_width = cairo_image_surface_get_width(surface);
    codec.image_height = cairo_image_surface_get_height(surface);
    codec.input_components = 4;
    // Cairo's ARGB words, as bytes on a little-endian machine.
    codec.in_color_space = JCS_EXT_BGRX;
    // The defaults are derived from the input colour space, so that is set before them. They also
    // reset the quality, which therefore comes after.
    jpeg_set_defaults(&codec);
    jpeg_set_quality(&codec, kJpegQuality, TRUE);
    jpeg_start_compress(&codec, TRUE);
    unsigned char* const data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    while (codec.next_scanline < codec.image_height) {
        JSAMPROW row = data + static_cast<std::size_t>(codec.next_scanline) * stride;
        jpeg_write_scanlines(&codec, &row, 1);
    }
    jpeg_finish_compress(&codec);
    return true;
}

// Drops each rectangle, tallest first, on the lowest step of the skyline that it fits.
Atlas PackInWidth(const std::vector<Size>& sizes, const std::vector<size_t>& order, int width) {
    Atlas atlas{{kGap, kGap}, std::vector<Atlas::Place>(sizes.size())};
    // For each column, the first row that is still free.
    std::vector<int> skyline(width, 0);
    for (const size_t index : order) {
        const int w = sizes[index].w + kGap, h = sizes[index].h + kGap;
        Atlas::Place best{0, INT_MAX};
        for (int x = 0; x + w <= width; ++x) {
            // On a flat stretch, a start one column further right can never lie lower than its
            // left neighbour, so only the start of each step is tried.
            if (x > 0 && skyline[x] == skyline[x - 1]) continue;
            const int y = *std::max_element(skyline.begin() + x, skyline.begin() + x + w);
            if (y < best.y) best = {x, y};
        }
        std::fill_n(skyline.begin() + best.x, w, best.y + h);
        // The cell is two pixels larger than the picture, which sits one pixel inside it. A single
        // picture of 10 x 20 gets the place (1, 1) and an atlas of 12 x 23: rows 1 to 20 are the
        // picture, rows 0 and 21 its border, and row 22 stays empty.
        atlas.places[index] = {best.x + 1, best.y + 1};
        atlas.size = {std::max(atlas.size.w, best.x + w), std::max(atlas.size.h, best.y + h + 1)};
    }
    return atlas;
}

} // namespace

Image::Image(Size size)
    : size(size), surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size.w, size.h), cairo_surface_destroy),
      context(cairo_create(surface.get()), cairo_destroy), canvas(context.get()) {}

void Image::Paste(const Image& other, double x, double y, bool bleed) {
    if (cairo_status(other.context.get()))
        throw std::runtime_error(cairo_status_to_string(cairo_status(other.context.get())));
    const int margin = bleed ? 1 : 0;
    cairo_set_source_surface(context.get(), other.surface.get(), x, y);
    // Beyond its edge the source now repeats its nearest pixel, which fills the margin. The mode
    // belongs to the pattern that cairo_set_source_surface has just made, so it is set anew for
    // each paste.
    cairo_pattern_set_extend(cairo_get_source(context.get()), CAIRO_EXTEND_PAD);
    cairo_rectangle(context.get(), x - margin, y - margin, other.size.w + 2 * margin, other.size.h + 2 * margin);
    cairo_fill(context.get());
}

std::string Image::Png() const {
    std::string bytes;
    // Cairo hands over the file in pieces, so each is appended. The lambda captures nothing, as it
    // must convert to a plain function pointer; the string comes through `target`.
    const auto append = [](void* target, const unsigned char* data, unsigned length) {
        static_cast<std::string*>(target)->append(reinterpret_cast<const char*>(data), length);
        return CAIRO_STATUS_SUCCESS;
    };
    if (cairo_surface_write_to_png_stream(surface.get(), append, &bytes))
        throw std::runtime_error("cannot encode a picture");
    return bytes;
}

std::string Image::Jpeg() const {
    static_assert(std::endian::native == std::endian::little, "the pixels are read as bytes of a little-endian word");
    // Finishes pending drawing before the pixels are read directly.
    cairo_surface_flush(surface.get());
    JpegErrors errors;
    jpeg_compress_struct codec{};
    unsigned char* bytes = nullptr;
    unsigned long length = 0;
    const bool written = WriteJpeg(codec, errors, surface.get(), &bytes, &length);
    jpeg_destroy_compress(&codec);
    std::string jpeg = written ? std::string(reinterpret_cast<const char*>(bytes), length) : "";
    // jpeg_mem_dest allocates the buffer with malloc and leaves it to the caller, so it is freed
    // here, after the copy.
    std::free(bytes);
    if (!written) throw std::runtime_error("cannot encode a picture as JPEG");
    return jpeg;
}

Atlas Atlas::Pack(const std::vector<Size>& sizes) {
    std::vector<size_t> order(sizes.size());
    std::iota(order.begin(), order.end(), 0);
    // Equal heights keep their given order, so the same input gives the same atlas.
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return sizes[a].h > sizes[b].h; });

    int narrowest = 64;
    for (const Size& size : sizes) narrowest = std::max(narrowest, size.w + kGap);
    Atlas best;
    double bestCost = HUGE_VAL;
    // Widths grow by an eighth: 64, 72, 81, 91 and so on. Starting at the widest cell means that
    // PackInWidth finds a column for each rectangle. An empty list gives an atlas of 2 x 2.
    for (int width = narrowest; width <= kLargestTexture; width += width / 8) {
        Atlas atlas = PackInWidth(sizes, order, width);
        // The second term prefers a square among atlases of about the same area.
        const double cost = 1.0 * atlas.size.w * atlas.size.h + 16.0 * std::max(atlas.size.w, atlas.size.h);
        if (atlas.size.h > kLargestTexture || cost >= bestCost) continue;
        best = std::move(atlas);
        bestCost = cost;
    }
    if (bestCost == HUGE_VAL) throw std::runtime_error("the pictures do not fit a texture of 4096 x 4096 pixels");
    return best;
}

} // namespace pack
