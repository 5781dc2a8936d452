#pragma once

#include "tests/support/Paths.h"

#include <map>
#include <string>

namespace test {

/// A package made for one test, opened as the engine's, with an empty writable folder beside it.
class ScratchPackage {
public:
    /// Contents by name, without "assets/".
    explicit ScratchPackage(const std::map<std::string, std::string>& files);

    std::string ZipPath() const { return folder.Path() / "package.zip"; }

private:
    TemporaryDirectory folder;
};

/// The bytes of a PNG file of one opaque colour, 0xRRGGBB.
std::string SolidPng(int width, int height, unsigned rgb = 0xFFFFFF);

/// The bytes of a silent WAV file.
std::string SilentWave(int milliseconds);

} // namespace test
