/*
 * Declares the native side's file operations that are carried out in Java. Texts are returned by
 * value, so callers own them.
 */
#pragma once

#include <string>

// Calls to the Java class com/velisto/vlsjavalib/VLSFileSaver. A missing method gives nothing, false or an empty text.
namespace velisto {

std::string GetFilePathInDocumentsJni(const std::string& name);
std::string GetUserAgentJni();
std::string GetFileContentsJni(const std::string& name);
void SaveFileContentToDocumentsJni(const std::string& name, const std::string& content);
void AppendFileContentToDocumentsJni(const std::string& name, const std::string& content);
// Returns nothing, so a caller that needs the result has to look for the file itself.
void SaveFileContentFromURLJni(const std::string& url, const std::string& name);
void RemoveFileInDocumentsJni(const std::string& name);
void CreateFolderInPathJni(const std::string& fullPath);
void CopyFromAssetsJni(const std::string& name);
void CopyFromAssetsJni(const std::string& name, const std::string& relativePath);
// False may mean a failed operation or a missing method; the caller can't tell which.
bool SaveFileToDocumentsFromDownloadsJni(const std::string& name);
bool MoveFileInDocumentFromJni(const std::string& from, const std::string& to);
void ExtractFilesJni(const std::string& archivePath, const std::string& folderPath);
void TestFunctionJni();

} // namespace velisto
