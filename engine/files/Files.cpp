/*
 * Routes names either to the file system or to the one open package, and holds the process-wide
 * package and writable folder. Names starting with "/" go straight to disk without the lock; the
 * rest are turned into entry names by `FullPath` and looked up under it.
 */
#include "engine/files/Files.h"

#include "engine/base/Log.h"
#include "engine/files/Package.h"

#include <filesystem>
#include <fstream>
#include <mutex>

namespace engine::files {
namespace {

constexpr const char* kPackageRoot = "assets/";

// `mutex` guards the fields below, and it is also held during package reads, because a `Package`
// serves one thread at a time.
struct State {
    std::mutex mutex;
    std::string packagePath;
    std::unique_ptr<Package> package;
    std::string writableFolder;
};

// Never destroyed: detached workers may still read while the process ends.
State& GetState() {
    static auto* state = new State;
    return *state;
}

bool IsAbsolute(const std::string& name) { return name.starts_with('/'); }

std::optional<std::string> ReadFromDisk(const std::string& path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error) return std::nullopt;
    std::string bytes(size, '\0');
    std::ifstream file(path, std::ios::binary);
    // Also fails when the file could not be opened or has shrunk since it was measured. An empty
    // file reads as an empty string, not as nothing.
    if (!file.read(bytes.data(), static_cast<std::streamsize>(size))) return std::nullopt;
    return bytes;
}

} // namespace

bool SetPackagePath(const std::string& path) {
    State& state = GetState();
    const std::lock_guard lock(state.mutex);
    state.packagePath = path;
    // Replaces the earlier package even on failure, while the failed path stays stored.
    state.package = Package::Open(path);
    if (!state.package) Log("Cannot open the package: %s", path.c_str());
    return state.package != nullptr;
}

std::string GetPackagePath() {
    const std::lock_guard lock(GetState().mutex);
    return GetState().packagePath;
}

void SetWritableFolder(const std::string& path) {
    std::error_code error;
    std::filesystem::create_directories(path, error);
    if (error) Log("Cannot create the writable folder: %s", path.c_str());
    const std::string folder = std::filesystem::absolute(path, error);

    // The lock is taken only now, so the disk work above does not hold up readers.
    const std::lock_guard lock(GetState().mutex);
    GetState().writableFolder = folder.empty() || folder.ends_with('/') ? folder : folder + '/';
}

std::string GetWritableFolder() {
    const std::lock_guard lock(GetState().mutex);
    return GetState().writableFolder;
}

std::string FullPath(const std::string& name) {
    return IsAbsolute(name) || name.starts_with(kPackageRoot) ? name : kPackageRoot + name;
}

bool Exists(const std::string& name) {
    std::error_code error;
    if (IsAbsolute(name)) return std::filesystem::exists(name, error);
    State& state = GetState();
    const std::lock_guard lock(state.mutex);
    return state.package && state.package->Contains(FullPath(name));
}

std::optional<std::string> Read(const std::string& name) {
    if (IsAbsolute(name)) return ReadFromDisk(name);
    State& state = GetState();
    const std::lock_guard lock(state.mutex);
    return state.package ? state.package->Read(FullPath(name)) : std::nullopt;
}

// For "ui/a.png", `rfind` gives 2 and the result is "ui/". Without a slash, `npos + 1` wraps to 0
// and the result is "".
std::string FolderOf(const std::string& name) { return name.substr(0, name.rfind('/') + 1); }

} // namespace engine::files
