/*
 * Turns the names the app uses into paths under one root and does its file work there. Each
 * operation goes through `Resolve` first, and a refused name ends it before the disk is touched.
 * The operations take error codes, so a disk failure gives false, an empty string or silence
 * rather than an exception.
 */
#include "host/DocumentsFolder.h"

#include <unistd.h>

#include <fstream>
#include <iterator>

namespace host {
namespace {

namespace fs = std::filesystem;

void CreateParent(const fs::path& path) {
    // A failure here shows at the caller's next step, when the draft cannot be written or the
    // rename fails.
    std::error_code ignored;
    fs::create_directories(path.parent_path(), ignored);
}

bool Rename(const fs::path& from, const fs::path& to) {
    std::error_code error;
    fs::rename(from, to, error);
    return !error;
}

} // namespace

DocumentsFolder::DocumentsFolder(const fs::path& root) : root(fs::absolute(root).lexically_normal()) {}

std::optional<fs::path> DocumentsFolder::Resolve(const std::string& name) const {
    const std::string inside = name.starts_with(GetPath()) ? name.substr(GetPath().size()) : name;
    const fs::path relative = fs::path(inside).relative_path().lexically_normal();
    // Normalising has already folded the dots: "a/../../b" is now "../b" and leads outside, "a/.."
    // is now "." and means the folder itself, while "/a/./b" is "a/b" and passes.
    if (relative.empty() || relative == "." || *relative.begin() == "..") return std::nullopt;
    return root / relative;
}

std::string DocumentsFolder::Read(const std::string& name, std::uintmax_t largest) const {
    const std::optional<fs::path> path = Resolve(name);
    std::error_code ignored;
    // A missing file or a folder also reads as empty, so the caller cannot tell either from an
    // empty file.
    if (!path || !fs::is_regular_file(*path, ignored) || fs::file_size(*path, ignored) > largest) return {};
    std::ifstream file(*path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

bool DocumentsFolder::Write(const std::string& name, const std::string& contents) const {
    const std::optional<fs::path> path = Resolve(name);
    if (!path) return false;
    CreateParent(*path);

    // Workers save too, so each thread has a draft of its own.
    const fs::path draft = path->string() + ".draft" + std::to_string(gettid());
    std::ofstream file(draft, std::ios::binary);
    file << contents;
    // Closing flushes what is buffered, so a full disk shows in the stream's state before the
    // draft may replace the old file.
    file.close();
    if (file && Rename(draft, *path)) return true;

    std::error_code ignored;
    fs::remove(draft, ignored);
    return false;
}

void DocumentsFolder::Remove(const std::string& name) const {
    std::error_code ignored;
    if (const std::optional<fs::path> path = Resolve(name)) fs::remove_all(*path, ignored);
}

void DocumentsFolder::CreateFolder(const std::string& name) const {
    std::error_code ignored;
    if (const std::optional<fs::path> path = Resolve(name)) fs::create_directories(*path, ignored);
}

bool DocumentsFolder::Move(const std::string& from, const std::string& to) const {
    const std::optional<fs::path> source = Resolve(from);
    const std::optional<fs::path> destination = Resolve(to);
    if (!source || !destination) return false;
    CreateParent(*destination);
    return Rename(*source, *destination);
}

} // namespace host
