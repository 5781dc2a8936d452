#include "net/assets/TWAssetDownloadManager.h"

#include "data/config/TWGameDataManager.h"
#include "foundation/SavedDocuments.h"
#include "foundation/Thread.h"
#include "foundation/TreeBuilders.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSFileSaverAdapter.h"
#include "foundation/VLSJSONParser.h"
#include "foundation/VLSNotificationCenter.h"
#include "foundation/VLSString.h"
#include "foundation/VLSUtils.h"
#include "net/assets/AssetPaths.h"
#include "net/assets/DownloadAccess.h"
#include "net/assets/TWDownloadQueue.h"

#include <filesystem>
#include <mutex>
#include <set>
#include <system_error>

using asset_paths::InDocuments;
using velisto::VLSFileSaverAdapter;
using velisto::VLSJSONParser;

namespace tarnwick {
namespace {

constexpr const char* kRecordsFile = "ASSETS_LOCAL_DATA.json";
constexpr const char* kFoldersFile = "TW_ADM_LOCAL_ASSETS.json";
/// Carries an `InstallOutcome` under "outcome", the asset's id and the checksum that its file was checked against.
constexpr const char* kInstallChecked = "TWAssetDownloadManager::InstallChecked";

enum class InstallOutcome { kInstalled, kDamaged, kFailed };

/// Paths that install workers of this process are using. A manager made after a purge can meet the jobs of the one
/// before: it must not take their staging folders for what a killed run left behind, nor write a download file that
/// one of them is still reading.
class WorkerClaims {
public:
    /// The asset folders whose new files are being put together.
    static WorkerClaims& StagingFolders() {
        static auto* folders = new WorkerClaims;
        return *folders;
    }

    /// The downloads being checked and unpacked.
    static WorkerClaims& DownloadFiles() {
        static auto* files = new WorkerClaims;
        return *files;
    }

    void Claim(const std::string& path) {
        const std::lock_guard lock(mutex);
        paths.insert(path);
    }

    void Release(const std::string& path) {
        const std::lock_guard lock(mutex);
        if (const auto claim = paths.find(path); claim != paths.end()) paths.erase(claim);
    }

    bool Holds(const std::string& path) {
        const std::lock_guard lock(mutex);
        return paths.contains(path);
    }

private:
    std::mutex mutex;
    std::multiset<std::string> paths;
};

/// What a worker needs to check and install one download, copied so that it touches nothing of the main thread's.
///
/// The new files are put together in a folder beside the asset's, which starts as a copy of what is installed, so
/// that an update adds to the files as it always has. Screens may read the installed folder at any time, so it is
/// only ever swapped whole, on the main thread: a failed unpack leaves it as it was.
struct InstallJob {
    std::string id;
    std::string file;
    std::string checksum;
    std::string folder;
    std::string fileName;
    /// The manager that started the job: one made after a purge does not take what its predecessor installs.
    int manager = 0;

    static InstallJob For(const AssetsVO& record) {
        return {record.id, record.GetDownloadPath(), record.checksum, FolderOf(record.fileDestination),
                asset_paths::FileNameOf(record.assetURL)};
    }

    /// The full path of an install folder, without a trailing "/".
    static std::string FolderOf(const std::string& destination) {
        std::string folder = InDocuments(destination);
        while (folder.size() > 1 && folder.ends_with('/')) folder.pop_back();
        return folder;
    }

    std::string Staged() const { return folder + ".incoming"; }
    std::string Outgoing() const { return folder + ".outgoing"; }

    /// Puts the installed files and the new ones together beside the asset's folder. Any thread.
    bool Stage() const {
        std::error_code error;
        std::filesystem::remove_all(Staged(), error);
        TWAssetDownloadManager::CheckAndCreateFolder(velisto::VLSString::getStringByRemovingLastPathComponent(folder));
        if (std::filesystem::is_directory(folder, error)) {
            std::filesystem::copy(folder, Staged(), std::filesystem::copy_options::recursive, error);
        } else {
            std::filesystem::create_directory(Staged(), error);
        }
        if (!error && Unpack(Staged())) return true;
        std::filesystem::remove_all(Staged(), error);
        return false;
    }

    bool Unpack(const std::string& into) const {
        if (!asset_paths::IsZip(file)) return VLSFileSaverAdapter::MoveFileInDocumentFrom(file, into + "/" + fileName);
        if (!VLSFileSaverAdapter::ExtractFilesIn(file, into)) return false;
        VLSFileSaverAdapter::RemoveFileInDocuments(file);
        return true;
    }

