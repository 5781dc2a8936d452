/*
 * Turns PNG and JPEG bytes into RGBA images with premultiplied alpha and writes such images back
 * to files. Both decoders check the size in the header before they allocate pixels, and return
 * nothing on a fault. PNG alpha is premultiplied after reading and divided out again in a copy
 * before writing. JPEG work is split in pairs: the outer function owns the codec, the image or
 * file and the error state, and the inner one makes the library calls that may jump out.
 */
#include "engine/graphics/ImageCodecs.h"

#include <SDL_surface.h>
#include <png.h>

#include <algorithm>
#include <bit>
#include <csetjmp>
#include <cstdint>
#include <cstdio>
// Needs the declarations of <cstdio>.
#include <jpeglib.h>

namespace engine::codecs {
namespace {

constexpr int kJpegQuality = 90;

bool IsSaneSize(unsigned width, unsigned height) {
    return width > 0 && height > 0 && width <= EngineImage::kMaxSide && height <= EngineImage::kMaxSide;
}

int RowBytes(const EngineImage& image) { return image.width * EngineImage::kBytesPerPixel; }

void Premultiply(EngineImage& image) {
    // The format names a word with alpha in its top byte; the order of the other three does not matter here.
    static_assert(std::endian::native == std::endian::little);
    SDL_PremultiplyAlpha(image.width, image.height, SDL_PIXELFORMAT_ARGB8888, image.pixels.data(), RowBytes(image),
                         SDL_PIXELFORMAT_ARGB8888, image.pixels.data(), RowBytes(image));
}

// Takes the pixels by value, so the caller's image stays premultiplied while this copy is divided
// by its alpha.
std::vector<std::uint8_t> WithStraightAlpha(std::vector<std::uint8_t> pixels) {
    std::uint8_t* const end = pixels.data() + pixels.size();
    for (std::uint8_t* pixel = pixels.data(); pixel != end; pixel += EngineImage::kBytesPerPixel) {
        const int alpha = pixel[3];
        if (alpha == 0 || alpha == 255) continue;
        for (int channel = 0; channel < 3; ++channel) {
            // Half of alpha is added to round to nearest: a channel of 64 under alpha 128 gives
            // (16320 + 64) / 128 = 128. A channel above its alpha would pass 255, as 200 under 100
            // gives 510, hence the cap.
            pixel[channel] = static_cast<std::uint8_t>(std::min(255, (pixel[channel] * 255 + alpha / 2) / alpha));
        }
    }
    return pixels;
}

/// Whether the chunks that follow the signature, each a length, a type, its data and a checksum, lead by their lengths
/// to an end chunk that closes the bytes. A file cut short fails this without a byte of it being inflated.
bool ChunksRunToTheEnd(std::string_view bytes) {
    constexpr std::size_t kSignatureBytes = 8;
    constexpr std::size_t kFramingBytes = 12;
    const auto byteAt = [&](std::size_t at) {
        return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at]));
    };
    std::size_t at = kSignatureBytes;
    while (at + kFramingBytes <= bytes.size()) {
        const std::size_t length = byteAt(at) << 24 | byteAt(at + 1) << 16 | byteAt(at + 2) << 8 | byteAt(at + 3);
        // Written as a subtraction, which the loop condition keeps from going below zero; adding a
        // length near 4 GiB to the position could wrap where std::size_t has 32 bits.
        if (length > bytes.size() - at - kFramingBytes) return false;
        const bool last = bytes.substr(at + 4, 4) == "IEND";
        at += kFramingBytes + length;
        // The end chunk must close the bytes exactly: an empty one at offset 8 moves the position
        // to 20, so 20 bytes pass and 21 fail.
        if (last) return at == bytes.size();
    }
    return false;
}

/// libjpeg reports a fault by jumping out, so the functions that set `escape` hold nothing with a destructor.
struct JpegErrors : jpeg_error_mgr {
    // The library's defaults go in first, as jpeg_std_error would overwrite the two handlers set
    // after it.
    JpegErrors() : jpeg_error_mgr() {
        jpeg_std_error(this);
        error_exit = [](j_common_ptr codec) { std::longjmp(static_cast<JpegErrors*>(codec->err)->escape, 1); };
        // A warning means corrupt or missing data, which the library would paint grey.
        emit_message = [](j_common_ptr codec, int level) {
            if (level < 0) codec->err->error_exit(codec);
        };
    }

