#pragma once

#include <minizip/unzip.h>

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

namespace engine {

/// An open zip file with an index of its entries. One thread at a time.
class Package {
public:
    /// Null when the file is missing or its directory is damaged.
    static std::unique_ptr<Package> Open(const std::string& path);

    bool Contains(const std::string& entry) const { return entries.contains(entry); }
    /// Nothing when the entry is missing or fails its checksum.
    std::optional<std::string> Read(const std::string& entry);

private:
    struct Entry {
        unz64_file_pos position;
        ZPOS64_T size;
    };

    explicit Package(unzFile file) : archive(file, unzClose) {}
    bool IndexEntries();

    std::unique_ptr<void, int (*)(unzFile)> archive;
    std::unordered_map<std::string, Entry> entries;
};

} // namespace engine
