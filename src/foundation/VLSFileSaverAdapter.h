#pragma once

#include <string>
#include <vector>

namespace velisto {

/// File operations on the documents folder and the package, safe on any thread. A *name* is relative to the documents
/// folder; a *full path* starts with "/". Writes go through the Java layer, which does not report their failure.
class VLSFileSaverAdapter {
public:
    static std::string GetFilePathInDocuments(const std::string& name);
    /// "name.extension", for the engine's file lookup.
    static std::string GetFilePathInBundle(const std::string& name, const std::string& extension);

    /// Takes a full path or a package file; empty when it cannot be read.
    static std::string GetFileFileContent(const std::string& path);
    /// Takes a full path (file or folder) or a package file.
    static bool FileExistAtPath(const std::string& path);
    /// 0 when missing.
    static int GetFileSize(const std::string& fullPath);
    static std::vector<std::string> GetAllFileNamesInPath(const std::string& fullPath);
    /// Empties a folder of all but its hidden entries. -1 when the folder itself was to go and could not, else 0.
    static int RemoveAllFiles(const std::string& fullPath, bool removeFolder);
    /// Unpacks a zip archive over whatever the folder holds.
    static bool ExtractFilesIn(const std::string& archivePath, const std::string& folderPath);

    /// The flag has no effect on this platform.
    static void SaveFileContentToDocuments(const std::string& name, const std::string& content, bool backUp = false);
    static void AppendContentToFileInDocuments(const std::string& name, const std::string& content);
    static void SaveFileContentFromURL(const std::string& url, const std::string& name);
    static void RemoveFileInDocuments(const std::string& name);
    /// Creates missing parents too.
    static void CreateFolderInPath(const std::string& fullPath);
    static void CopyFromAssets(const std::string& name);
    static void CopyFromAssets(const std::string& name, const std::string& relativePath);
    static bool SaveFileToDocumentsFromDownloads(const std::string& name);
    static bool MoveFileInDocumentFrom(const std::string& from, const std::string& to);
    /// Nothing to do on this platform.
    static void RemoveFromBackupFlag(const std::string& /*fullPath*/) {}
    static void TestFunction();

    static std::string GetUserAgent();
    /// Empty until `GetUserAgent` has been called.
    static std::string GetCachedUserAgent();

    /// Copies the package's certificate bundle into the documents folder, once a run, over whatever stands in its
    /// place: the bundle is the package's, and a folder or a damaged copy there would leave every transfer unverified.
    static void SetCACertPath();
    /// The bundle that every transfer verifies against. Copies it again if it is gone or cannot be read.
    static std::string GetCACertPath();
    /// Whether the bundle is a file that can be read, copied afresh first if it is not. Without it no server can be
    /// reached, as if the device were offline.
    static bool CanReadCACert();
    /// The same without looking at the file: empty until `GetCACertPath` has been called.
    static std::string GetCachedCACertPath();
    /// Forgets the documents folder, the user agent and the bundle's path, which are otherwise asked for once a run: a
    /// new device in the same process, as each test makes, has folders of its own.
    static void ForgetPaths();
};

} // namespace velisto