    std::jmp_buf escape{};
};

// The codec, errors and image belong to DecodeJpeg, so they outlive a jump, and the codec is
// destroyed there whichever way this returns.
bool ReadJpeg(jpeg_decompress_struct& codec, JpegErrors& errors, std::string_view bytes, EngineImage& image) {
    codec.err = &errors;
    if (setjmp(errors.escape)) return false;
    jpeg_create_decompress(&codec);
    jpeg_mem_src(&codec, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    jpeg_read_header(&codec, TRUE);
    if (!IsSaneSize(codec.image_width, codec.image_height)) return false;

    // The library fills the fourth byte of each pixel with 255, so the image is opaque and needs
    // no premultiplying.
    codec.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&codec);
    image = EngineImage::Transparent(static_cast<int>(codec.output_width), static_cast<int>(codec.output_height));
    while (codec.output_scanline < codec.output_height) {
        JSAMPROW row = image.pixels.data() + std::size_t{codec.output_scanline} * RowBytes(image);
        jpeg_read_scanlines(&codec, &row, 1);
    }
    return true;
}

bool WriteJpeg(jpeg_compress_struct& codec, JpegErrors& errors, const EngineImage& image, std::FILE* file) {
    codec.err = &errors;
    if (setjmp(errors.escape)) return false;
    jpeg_create_compress(&codec);
    jpeg_stdio_dest(&codec, file);
    codec.image_width = image.width;
    codec.image_height = image.height;
    codec.input_components = EngineImage::kBytesPerPixel;
    // The fourth byte is skipped, so a translucent pixel is saved in its premultiplied colour, as
    // if over black: white at alpha 128 becomes grey 128.
    codec.in_color_space = JCS_EXT_RGBX;
    // The defaults depend on the input colour space and set a quality of their own, so they go
    // between the two.
    jpeg_set_defaults(&codec);
    jpeg_set_quality(&codec, kJpegQuality, TRUE);

    jpeg_start_compress(&codec, TRUE);
    while (codec.next_scanline < codec.image_height) {
        auto* row = const_cast<JSAMPROW>(image.pixels.data() + std::size_t{codec.next_scanline} * RowBytes(image));
        jpeg_write_scanlines(&codec, &row, 1);
    }
    jpeg_finish_compress(&codec);
    return true;
}

} // namespace

std::optional<EngineImage> DecodePng(std::string_view bytes) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) return std::nullopt;
    if (!IsSaneSize(png.width, png.height)) {
        // png_image_finish_read releases the reader itself, so only this way out, between the two
        // calls, has to.
        png_image_free(&png);
        return std::nullopt;
    }
    png.format = PNG_FORMAT_RGBA;
    EngineImage image = EngineImage::Transparent(static_cast<int>(png.width), static_cast<int>(png.height));
    if (!png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr)) return std::nullopt;
    Premultiply(image);
    return image;
}

std::optional<std::pair<int, int>> WholePngSize(std::string_view bytes) {
    if (!ChunksRunToTheEnd(bytes)) return std::nullopt;
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) return std::nullopt;
    const bool sane = IsSaneSize(png.width, png.height);
    png_image_free(&png);
    if (!sane) return std::nullopt;
    return std::pair{static_cast<int>(png.width), static_cast<int>(png.height)};
}

std::optional<EngineImage> DecodeJpeg(std::string_view bytes) {
    JpegErrors errors;
    jpeg_decompress_struct codec{};
    EngineImage image;
    const bool decoded = ReadJpeg(codec, errors, bytes, image);
    jpeg_destroy_decompress(&codec);
    if (!decoded) return std::nullopt;
    return image;
}

bool SavePng(const EngineImage& image, const std::string& path) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = image.width;
    png.height = image.height;
    png.format = PNG_FORMAT_RGBA;
    png.flags = PNG_IMAGE_FLAG_FAST;
    return png_image_write_to_file(&png, path.c_str(), 0, WithStraightAlpha(image.pixels).data(), 0, nullptr) != 0;
}

bool SaveJpeg(const EngineImage& image, const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    JpegErrors errors;
    jpeg_compress_struct codec{};
    const bool written = WriteJpeg(codec, errors, image, file);
    jpeg_destroy_compress(&codec);
    // fclose comes first so that the file is closed even after a failed write, and a fault in
    // flushing it counts as a failure.
    return std::fclose(file) == 0 && written;
}

} // namespace engine::codecs
