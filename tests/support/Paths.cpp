/*
 * Locates the build and source folders from the running program's own path, and gives tests
 * scratch folders and whole-file reads and writes.
 */
#include "tests/support/Paths.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace test {

namespace fs = std::filesystem;

// Found at run time: a path compiled in would stop checkouts from sharing the compiler cache.
fs::path BuildDirectory() {
    // With no CMakeCache.txt in any folder above the program, the climb ends at the root folder.
    fs::path folder = fs::read_symlink("/proc/self/exe").parent_path();
    while (!fs::exists(folder / "CMakeCache.txt") && folder.has_relative_path()) folder = folder.parent_path();
    return folder;
}

// From /work/build/asan this gives /work.
fs::path SourceDirectory() { return BuildDirectory().parent_path().parent_path(); }

TemporaryDirectory::TemporaryDirectory() {
    std::string pattern = fs::temp_directory_path() / "sunnycove-XXXXXX";
    // mkdtemp fills in the six X's in place, so the path is taken from the pattern only
    // afterwards.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create " + pattern);
    path = pattern;
}

TemporaryDirectory::~TemporaryDirectory() {
    std::error_code ignored;
    // The overload with an error code reports a failed removal there, where a throw from a
    // destructor would end the process.
    fs::remove_all(path, ignored);
}

std::string ReadFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

void WriteFile(const fs::path& path, const std::string& contents) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << contents;
}

} // namespace test
