/*
 * Walks a zip's directory once on opening and remembers where each entry lies, so that `Read` can
 * jump to it by name without another search. Reading moves the archive's single current position,
 * which is why calls must not overlap.
 */
#include "engine/files/Package.h"

#include "engine/base/Log.h"

#include <climits>

namespace engine {
namespace {

// The size comes from the archive, so a damaged one must not decide how much is allocated.
constexpr ZPOS64_T kMaxEntrySize = 256 << 20;

} // namespace

std::unique_ptr<Package> Package::Open(const std::string& path) {
    unzFile file = unzOpen64(path.c_str());
    if (!file) return nullptr;
    std::unique_ptr<Package> package(new Package(file));
    // When indexing fails, `package` still owns the archive and closes it on return.
    return package->IndexEntries() ? std::move(package) : nullptr;
}

bool Package::IndexEntries() {
    int status = unzGoToFirstFile(archive.get());
    for (; status == UNZ_OK; status = unzGoToNextFile(archive.get())) {
        char name[PATH_MAX] = {};
        unz_file_info64 info{};
        unz64_file_pos position{};
        // One byte is held back so that the zeroed buffer still ends in null when a name fills it.
        if (unzGetCurrentFileInfo64(archive.get(), &info, name, sizeof name - 1, nullptr, 0, nullptr, 0) != UNZ_OK ||
            unzGetFilePos64(archive.get(), &position) != UNZ_OK) {
            return false;
        }
        entries[name] = {position, info.uncompressed_size};
    }
    // The loop also stops on errors; only a walk that reached the end counts as a complete index.
    return status == UNZ_END_OF_LIST_OF_FILE;
}

std::optional<std::string> Package::Read(const std::string& entry) {
    const auto found = entries.find(entry);
    if (found == entries.end()) return std::nullopt;

    const auto& [position, size] = found->second;
    if (size <= kMaxEntrySize && unzGoToFilePos64(archive.get(), &position) == UNZ_OK &&
        unzOpenCurrentFile(archive.get()) == UNZ_OK) {
        std::string bytes(size, '\0');
        const int count = unzReadCurrentFile(archive.get(), bytes.data(), static_cast<unsigned>(size));
        // The checksum is compared on closing, and only once all the data was read, so a short
        // read must be caught by `count`.
        const bool checksumHolds = unzCloseCurrentFile(archive.get()) == UNZ_OK;
        if (checksumHolds && count == static_cast<int>(size)) return bytes;
    }
    Log("Damaged package entry: %s", entry.c_str());
    return std::nullopt;
}

} // namespace engine
