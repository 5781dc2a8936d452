#include "engine/files/Files.h"
#include "host/DocumentsFolder.h"
#include "host/Host.h"
#include "host/java/JavaClasses.h"

namespace host {
namespace {

constexpr const char* kOneText = "(Ljava/lang/String;)V";
constexpr const char* kTwoTexts = "(Ljava/lang/String;Ljava/lang/String;)V";
constexpr const char* kTextToText = "(Ljava/lang/String;)Ljava/lang/String;";

void CopyAsset(const DocumentsFolder& documents, const std::string& asset, const std::string& destination) {
    if (const std::optional<std::string> contents = engine::files::Read(asset)) documents.Write(destination, *contents);
}

bool InstallDownload(const DocumentsFolder& documents, const std::string& name) {
    return documents.Move("Download/" + name, "Assets/" + name);
}

} // namespace

void DefineFileSaver(Host& host) {
    const DocumentsFolder documents(host.GetDocumentsDirectory());
    host.GetJava().Define(
        "com/velisto/vlsjavalib/VLSFileSaver",
        {
            {"getFilePathInDocuments", kTextToText,
             [=](const Arguments& in) { return documents.GetPath() + in.Text(0); }},
            {"getUserAgent", "()Ljava/lang/String;", std::string("Mozilla/5.0 (X11; Linux) SunnyCove")},
            {"SaveFileContentToDocuments", kTwoTexts,
             [=](const Arguments& in) { documents.Write(in.Text(0), in.Text(1)); }},
            {"RemoveFileInDocuments", kOneText, [=](const Arguments& in) { documents.Remove(in.Text(0)); }},
            {"CreateFolderInPath", kOneText, [=](const Arguments& in) { documents.CreateFolder(in.Text(0)); }},
            {"CopyFromAssets", kOneText, [=](const Arguments& in) { CopyAsset(documents, in.Text(0), in.Text(0)); }},
            {"SaveFileToDocumentsFromDownloads", "(Ljava/lang/String;)Z",
             [=](const Arguments& in) { return InstallDownload(documents, in.Text(0)); }},
            {"MoveFileInDocumentFrom", "(Ljava/lang/String;Ljava/lang/String;)Z",
             [=](const Arguments& in) { return documents.Move(in.Text(0), in.Text(1)); }},
            {"AppendFileContentToDocuments", kTwoTexts,
             [=](const Arguments& in) { documents.Write(in.Text(0), documents.Read(in.Text(0)) + in.Text(1)); }},
            {"CopyFromAssets", kTwoTexts,
             [=](const Arguments& in) { CopyAsset(documents, in.Text(0), in.Text(1) + '/' + in.Text(0)); }},
            {"getFileContents", kTextToText, [=](const Arguments& in) { return documents.Read(in.Text(0)); }},
            {"SaveFileContentFromURL", kTwoTexts},
            {"ExtractFiles", kTwoTexts},
            {"testFunction", "()V"},
        });
}

} // namespace host
