#pragma once

#include <filesystem>

namespace test {

/// The folder of the running preset, such as `build/asan`.
std::filesystem::path BuildDirectory();
/// The root of the checkout.
std::filesystem::path SourceDirectory();

/// A new, empty folder that is removed with everything in it when this goes.
class TemporaryDirectory {
public:
    TemporaryDirectory();
    TemporaryDirectory(const TemporaryDirectory&) = delete;
    TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;
    ~TemporaryDirectory();

    const std::filesystem::path& Path() const { return path; }

private:
    std::filesystem::path path;
};

/// Empty when the file cannot be read.
std::string ReadFile(const std::filesystem::path& path);
/// Makes the missing folders too.
void WriteFile(const std::filesystem::path& path, const std::string& contents);

} // namespace test
