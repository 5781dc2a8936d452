#pragma once

#include "data/config/TWBasicVO.h"

namespace tarnwick {

/// The status of an asset or a download queue. The numbers are stored, and sent by the server.
struct AssetStatus {
    static constexpr int kNotDownloaded = 0;
    /// Not downloaded, and taken by the automatic download.
    static constexpr int kAutomatic = 1;
    static constexpr int kDownloading = 2;
    /// Not yet installed; for a queue, nothing is left running.
    static constexpr int kDownloaded = 3;
    static constexpr int kInstalled = 4;
    static constexpr int kExpired = 5;
};

/// One remote asset. Reading it from a dictionary reconciles it with what the download manager has saved about it.
class AssetsVO : public TWBasicVO {
public:
    /// Whether the names in a server's row are safe to write to and to delete.
    static bool IsUsableRow(const EngineDictionary* row);

    void SetVOVariables() override;
    /// Into the manager's saved state, in memory.
    void Save();
    void ExtractionCompleted();

    std::string GetDownloadURL() const;
    /// Unique to the record, as two addresses may end in the same file name.
    std::string GetDownloadPath() const;

    std::string id;
    std::string assetURL;
    std::string checksum;
    /// The checksum of the installed copy; empty when there is none.
    std::string md5Local;
    int assetStatus = AssetStatus::kNotDownloaded;
    int assetStatusLocal = AssetStatus::kNotDownloaded;
    /// The install folder, relative to the documents folder.
    std::string fileDestination;
    bool autoRemove = false;
    std::int64_t autoRemoveTimestamp = 0;
    /// What screens ask for the install folder by.
    std::string localID;
    bool isActive = true;
    bool useAbsolutePath = false;

private:
    void MapFields(VOFields& fields) override;
    void ApplyExpiry();
    void CompareWithLocalCopy();
    void RegisterFolder() const;
};

} // namespace tarnwick
