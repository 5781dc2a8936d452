/*
 * Walks the entries of a zip archive in order and writes the accepted ones below a target folder.
 * UnzipOpenFile has to succeed first. UnzipFileTo then moves minizip's cursor from entry to entry,
 * and the private methods work on whichever entry the cursor stands at, through the one shared
 * handle.
 */
#include "foundation/ZipArchive.h"

#include "foundation/TextSafety.h"
#include "foundation/VLSFileSaverAdapter.h"
#include "foundation/VLSString.h"

#include <minizip/unzip.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <utility>

namespace velisto {

bool ZipArchive::UnzipOpenFile(const std::string& fullPath) {
    UnzipCloseFile();
    archive = unzOpen64(fullPath.c_str());
    return archive != nullptr;
}

bool ZipArchive::UnzipFileTo(const std::string& folder, bool overwrite) {
    VLSFileSaverAdapter::CreateFolderInPath(folder);
    if (!archive) return false;

    int status = unzGoToFirstFile(archive);
    if (status != UNZ_OK) return false;
    for (; status == UNZ_OK; status = unzGoToNextFile(archive)) {
        if (!ExtractEntry(folder, overwrite)) return false;
    }
    // A complete walk ends with UNZ_END_OF_LIST_OF_FILE; another status means that the next entry
    // could not be reached.
    return status == UNZ_END_OF_LIST_OF_FILE;
}

// The member is null before unzClose runs, so a second close, such as the destructor's, finds
// nothing to do and gives true.
bool ZipArchive::UnzipCloseFile() { return !archive || unzClose(std::exchange(archive, nullptr)) == UNZ_OK; }

std::optional<std::string> ZipArchive::ReadEntryName() {
    unz_file_info64 info{};
    // The first call asks only for the name's length, the second fills a string of exactly that
    // size.
    if (unzGetCurrentFileInfo64(archive, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK) return std::nullopt;
    std::string name(info.size_filename, '\0');
    if (unzGetCurrentFileInfo64(archive, nullptr, name.data(), name.size(), nullptr, 0, nullptr, 0) != UNZ_OK) {
        return std::nullopt;
    }
    // With a single separator, "a\b.txt" passes the path test and the folder split below as
    // "a/b.txt".
    std::replace(name.begin(), name.end(), '\\', '/');
    return name;
}

bool ZipArchive::ExtractEntry(const std::string& folder, bool overwrite) {
    const std::optional<std::string> name = ReadEntryName();
    if (!name) return false;
    if (!IsSafeRelativePath(*name)) return true;

    const std::string target = folder + "/" + *name;
    VLSFileSaverAdapter::CreateFolderInPath(VLSString::getStringByRemovingLastPathComponent(target));
    if (name->ends_with('/') || (!overwrite && VLSFileSaverAdapter::FileExistAtPath(target))) return true;
    return WriteEntry(target);
}

bool ZipArchive::WriteEntry(const std::string& target) {
    if (unzOpenCurrentFile(archive) != UNZ_OK) return false;
    std::ofstream file(target, std::ios::binary);
    const bool opened = file.is_open();

    char chunk[4096];
    int length = 0;
    while (file && (length = unzReadCurrentFile(archive, chunk, sizeof chunk)) > 0) file.write(chunk, length);
    // Closing flushes the buffered bytes, so a failed last write still shows in the stream state
    // tested below.
    file.close();
    const bool checksumMatches = unzCloseCurrentFile(archive) == UNZ_OK;

    // A partial file is removed, but only if this call opened it.
    if (!file || length < 0 || !checksumMatches) {
        if (opened) std::remove(target.c_str());
        return false;
    }
    VLSFileSaverAdapter::RemoveFromBackupFlag(target);
    return true;
}

} // namespace velisto
