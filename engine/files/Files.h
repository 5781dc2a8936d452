#pragma once

#include <optional>
#include <string>

/// Read access to the app's package (a zip whose entries lie under "assets/") and to the file system.
/// A name that starts with "/" is a file; any other is an entry of the package. Safe from any thread.
namespace engine::files {

/// Opens the package. False when it is missing or damaged; it then reads as empty.
bool SetPackagePath(const std::string& path);
std::string GetPackagePath();

/// Sets the folder that the app may write to, creating it when needed.
void SetWritableFolder(const std::string& path);
/// Ends with "/".
std::string GetWritableFolder();

/// "a.png" gives the package entry "assets/a.png". Absolute paths and entry names pass through.
std::string FullPath(const std::string& name);

bool Exists(const std::string& name);

/// The bytes of a file, or nothing when it is missing or damaged.
std::optional<std::string> Read(const std::string& name);

/// The folder part of a name with its closing "/", or "" when it has none.
std::string FolderOf(const std::string& name);

} // namespace engine::files
