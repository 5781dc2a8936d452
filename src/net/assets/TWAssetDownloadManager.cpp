#include "net/assets/TWAssetDownloadManager.h"

#include "data/config/TWGameDataManager.h"
#include "foundation/Thread.h"
#include "foundation/TreeBuilders.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSFileSaverAdapter.h"
#include "foundation/VLSJSONParser.h"
#include "foundation/VLSNotificationCenter.h"
#include "foundation/VLSString.h"
#include "foundation/VLSUtils.h"
#include "net/assets/AssetPaths.h"
#include "net/assets/TWDownloadQueue.h"

using asset_paths::InDocuments;
using velisto::VLSFileSaverAdapter;
using velisto::VLSJSONParser;

namespace tarnwick {
namespace {

constexpr const char* kRecordsFile = "ASSETS_LOCAL_DATA.json";
constexpr const char* kFoldersFile = "TW_ADM_LOCAL_ASSETS.json";
/// Carries an `InstallOutcome` under "outcome" and the asset's id.
constexpr const char* kInstallChecked = "TWAssetDownloadManager::InstallChecked";

enum class InstallOutcome { kInstalled, kDamaged, kFailed };

/// What a worker needs to check and install one download, copied so that it touches nothing of the main thread's.
struct InstallJob {
    std::string id;
    std::string file;
    std::string checksum;
    std::string folder;
    std::string fileName;

    static InstallJob For(const AssetsVO& record) {
        return {record.id, record.GetDownloadPath(), record.checksum, InDocuments(record.fileDestination),
                asset_paths::FileNameOf(record.assetURL)};
    }

    /// Puts the file, or what the archive holds, in the asset's folder.
    bool Unpack() const {
        TWAssetDownloadManager::CheckAndCreateFolder(folder);
        if (!asset_paths::IsZip(file))
            return VLSFileSaverAdapter::MoveFileInDocumentFrom(file, folder + "/" + fileName);
        if (!VLSFileSaverAdapter::ExtractFilesIn(file, folder)) return false;
        VLSFileSaverAdapter::RemoveFileInDocuments(file);
        return true;
    }

    InstallOutcome Run() const {
        if (velisto::VLSUtils::digestFile(file) != checksum) return InstallOutcome::kDamaged;
        return Unpack() ? InstallOutcome::kInstalled : InstallOutcome::kFailed;
    }

