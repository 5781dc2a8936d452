#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace host {

/// The app's writable folder. A name is relative to it, with or without a leading "/", or is a full path inside it;
/// nothing outside is ever touched.
class DocumentsFolder {
public:
    explicit DocumentsFolder(const std::filesystem::path& root);

    /// Ends with a separator.
    std::string GetPath() const { return root.string() + '/'; }
    /// Nothing for a name that leads outside, or to the folder itself.
    std::optional<std::filesystem::path> Resolve(const std::string& name) const;

    /// Empty for a file of more than `largest` bytes, which is not read.
    std::string Read(const std::string& name, std::uintmax_t largest = UINTMAX_MAX) const;
    /// All or nothing: the old file stays until the new one is whole.
    bool Write(const std::string& name, const std::string& contents) const;
    /// A file, or a folder with everything in it.
    void Remove(const std::string& name) const;
    void CreateFolder(const std::string& name) const;
    /// Makes the destination's folders, and replaces a file that is there.
    bool Move(const std::string& from, const std::string& to) const;

private:
    std::filesystem::path root;
};

} // namespace host
