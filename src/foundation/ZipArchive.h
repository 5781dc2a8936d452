#pragma once

#include <optional>
#include <string>

namespace velisto {

/// Unpacks a zip archive of the file system into a folder. Any thread, one archive object each.
class ZipArchive {
public:
    ZipArchive() = default;
    ZipArchive(const ZipArchive&) = delete;
    ZipArchive& operator=(const ZipArchive&) = delete;
    ~ZipArchive() { UnzipCloseFile(); }

    bool UnzipOpenFile(const std::string& fullPath);
    /// Skips entries that would land outside the folder. Stops with false at the first entry that is damaged or cannot
    /// be written; the ones before it stay. An archive without entries gives false too.
    bool UnzipFileTo(const std::string& folder, bool overwrite);
    bool UnzipCloseFile();

private:
    std::optional<std::string> ReadEntryName();
    bool ExtractEntry(const std::string& folder, bool overwrite);
    bool WriteEntry(const std::string& target);

    void* archive = nullptr;
};

} // namespace velisto