    /// Puts the staged folder in the place of the installed one with two renames. False, with the installed folder
    /// as it was, when that cannot be done. Main thread.
    bool SwapIn() const {
        std::error_code error;
        if (!std::filesystem::is_directory(Staged(), error)) return false;
        std::filesystem::remove_all(Outgoing(), error);
        const bool hadFolder = std::filesystem::exists(folder, error);
        if (hadFolder) {
            std::filesystem::rename(folder, Outgoing(), error);
            if (error) return Discard();
        }
        std::filesystem::rename(Staged(), folder, error);
        if (error) {
            if (hadFolder) std::filesystem::rename(Outgoing(), folder, error);
            return Discard();
        }
        std::filesystem::remove_all(Outgoing(), error);
        return true;
    }

    bool Discard() const {
        std::error_code error;
        std::filesystem::remove_all(Staged(), error);
        return false;
    }

    /// Puts right what an app killed during an install left beside the asset's folder. The record is marked
    /// installed only after the swap, so until then the saved files describe the folder as it was before: a folder
    /// that was moved aside goes back, and the files staged for it go. Main thread.
    void PutRight() const {
        std::error_code error;
        const bool movedAside = std::filesystem::exists(Outgoing(), error);
        if (!movedAside && !std::filesystem::exists(Staged(), error)) return;
        if (WorkerClaims::StagingFolders().Holds(folder)) return;
        if (movedAside && !std::filesystem::exists(folder, error)) std::filesystem::rename(Outgoing(), folder, error);
        std::filesystem::remove_all(Staged(), error);
        // While it could not go back, the folder moved aside is the only copy of the installed files.
        if (std::filesystem::exists(folder, error)) std::filesystem::remove_all(Outgoing(), error);
    }

    InstallOutcome Run() const {
        if (velisto::VLSUtils::digestFile(file) != checksum) return InstallOutcome::kDamaged;
        return Stage() ? InstallOutcome::kInstalled : InstallOutcome::kFailed;
    }

    /// Checks and stages on a worker, which then reports to the main thread.
    void Start() const {
        Claim();
        const auto run = [job = *this] {
            const InstallOutcome outcome = job.Run();
            job.Release();
            job.Report(outcome);
        };
        if (system_util::RunDetached(run)) return;
        Release();
        Report(InstallOutcome::kFailed);
    }

    void Claim() const {
        WorkerClaims::StagingFolders().Claim(folder);
        WorkerClaims::DownloadFiles().Claim(file);
    }

    void Release() const {
        WorkerClaims::DownloadFiles().Release(file);
        WorkerClaims::StagingFolders().Release(folder);
    }

