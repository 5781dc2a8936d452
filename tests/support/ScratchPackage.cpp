/*
 * Builds a zip package and simple assets whose contents the test knows. The constructor writes the
 * zip to its temporary folder and then points the engine at it, while the PNG and WAV helpers
 * return bytes that can go straight into its map.
 */
#include "tests/support/ScratchPackage.h"

#include "engine/files/Files.h"
#include "engine/graphics/EngineImage.h"

#include <gtest/gtest.h>
#include <minizip/zip.h>

namespace test {
namespace {

std::string LittleEndian(unsigned value, int bytes) {
    std::string text;
    // Lowest byte first: 8000 in four bytes is 40 1F 00 00.
    for (int index = 0; index < bytes; ++index) text += static_cast<char>(value >> (8 * index));
    return text;
}

} // namespace

ScratchPackage::ScratchPackage(const std::map<std::string, std::string>& files) {
    zipFile zip = zipOpen(ZipPath().c_str(), APPEND_STATUS_CREATE);
    for (const auto& [name, contents] : files) {
        const std::string entry = "assets/" + name;
        zipOpenNewFileInZip(zip, entry.c_str(), nullptr, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED, Z_NO_COMPRESSION);
        zipWriteInFileInZip(zip, contents.data(), static_cast<unsigned>(contents.size()));
        zipCloseFileInZip(zip);
    }
    // Closing writes the zip's directory, without which the package cannot be opened.
    zipClose(zip, nullptr);
    // A package without files may be refused without failing the test.
    EXPECT_TRUE(engine::files::SetPackagePath(ZipPath()) || files.empty());
    engine::files::SetWritableFolder(folder.Path() / "documents");
}

std::string SolidPng(int width, int height, unsigned rgb) {
    EngineImage image = EngineImage::Transparent(width, height);
    const unsigned rgba = rgb << 8 | 0xFF;
    for (std::size_t index = 0; index < image.pixels.size(); ++index) {
        // Takes the bytes from the top down: 0x112233 becomes 0x112233FF, then 11, 22, 33, FF.
        image.pixels[index] = static_cast<std::uint8_t>(rgba >> (24 - 8 * (index % EngineImage::kBytesPerPixel)));
    }
    const TemporaryDirectory folder;
    image.Save(folder.Path() / "solid.png");
    return ReadFile(folder.Path() / "solid.png");
}

std::string SilentWave(int milliseconds) {
    constexpr unsigned kSampleRate = 8000;
    // One byte a sample, so 500 ms takes 4000 bytes.
    const unsigned size = kSampleRate * milliseconds / 1000;
    // PCM, one channel, 8000 samples and 8000 bytes a second, one byte a frame, 8 bits a sample.
    const std::string monoBytes = LittleEndian(1, 2) + LittleEndian(1, 2) + LittleEndian(kSampleRate, 4) +
                                  LittleEndian(kSampleRate, 4) + LittleEndian(1, 2) + LittleEndian(8, 2);
    // Samples of 8 bits are unsigned, so silence is 0x80 and not zero.
    const std::string body =
        "WAVEfmt " + LittleEndian(16, 4) + monoBytes + "data" + LittleEndian(size, 4) + std::string(size, '\x80');
    // The RIFF length leaves out its own eight bytes: 36 and the samples, or 4036 for 500 ms.
    return "RIFF" + LittleEndian(static_cast<unsigned>(body.size()), 4) + body;
}

} // namespace test