    void Report(InstallOutcome outcome) const {
        velisto::Post(kInstallChecked, tree::MakeDictionary({{"id", id}, {"outcome", static_cast<int>(outcome)}}));
    }
};

Ref<TWAssetDownloadManager>& Instance() {
    static auto* instance = new Ref<TWAssetDownloadManager>;
    return *instance;
}

Ref<EngineDictionary> Load(const char* file) {
    const std::string text = VLSFileSaverAdapter::GetFileFileContent(InDocuments(file));
    const Ref<EngineDictionary> saved = tree::Dictionary(VLSJSONParser::ParseDataWithoutAutorelease(text));
    return saved ? saved : MakeRef<EngineDictionary>();
}

void Save(const char* file, const EngineDictionary* contents) {
    VLSFileSaverAdapter::SaveFileContentToDocuments(file, VLSJSONParser::GetEscapedJsonString(contents));
}

} // namespace

TWAssetDownloadManager* TWAssetDownloadManager::GetInstance() {
    if (!Instance()) Instance() = MakeRef<TWAssetDownloadManager>();
    return Instance();
}

void TWAssetDownloadManager::Purge() { Instance() = nullptr; }

TWAssetDownloadManager::TWAssetDownloadManager()
    : casinoAssetData(MakeRef<EngineDictionary>()), assetLocalData(Load(kRecordsFile)),
      localAssets(Load(kFoldersFile)) {
    velisto::Observe(TWAssetDownloadEvents::SaveAssetLocalData, this,
                     &TWAssetDownloadManager::SaveToLocalFromNotification);
    velisto::Observe(kInstallChecked, this, &TWAssetDownloadManager::FinishInstall);
    CheckAndCreateFolder(InDocuments(_downloadFolder));
}

TWAssetDownloadManager::~TWAssetDownloadManager() = default;

void TWAssetDownloadManager::InitAssetDownloadManager() {
    initialiseAssetManager = true;
    const EngineArray* rows = tree::Array(TWGameDataManager::GetInstance()->getMachineData(), "casinoAssets");
    for (EngineDictionary* row : tree::Each<EngineDictionary>(rows)) AddRecord(row);
    SaveToLocal();
}

void TWAssetDownloadManager::AddRecord(EngineDictionary* row) {
    if (!AssetsVO::IsUsableRow(row)) return;
    const Ref<AssetsVO> record = TWBasicVO::Build<AssetsVO>(row);
    if (const Ref<AssetsVO> earlier = GetRecord(record->id)) {
        std::erase_if(autoQueueRecords, [&](const AssetsVO* waiting) { return waiting == earlier.Get(); });
        // Both fetches of a start usually list the same asset; the transfer under way serves the new record too.
        if (earlier->checksum == record->checksum && IsTransferring(record->id))
            record->assetStatus = AssetStatus::kDownloading;
    }
    casinoAssetData->Set(record->id, record);
}

AssetsVO* TWAssetDownloadManager::GetRecord(const std::string& id) const {
    return tree::Object<AssetsVO>(casinoAssetData, id);
}

std::vector<AssetsVO*> TWAssetDownloadManager::FindRecords(const EngineArray* ids) const {
    std::vector<AssetsVO*> records;
    for (const std::string& id : tree::Texts(ids)) {
        if (AssetsVO* record = GetRecord(id)) records.push_back(record);
    }
    return records;
}

TWDownloadQueue* TWAssetDownloadManager::FindQueue(const std::string& name) const {
    const auto found = downloadQueues.find(name);
    return found == downloadQueues.end() ? nullptr : found->second.Get();
}

void TWAssetDownloadManager::StoreQueue(TWDownloadQueue* queue) {
    Ref<TWDownloadQueue>& slot = downloadQueues[queue->getQueueID()];
    if (slot) replacedQueues.push_back(slot);
    slot = queue;
    std::erase_if(replacedQueues, [](const TWDownloadQueue* replaced) { return !replaced->HasTransfers(); });
}

bool TWAssetDownloadManager::IsTransferring(const std::string& id) const {
    const auto has = [&](const TWDownloadQueue* queue) { return queue->IsTransferring(id); };
    return std::any_of(replacedQueues.begin(), replacedQueues.end(), has) ||
           std::any_of(downloadQueues.begin(), downloadQueues.end(),
                       [&](const auto& entry) { return has(entry.second); });
}

void TWAssetDownloadManager::AddToAutoDownloadQueue(AssetsVO* record) { autoQueueRecords.emplace_back(record); }

void TWAssetDownloadManager::StartAutoDownload() {
    const auto queue = MakeRef<TWDownloadQueue>(_autoQueueName, _autoQueueLength);
    for (AssetsVO* record : autoQueueRecords) {
        if (record->assetStatus <= AssetStatus::kAutomatic) queue->AddAssetToQueue(record);
    }
    if (queue->getCurrentQueueLength() > 0) StoreQueue(queue);
}

void TWAssetDownloadManager::ProcessAutoDownloadQueue() {
    TWDownloadQueue* queue = FindQueue(_autoQueueName);
    const bool hasRoom = queue && queue->getCurrentQueueLength() < _autoQueueLength;
    auto finished = autoQueueRecords.end();
    for (auto record = autoQueueRecords.begin(); record != autoQueueRecords.end(); ++record) {
        if ((*record)->assetStatus > AssetStatus::kDownloading) finished = record;
        if ((*record)->assetStatus == AssetStatus::kAutomatic && hasRoom) {
            queue->AddAssetToQueue(*record);
            break;
        }
    }
    if (finished != autoQueueRecords.end()) autoQueueRecords.erase(finished);
}

void TWAssetDownloadManager::Download(const std::string& queueName, const EngineArray* records) {
    StoreQueue(MakeRef<TWDownloadQueue>(queueName, records));
}

void TWAssetDownloadManager::Extract(const std::string& queueName, const EngineArray* ids) {
    const std::vector<AssetsVO*> records = FindRecords(ids);
    const auto missing = MakeRef<EngineArray>();
    // Of the records that are missing or on their way, the last one decides.
    bool wait = false;
    for (AssetsVO* record : records) {
        if (record->assetStatus > AssetStatus::kDownloading) continue;
        wait = record->assetStatus == AssetStatus::kDownloading;
        if (!wait) missing->Add(record);
    }
    if (wait) return;
    if (!missing->IsEmpty()) return Download(queueName, missing);

    for (AssetsVO* record : records) {
        if (record->assetStatus == AssetStatus::kDownloaded && Install(*record)) SaveToLocal();
    }
}

void TWAssetDownloadManager::InstallDownload(const std::string& id) {
    const AssetsVO* record = GetRecord(id);
    if (!record) return InstallJob{id, "", "", "", ""}.Report(InstallOutcome::kFailed);
    // Two queues may hold transfers of the same asset: one install serves them both.
    if (!installing.insert(id).second) return;
    const InstallJob job = InstallJob::For(*record);
    if (!system_util::RunDetached([job] { job.Report(job.Run()); })) job.Report(InstallOutcome::kFailed);
}

void TWAssetDownloadManager::FinishInstall(EngineDictionary* outcome) {
    const std::string id = tree::Text(outcome, "id");
    const auto result = static_cast<InstallOutcome>(tree::Int(outcome, "outcome"));
    installing.erase(id);
    AssetsVO* record = GetRecord(id);
    const bool installed = record && result == InstallOutcome::kInstalled;
    if (installed) MarkInstalled(*record);
    if (result != InstallOutcome::kDamaged) velisto::PostReplacing(TWAssetDownloadEvents::SaveAssetLocalData);

    // A queue may end, or start the next download, while it hears this.
    std::vector<Ref<TWDownloadQueue>> queues = replacedQueues;
    for (const auto& [name, queue] : downloadQueues) queues.push_back(queue);
    for (TWDownloadQueue* queue : queues) queue->InstallFinished(id, installed);
}

bool TWAssetDownloadManager::Install(AssetsVO& record) {
    if (!InstallJob::For(record).Unpack()) return false;
    MarkInstalled(record);
    return true;
}

void TWAssetDownloadManager::MarkInstalled(AssetsVO& record) {
    record.assetStatus = AssetStatus::kInstalled;
    record.ExtractionCompleted();
}

void TWAssetDownloadManager::NotifyStatus(const std::string& queueName, const EngineArray* ids,
                                          TWAssetDownloadNotificationDelegate* delegate) {
    if (!delegate) return;
    if (const Ref<TWDownloadQueue> queue = FindQueue(queueName)) {
        const int status = queue->GetStatus();
        delegate->UpdateProgression(queueName, queue->GetProgression());
        delegate->Status(queueName, status);
        if (status != AssetStatus::kDownloaded) return;
        delegate->DownloadCompleted(queueName);
        if (FindQueue(queueName) == queue) downloadQueues.erase(queueName);
        return;
    }

    const std::vector<AssetsVO*> records = FindRecords(ids);
    int lowest = AssetStatus::kInstalled;
    for (const AssetsVO* record : records) lowest = std::min(lowest, record->assetStatus);
    if (!records.empty()) delegate->Status(queueName, lowest);
}

void TWAssetDownloadManager::ResumeDownload() {
    if (!std::exchange(pauseDownload, false) || !std::exchange(isDownloadPaused, false)) return;
    if (TWDownloadQueue* queue = FindQueue(_autoQueueName)) queue->ResumeDownload();
}

void TWAssetDownloadManager::SaveToLocal() { Save(kRecordsFile, assetLocalData); }

void TWAssetDownloadManager::SaveLocalAsset(const std::string& folder, const std::string& localId) {
    tree::Set(localAssets, localId, folder);
    Save(kFoldersFile, localAssets);
}

void TWAssetDownloadManager::RemoveLocalAsset(const std::string& localId) {
    localAssets->Remove(localId);
    Save(kFoldersFile, localAssets);
}

void TWAssetDownloadManager::RemoveAllLocalAsset() {
    localAssets->Clear();
    Save(kFoldersFile, localAssets);
}

std::pair<bool, std::string> TWAssetDownloadManager::GetLocaAsset(const std::string& localId) const {
    const EngineString* folder = tree::Object<EngineString>(localAssets, localId);
    if (!folder) return {false, ""};
    return {true, InDocuments(folder->GetText()) + "/"};
}

bool TWAssetDownloadManager::IsAssetAvailableInPath(const std::string& localId, const std::string& relativePath) const {
    const auto [found, folder] = GetLocaAsset(localId);
    return found && VLSFileSaverAdapter::FileExistAtPath(folder + relativePath);
}

std::string TWAssetDownloadManager::GetFilePath(const std::string& localId, const std::string& relativePath) const {
    return IsAssetAvailableInPath(localId, relativePath) ? GetLocaAsset(localId).second + relativePath : relativePath;
}

std::string TWAssetDownloadManager::GetLayoutFileName(const std::string& localId, const std::string& layoutName) const {
    const std::string customName = "Custom" + layoutName;
    for (const char* device : {"iPhone5", "iPhoneX", "iPad", "widget"}) {
        if (IsAssetAvailableInPath(localId, customName + "_layout_" + device + ".json"))
            return GetLocaAsset(localId).second + customName;
    }
    return layoutName;
}

std::string TWAssetDownloadManager::GetAssetDestinationForId(const std::string& id) const {
    const AssetsVO* record = GetRecord(id);
    return record ? record->fileDestination : "";
}

bool TWAssetDownloadManager::CheckAndCreateFolder(const std::string& path) {
    if (VLSFileSaverAdapter::FileExistAtPath(path)) return true;
    const std::string parent = velisto::VLSString::getStringByRemovingLastPathComponent(path);
    if (parent == path || !CheckAndCreateFolder(parent)) return false;
    VLSFileSaverAdapter::CreateFolderInPath(path);
    return true;
}

} // namespace tarnwick