    void Report(InstallOutcome outcome) const {
        velisto::Post(
            kInstallChecked,
            tree::MakeDictionary(
                {{"id", id}, {"outcome", static_cast<int>(outcome)}, {"checksum", checksum}, {"manager", manager}}));
    }
};

/// Each manager's number, which the reports of its installs carry.
int managersMade = 0;

Ref<TWAssetDownloadManager>& AssetDownloadManagerInstance() {
    static auto* instance = new Ref<TWAssetDownloadManager>;
    return *instance;
}

Ref<EngineDictionary> Load(const char* file) {
    const Ref<EngineObject> saved = velisto::saved_documents::Read(file, velisto::saved_documents::Shape::kDictionary);
    return saved ? Ref<EngineDictionary>(tree::Dictionary(saved.Get())) : MakeRef<EngineDictionary>();
}

void Save(const char* file, const EngineDictionary* contents) {
    VLSFileSaverAdapter::SaveFileContentToDocuments(file, VLSJSONParser::GetEscapedJsonString(contents));
}

/// Looks at every folder that the saved records install into or that screens were told of. Either file alone may
/// lack a folder: the records are written a little after an install, and the folders are forgotten at each start.
void PutRightInterruptedInstalls(const EngineDictionary* records, const EngineDictionary* folders) {
    std::set<std::string> destinations;
    for (const EngineDictionary* record : tree::Each<EngineDictionary>(records))
        destinations.insert(tree::Text(record, "fileDestination"));
    for (const EngineObject* folder : tree::Children(folders)) destinations.insert(tree::Text(folder));
    for (const std::string& destination : destinations) {
        if (asset_paths::IsSafe(destination)) InstallJob{"", "", "", InstallJob::FolderOf(destination), ""}.PutRight();
    }
}

} // namespace

TWAssetDownloadManager* TWAssetDownloadManager::GetInstance() {
    if (!AssetDownloadManagerInstance()) AssetDownloadManagerInstance() = MakeRef<TWAssetDownloadManager>();
    return AssetDownloadManagerInstance();
}

TWAssetDownloadManager& Downloads() { return *TWAssetDownloadManager::GetInstance(); }

void TWAssetDownloadManager::Purge() { AssetDownloadManagerInstance() = nullptr; }

TWAssetDownloadManager::TWAssetDownloadManager()
    : generation(++managersMade), casinoAssetData(MakeRef<EngineDictionary>()), assetLocalData(Load(kRecordsFile)),
      localAssets(Load(kFoldersFile)) {
    velisto::Observe(TWAssetDownloadEvents::SaveAssetLocalData, this,
                     &TWAssetDownloadManager::SaveToLocalFromNotification);
    velisto::Observe(kInstallChecked, this, &TWAssetDownloadManager::FinishInstall);
    CheckAndCreateFolder(InDocuments(_downloadFolder));
    // Before any record is made, so that none reads a folder that a kill left half swapped.
    PutRightInterruptedInstalls(assetLocalData, localAssets);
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

std::vector<Ref<TWDownloadQueue>> TWAssetDownloadManager::AllQueues() const {
    std::vector<Ref<TWDownloadQueue>> queues = replacedQueues;
    for (const auto& [name, queue] : downloadQueues) queues.push_back(queue);
    return queues;
}

bool TWAssetDownloadManager::IsTransferring(const std::string& id) const {
    const auto has = [&](const TWDownloadQueue* queue) { return queue->IsTransferring(id); };
    return std::any_of(replacedQueues.begin(), replacedQueues.end(), has) ||
           std::any_of(downloadQueues.begin(), downloadQueues.end(),
                       [&](const auto& entry) { return has(entry.second); });
}

bool TWAssetDownloadManager::IsDownloadBusy(const std::string& id, const std::string& path,
                                            const TWDownloadObject* except) const {
    const std::vector<Ref<TWDownloadQueue>> queues = AllQueues();
    return WorkerClaims::DownloadFiles().Holds(path) ||
           std::any_of(queues.begin(), queues.end(),
                       [&](const TWDownloadQueue* queue) { return queue->IsRunning(id, except); });
}

bool TWAssetDownloadManager::IsDownloadAwaited(const std::string& id) const {
    const std::vector<Ref<TWDownloadQueue>> queues = AllQueues();
    return std::any_of(queues.begin(), queues.end(),
                       [&](const TWDownloadQueue* queue) { return queue->IsWaiting(id); });
}

void TWAssetDownloadManager::StartWaitingDownloads() {
    for (TWDownloadQueue* queue : AllQueues()) queue->StartWaitingDownloads();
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
    if (!record) return InstallJob{id, "", "", "", "", generation}.Report(InstallOutcome::kFailed);
    // Two queues may hold transfers of the same asset: one install serves them both.
    if (installing.contains(id)) return;
    InstallJob job = InstallJob::For(*record);
    job.manager = generation;
    // Two assets that share a folder are installed one after the other, so that neither swap loses the other's files.
    if (IsInstallingInto(job.folder)) {
        if (std::find(waitingInstalls.begin(), waitingInstalls.end(), id) == waitingInstalls.end())
            waitingInstalls.push_back(id);
        return;
    }
    installing[id] = job.folder;
    job.Start();
}

bool TWAssetDownloadManager::IsInstallingInto(const std::string& folder) const {
    return std::any_of(installing.begin(), installing.end(), [&](const auto& entry) { return entry.second == folder; });
}

void TWAssetDownloadManager::FinishInstall(EngineDictionary* outcome) {
    // The install of the manager before a purge: its folder belongs to the player who was deleted. It only frees the
    // paths that the installs waiting here were held back by.
    if (tree::Int(outcome, "manager") != generation) return StartWaitingInstalls();
    const std::string id = tree::Text(outcome, "id");
    auto result = static_cast<InstallOutcome>(tree::Int(outcome, "outcome"));
    AssetsVO* record = GetRecord(id);
    const auto job = installing.find(id);
    if (result == InstallOutcome::kInstalled) {
        // The record may have been replaced meanwhile by one that installs elsewhere, or the manager started afresh.
        const bool sameFolder = record && (job == installing.end() || InstallJob::For(*record).folder == job->second);
        if (!sameFolder || !InstallJob::For(*record).SwapIn()) result = InstallOutcome::kFailed;
    }
    if (job != installing.end()) {
        if (result != InstallOutcome::kInstalled) InstallJob{id, "", "", job->second, ""}.Discard();
        installing.erase(job);
    }
    const bool installed = record && result == InstallOutcome::kInstalled;
    // A record that names a newer file by now still needs that one: what went in is the file it replaced.
    if (installed && record->checksum == tree::Text(outcome, "checksum")) MarkInstalled(*record);
    if (result != InstallOutcome::kDamaged) velisto::PostReplacing(TWAssetDownloadEvents::SaveAssetLocalData);

    // A queue may end, or start the next download, while it hears this.
    for (TWDownloadQueue* queue : AllQueues()) queue->InstallFinished(id, installed);
    StartWaitingInstalls();
}

void TWAssetDownloadManager::StartWaitingInstalls() {
    const std::vector<std::string> waiting = std::exchange(waitingInstalls, {});
    for (const std::string& next : waiting) InstallDownload(next);
    StartWaitingDownloads();
}

bool TWAssetDownloadManager::Install(AssetsVO& record) {
    const InstallJob job = InstallJob::For(record);
    if (IsInstallingInto(job.folder) || !job.Stage() || !job.SwapIn()) return false;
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
