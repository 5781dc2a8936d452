/*
 * Passes file work in the app's documents, assets and downloads on to a Java class, one bridge
 * call per function. Names, paths and contents cross as texts, and nothing is checked or kept
 * here. Only some functions return a result; those that return void give the caller no sign of
 * failure.
 */
#include "jni/VLSFileSaverJni.h"

#include "engine/java/JavaBridge.h"

namespace velisto {
namespace {

// Shared by the functions below; the quoted method names are matched exactly, including their
// mixed upper and lower case first letters.
constexpr engine::java::JavaClass kFileSaver("com/velisto/vlsjavalib/VLSFileSaver");

} // namespace

std::string GetFilePathInDocumentsJni(const std::string& name) {
    return kFileSaver.Call<std::string>("getFilePathInDocuments", "(Ljava/lang/String;)Ljava/lang/String;", name);
}

std::string GetUserAgentJni() { return kFileSaver.Call<std::string>("getUserAgent", "()Ljava/lang/String;"); }

// The whole file comes back as one text in memory. An empty result doesn't tell an empty file from
// a missing Java method.
std::string GetFileContentsJni(const std::string& name) {
    return kFileSaver.Call<std::string>("getFileContents", "(Ljava/lang/String;)Ljava/lang/String;", name);
}

void SaveFileContentToDocumentsJni(const std::string& name, const std::string& content) {
    kFileSaver.Call("SaveFileContentToDocuments", "(Ljava/lang/String;Ljava/lang/String;)V", name, content);
}

void AppendFileContentToDocumentsJni(const std::string& name, const std::string& content) {
    kFileSaver.Call("AppendFileContentToDocuments", "(Ljava/lang/String;Ljava/lang/String;)V", name, content);
}

// The URL comes first and the name second, unlike the save and append calls above, where the name
// leads.
void SaveFileContentFromURLJni(const std::string& url, const std::string& name) {
    kFileSaver.Call("SaveFileContentFromURL", "(Ljava/lang/String;Ljava/lang/String;)V", url, name);
}

void RemoveFileInDocumentsJni(const std::string& name) {
    kFileSaver.Call("RemoveFileInDocuments", "(Ljava/lang/String;)V", name);
}

void CreateFolderInPathJni(const std::string& fullPath) {
    kFileSaver.Call("CreateFolderInPath", "(Ljava/lang/String;)V", fullPath);
}

void CopyFromAssetsJni(const std::string& name) { kFileSaver.Call("CopyFromAssets", "(Ljava/lang/String;)V", name); }

// Both overloads call the same Java name; the descriptor picks between them, with one String for
// the first and two for this one.
void CopyFromAssetsJni(const std::string& name, const std::string& relativePath) {
    kFileSaver.Call("CopyFromAssets", "(Ljava/lang/String;Ljava/lang/String;)V", name, relativePath);
}

bool SaveFileToDocumentsFromDownloadsJni(const std::string& name) {
    return kFileSaver.Call<bool>("SaveFileToDocumentsFromDownloads", "(Ljava/lang/String;)Z", name);
}

// Z matches the bool template argument, and the source precedes the target.
bool MoveFileInDocumentFromJni(const std::string& from, const std::string& to) {
    return kFileSaver.Call<bool>("MoveFileInDocumentFrom", "(Ljava/lang/String;Ljava/lang/String;)Z", from, to);
}

// The archive comes first, then the folder; both are texts, so a swap would go unnoticed by the
// compiler.
void ExtractFilesJni(const std::string& archivePath, const std::string& folderPath) {
    kFileSaver.Call("ExtractFiles", "(Ljava/lang/String;Ljava/lang/String;)V", archivePath, folderPath);
}

void TestFunctionJni() { kFileSaver.Call("testFunction", "()V"); }

} // namespace velisto
