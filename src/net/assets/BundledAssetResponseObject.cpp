/*
 * Brings one folder up to the version named by a checksum: it compares the recorded version,
 * downloads an archive, unpacks it and records the new version. The work is a chain of states,
 * each step returning the next, run by ProcessState. The chain pauses while a download runs and
 * resumes when the downloader's callback posts a notification that this object observes. Success,
 * failure and an already current folder all end in Finish, which posts kProcessCompleted.
 */
#include "net/assets/BundledAssetResponseObject.h"

#include "engine/base/Log.h"
#include "foundation/TextSafety.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSFileSaverAdapter.h"
#include "foundation/VLSJSONParser.h"
#include "foundation/VLSNotificationCenter.h"
#include "net/assets/AssetPaths.h"

using velisto::VLSFileSaverAdapter;

namespace tarnwick {
namespace {

constexpr const char* kDownloadComplete = "RESPONSE_OBJECT_DOWNLOAD_COMPLETE";
constexpr const char* kDownloadFailed = "RESPONSE_OBJECT_DOWNLOAD_FAILED";
constexpr int kMaxAttempts = 4;

} // namespace

void BundledAssetResponseObject::MapFields(VOFields& fields) {
    fields.Read("checksum", checksum);
    fields.Read("url", url);
    fields.Read("retainOldAssets", retainOldAssets);
}

void BundledAssetResponseObject::InitiateObject(const std::string& destination) {
    destinationFolder = destination;
    ProcessState(State::CheckVersion);
}

void BundledAssetResponseObject::ProcessState(State first) {
    // The loop stops when a step returns the state it is already in, which is how Downloading
    // waits and Finished ends. With a matching checksum it runs CheckVersion, Succeeded and
    // Finished in a single call.
    for (State next = first; next != state;) {
        state = next;
        next = RunStep();
    }
}

BundledAssetResponseObject::State BundledAssetResponseObject::RunStep() {
    switch (state) {
    case State::CheckVersion: return CheckVersion();
    case State::StartDownload: return StartDownload();
    case State::RemoveOldFolder:
        // This step is reached only after a download has completed, so attempts that fail before
        // any archive arrives leave the old folder in place.
        if (!retainOldAssets) VLSFileSaverAdapter::RemoveFileInDocuments(destinationFolder);
        return State::Unpack;
    case State::Unpack: return Unpack();
    case State::RemoveArchive: VLSFileSaverAdapter::RemoveFileInDocuments(archivePath); return State::SaveVersion;
    case State::SaveVersion:
        // The version is recorded only after unpacking has succeeded, so a run cut short before
        // this does not pass for an installed one. The documents prefix is cut off because the
        // save takes a name relative to that folder.
        VLSFileSaverAdapter::SaveFileContentToDocuments(GetVersionFile().substr(asset_paths::InDocuments("").size()),
                                                        "{\"version\":" + velisto::QuoteJsonText(checksum) + "}");
        return State::Succeeded;
    case State::Succeeded: return Finish(true);
    case State::Failed: return Finish(false);
    case State::Finished: engine::Log("Process completed!"); break;
    case State::NotStarted:
    case State::Downloading: break;
    }
    return state;
}

BundledAssetResponseObject::State BundledAssetResponseObject::CheckVersion() {
    const EngineObject* installed =
        velisto::VLSJSONParser::ParseData(VLSFileSaverAdapter::GetFileFileContent(GetVersionFile()));
    // A record without a version never counts as installed, even when checksum is empty.
    downloadNotRequired = tree::Has(installed, "version") && tree::Text(installed, "version") == checksum;
    return downloadNotRequired ? State::Succeeded : State::StartDownload;
}

BundledAssetResponseObject::State BundledAssetResponseObject::StartDownload() {
    const std::string fileName = asset_paths::FileNameOf(url);
    // This fails at once without counting an attempt, as a retry would use the same address.
    if (fileName.empty()) return State::Failed;
    archivePath = asset_paths::InDocuments(fileName);
    transfer.Start(this, url, archivePath);
    velisto::Observe(kDownloadComplete, this, &BundledAssetResponseObject::OnDownloadCompletion);
    velisto::Observe(kDownloadFailed, this, &BundledAssetResponseObject::OnDownloadFailed);
    return State::Downloading;
}

BundledAssetResponseObject::State BundledAssetResponseObject::Unpack() {
    VLSFileSaverAdapter::CreateFolderInPath(destinationFolder);
    if (VLSFileSaverAdapter::ExtractFilesIn(archivePath, destinationFolder)) return State::RemoveArchive;
    // The archive that could not be unpacked is deleted, and the retry downloads it afresh.
    VLSFileSaverAdapter::RemoveFileInDocuments(archivePath);
    return CountFailure();
}

BundledAssetResponseObject::State BundledAssetResponseObject::CountFailure() {
    // Failed downloads and failed unpackings share this count. Failures 1 to 3 start another
    // download and the fourth gives up, so there are at most four attempts in one run from a fresh
    // object.
    return ++failures < kMaxAttempts ? State::StartDownload : State::Failed;
}

BundledAssetResponseObject::State BundledAssetResponseObject::Finish(bool succeeded) {
    engine::Log("%s", succeeded ? "Download Completed!" : "Download failed!");
    // The result is stored before the notification goes out, so that observers can read it.
    downloadCompleted = succeeded;
    velisto::Post(kProcessCompleted, this);
    return State::Finished;
}

void BundledAssetResponseObject::DownloadCompleted(const std::string& path) {
    if (path.empty()) return;
    engine::Log("Asset download completed!!!");
    engine::Log("File available at : %s", archivePath.c_str());
    velisto::Post(kDownloadComplete, this);
}

void BundledAssetResponseObject::DownloadFailed(const std::string& path) {
    if (path.empty()) return;
    engine::Log("Asset download failed!!!");
    velisto::Post(kDownloadFailed, this);
}

bool BundledAssetResponseObject::StopWaitingFor(const EngineObject* record) {
    // The notification names are shared by all objects of this type, so a record other than this
    // one belongs to another object's download and is ignored.
    if (record != this) return false;
    // Both observers go, whichever one fired, because StartDownload registers the pair again on a
    // retry.
    velisto::StopObserving(kDownloadComplete, this);
    velisto::StopObserving(kDownloadFailed, this);
    return true;
}

void BundledAssetResponseObject::OnDownloadCompletion(EngineObject* record) {
    if (StopWaitingFor(record)) ProcessState(State::RemoveOldFolder);
}

void BundledAssetResponseObject::OnDownloadFailed(EngineObject* record) {
    if (StopWaitingFor(record)) ProcessState(CountFailure());
}

float BundledAssetResponseObject::GetDownloadProgression() const {
    if (state == State::Downloading) return transfer.GetProgress();
    // Finished gives 100 after a failure too; downloadCompleted tells the outcomes apart. The
    // steps between download and finish give 0.
    return state == State::Finished ? 100 : 0;
}

} // namespace tarnwick
