#pragma once

#include "data/config/TWBasicVO.h"
#include "net/assets/AssetTransfer.h"

namespace tarnwick {

/// One pack for the device's screen size, which downloads and unpacks itself unless its version is installed.
class BundledAssetResponseObject : public TWReadOnlyVO, public TWRemoteDownloaderResponse {
public:
    /// Carries the record, which has succeeded or failed.
    static constexpr const char* kProcessCompleted = "ON_PROCESS_COMPLETION_NOTIFICATION";

    /// `destination` is the full path of the folder to unpack into.
    void InitiateObject(const std::string& destination);
    /// From 0 to 100.
    float GetDownloadProgression() const;

    void DownloadCompleted(const std::string& path) override;
    void DownloadFailed(const std::string& path) override;

    TWRemoteDownloader* getAssetDownLoader() const { return transfer.GetDownloader(); }
    void setAssetDownLoader(TWRemoteDownloader* downloader) { transfer.SetDownloader(downloader); }
    bool getDownloadNotRequired() const { return downloadNotRequired; }
    bool getDownloadCompleted() const { return downloadCompleted; }

private:
    enum class State {
        NotStarted,
        CheckVersion,
        StartDownload,
        Downloading,
        RemoveOldFolder,
        Unpack,
        RemoveArchive,
        SaveVersion,
        Succeeded,
        Failed,
        Finished,
    };

    void MapFields(VOFields& fields) override;
    /// Runs steps from that state on, until one has to wait.
    void ProcessState(State first);
    /// Returns the next state, or the same one to wait.
    State RunStep();
    State CheckVersion();
    State StartDownload();
    State Unpack();
    State Finish(bool succeeded);
    State CountFailure();
    void OnDownloadCompletion(EngineObject* record);
    void OnDownloadFailed(EngineObject* record);
    bool StopWaitingFor(const EngineObject* record);
    std::string GetVersionFile() const { return destinationFolder + "/bundledAssetVersion.json"; }

    int failures = 0;
    std::string destinationFolder;
    std::string archivePath;
    State state = State::NotStarted;
    AssetTransfer transfer;
    bool downloadNotRequired = false;
    bool downloadCompleted = false;
    /// Only a label for the version; the file is not checked against it.
    std::string checksum;
    std::string url;
    bool retainOldAssets = false;
};

} // namespace tarnwick
