#include "foundation/VLSFileSaverAdapter.h"

#include "engine/files/Files.h"
#include "foundation/ZipArchive.h"
#include "jni/VLSFileSaverJni.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <mutex>

namespace velisto {
namespace {

namespace fs = std::filesystem;

constexpr char kCertificateBundle[] = "cacert.pem";

struct Cache {
    // Recursive: the bundle's path is made from the documents path.
    std::recursive_mutex mutex;
    std::string docPath;
    std::string userAgent;
    std::string curlCACertPath;
};

Cache& GetCache() {
    static auto* cache = new Cache;
    return *cache;
}

// Asked of the certificate bundle at every network poll, so it makes neither a path nor a stream's buffer.
bool IsReadableFile(const std::string& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return false;
    const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) return false;
    ::close(file);
    return true;
}

} // namespace

std::string VLSFileSaverAdapter::GetFilePathInDocuments(const std::string& name) {
    Cache& cache = GetCache();
    const std::scoped_lock lock(cache.mutex);
    if (cache.docPath.empty()) cache.docPath = GetFilePathInDocumentsJni("");
    return cache.docPath + name;
}

std::string VLSFileSaverAdapter::GetFilePathInBundle(const std::string& name, const std::string& extension) {
    return name + "." + extension;
}

std::string VLSFileSaverAdapter::GetFileFileContent(const std::string& path) {
    return engine::files::Read(path).value_or("");
}

bool VLSFileSaverAdapter::FileExistAtPath(const std::string& path) {
    std::error_code ignored;
    return path.starts_with('/') ? fs::exists(path, ignored) : engine::files::Exists("assets/" + path);
}

int VLSFileSaverAdapter::GetFileSize(const std::string& fullPath) {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(fullPath, error);
    return error ? 0 : static_cast<int>(size);
}

std::vector<std::string> VLSFileSaverAdapter::GetAllFileNamesInPath(const std::string& fullPath) {
    std::vector<std::string> names;
    std::error_code error;
    for (fs::directory_iterator entry(fullPath, error), end; !error && entry != end; entry.increment(error)) {
        names.push_back(entry->path().filename());
    }
    return names;
}

int VLSFileSaverAdapter::RemoveAllFiles(const std::string& fullPath, bool removeFolder) {
    for (const std::string& name : GetAllFileNamesInPath(fullPath)) {
        if (name.starts_with('.')) continue;
        const fs::path entry = fs::path(fullPath) / name;
        std::error_code ignored;
        // A link is removed, never followed out of the folder.
        if (fs::is_directory(fs::symlink_status(entry, ignored))) {
            RemoveAllFiles(entry, true);
        } else {
            fs::remove(entry, ignored);
        }
    }
    return removeFolder ? rmdir(fullPath.c_str()) : 0;
}

bool VLSFileSaverAdapter::ExtractFilesIn(const std::string& archivePath, const std::string& folderPath) {
    ZipArchive archive;
    archive.UnzipOpenFile(archivePath);
    return archive.UnzipFileTo(folderPath, true);
}

void VLSFileSaverAdapter::SaveFileContentToDocuments(const std::string& name, const std::string& content, bool) {
    SaveFileContentToDocumentsJni(name, content);
}

void VLSFileSaverAdapter::AppendContentToFileInDocuments(const std::string& name, const std::string& content) {
    AppendFileContentToDocumentsJni(name, content);
}

void VLSFileSaverAdapter::SaveFileContentFromURL(const std::string& url, const std::string& name) {
    SaveFileContentFromURLJni(url, name);
}

void VLSFileSaverAdapter::RemoveFileInDocuments(const std::string& name) { RemoveFileInDocumentsJni(name); }

void VLSFileSaverAdapter::CreateFolderInPath(const std::string& fullPath) { CreateFolderInPathJni(fullPath); }

void VLSFileSaverAdapter::CopyFromAssets(const std::string& name) { CopyFromAssetsJni(name); }

void VLSFileSaverAdapter::CopyFromAssets(const std::string& name, const std::string& relativePath) {
    CopyFromAssetsJni(name, relativePath);
}

bool VLSFileSaverAdapter::SaveFileToDocumentsFromDownloads(const std::string& name) {
    return SaveFileToDocumentsFromDownloadsJni(name);
}

bool VLSFileSaverAdapter::MoveFileInDocumentFrom(const std::string& from, const std::string& to) {
    return MoveFileInDocumentFromJni(from, to);
}

void VLSFileSaverAdapter::TestFunction() { TestFunctionJni(); }

std::string VLSFileSaverAdapter::GetUserAgent() {
    Cache& cache = GetCache();
    const std::scoped_lock lock(cache.mutex);
    if (cache.userAgent.empty()) cache.userAgent = GetUserAgentJni();
    return cache.userAgent;
}

std::string VLSFileSaverAdapter::GetCachedUserAgent() {
    const std::scoped_lock lock(GetCache().mutex);
    return GetCache().userAgent;
}

void VLSFileSaverAdapter::SetCACertPath() {
    Cache& cache = GetCache();
    const std::scoped_lock lock(cache.mutex);
    if (!cache.curlCACertPath.empty()) return;
    const std::string path = GetFilePathInDocuments(kCertificateBundle);
    // A copy replaces a file, but not a folder or anything else that is not one.
    std::error_code ignored;
    if (fs::exists(fs::symlink_status(path, ignored)) && !IsReadableFile(path)) {
        RemoveFileInDocuments(kCertificateBundle);
    }
    CopyFromAssets(kCertificateBundle);
    cache.curlCACertPath = path;
}

std::string VLSFileSaverAdapter::GetCACertPath() {
    Cache& cache = GetCache();
    const std::scoped_lock lock(cache.mutex);
    // Deleting the account empties the documents folder.
    if (!IsReadableFile(cache.curlCACertPath)) cache.curlCACertPath.clear();
    SetCACertPath();
    return cache.curlCACertPath;
}

bool VLSFileSaverAdapter::CanReadCACert() {
    Cache& cache = GetCache();
    const std::scoped_lock lock(cache.mutex);
    // The usual answer, without copying the path.
    if (IsReadableFile(cache.curlCACertPath)) return true;
    return IsReadableFile(GetCACertPath());
}

std::string VLSFileSaverAdapter::GetCachedCACertPath() {
    const std::scoped_lock lock(GetCache().mutex);
    return GetCache().curlCACertPath;
}

void VLSFileSaverAdapter::ForgetPaths() {
    Cache& cache = GetCache();
    const std::scoped_lock lock(cache.mutex);
    cache.docPath.clear();
    cache.userAgent.clear();
    cache.curlCACertPath.clear();
}

} // namespace velisto
