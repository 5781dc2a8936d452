/*
 * Keeps one record per subscription pack, merges server replies into it, credits collected days
 * and installs each pack's downloaded art. InitManager must run before any request, because it
 * fills in the user, platform and version that the calls send. Replies from the active and collect
 * calls meet in SetActiveSubscriptionPacksFromData, which drops older news and may start a
 * download. A transfer is tracked by file name in downloadList until its notification is handled,
 * and versionData remembers on disk which art version each pack has.
 */
#include "store/subscriptions/SubscriptionSaleManager.h"

#include "casino/CasinoAccess.h"
#include "casino/app/AppAccess.h"
#include "core/TWGame.h"
#include "data/config/SubscriptionSalePackVO.h"
#include "data/config/TWCoinPackageVO.h"
#include "data/player/SunnyUserData.h"
#include "engine/base/Log.h"
#include "foundation/ErrorReport.h"
#include "foundation/Settings.h"
#include "foundation/TextSafety.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSFileSaverAdapter.h"
#include "foundation/VLSJSONParser.h"
#include "foundation/VLSNotificationCenter.h"
#include "foundation/VLSString.h"
#include "net/rpc/JSONRPCClient.h"
#include "services/device/TWGenericUtils.h"
#include "store/purchases/TWInAppManager.h"
#include "store/subscriptions/SubscriptionSaleCollect.h"
#include "ui/popups/TWPopupManager.h"

#include <algorithm>

namespace tarnwick {
namespace {

using velisto::JSONRPCClient;
using velisto::TWGenericUtils;
using velisto::VLSFileSaverAdapter;
using velisto::VLSString;

constexpr char kActiveMethod[] = "User.getActiveSubscriptionSale";
constexpr char kCollectMethod[] = "User.collectSubscriptionSale";
constexpr char kManagerErrorTitle[] = "SUBSCRIPTION_SALE";
// What the player service calls a record whose day is collected and whose next day has not begun.
constexpr char kWaitingStatus[] = "waiting";
// ... and one whose next day can be collected now.
constexpr char kAvailableStatus[] = "available";
constexpr std::int64_t kSaleSecondsPerDay = 24 * 60 * 60;
// A failed transfer is reported on the worker; its retry is decided on the main loop.
constexpr char kDownloadFailedNotification[] = "SSM_DOWNLOAD_FAILED";

std::string FileName(const std::string& path) { return VLSString::getLastPathComponent(path); }

std::string Stem(const std::string& file) { return VLSString::getStringByDeletingPathExtension(file); }

std::string Documents() { return VLSFileSaverAdapter::GetFilePathInDocuments(""); }

std::string AssetRoot() { return Documents() + "/Assets"; }

std::string ResourceFolder() { return AssetRoot() + "/" + SubscriptionSaleManager::SSM_RES_FOLDER; }

// Checking first makes this cheap to repeat: the constructor and every download call it for
// folders that mostly exist already.
void CreateFolder(const std::string& path) {
    if (!VLSFileSaverAdapter::FileExistAtPath(path)) VLSFileSaverAdapter::CreateFolderInPath(path);
}

/// Only names that stay one folder below the resource folder may name files that are removed and overwritten.
bool HasSafeNames(const SubscriptionSaleVO& record) {
    return velisto::IsSafePathComponent(record.packName) && velisto::IsSafePathComponent(FileName(record.assetUrl));
}

void ReportSubscriptionError(const std::string& message) {
    velisto::ReportError(kManagerErrorTitle, message, velisto::GetSettings().errorOwner);
}

std::vector<int> CollectedDays(const EngineDictionary* reply) {
    std::vector<int> days;
    for (const Ref<EngineObject>& day : tree::Children(tree::Array(reply, "collectedDays"))) {
        days.push_back(tree::Int(day.Get()));
    }
    return days;
}

/// Whether a reply's record is older news than the one kept: a past period, an earlier day, a collected day offered
/// again or forgotten. A purchase that the player service answers again brings its subscription back as it was when it
/// was bought, and taken as it stands it would have the collect popup ask for a day that is paid.
bool IsBehind(const EngineDictionary* reply, const SubscriptionSaleVO& kept) {
    // Each period of a pack ends at a moment of its own: a later end is a renewal, an earlier one a period gone by.
    const std::int64_t endTime = tree::Int64(reply, "endTime");
    // A different end settles the matter before days are compared. That lets a renewal back on day
    // 1 replace a kept record that stands on day 30.
    if (endTime != kept.endTime) return endTime < kept.endTime;
    const int nextDay = tree::Int(reply, "nextDay");
    if (nextDay < kept.nextDay) return true;
    if (tree::Text(reply, "status") == kAvailableStatus && kept.IsRewardCollected(nextDay)) return true;
    // Without the list there is nothing to show that a day was forgotten, so the reply is
    // accepted.
    if (!tree::Has(reply, "collectedDays")) return false;
    const std::vector<int> days = CollectedDays(reply);
    // Only days missing from the reply count against it. With 1, 2, 3 kept, a reply listing 1, 2
    // is behind, while one listing 1, 2, 3, 4 is accepted.
    return std::any_of(kept.collectedDays.begin(), kept.collectedDays.end(),
                       [&days](int day) { return std::find(days.begin(), days.end(), day) == days.end(); });
}

Ref<SubscriptionSaleManager>& SubscriptionSaleManagerInstance() {
    static Ref<SubscriptionSaleManager> instance;
    return instance;
}

std::string PlatformName() {
    switch (TWGenericUtils::GetApplicationPlatform()) {
    case velisto::kPlatformGooglePlay: return "android";
    case velisto::kPlatformAmazon: return "amazon";
    // Every platform other than the two above is sent to the server as "ios".
    default: return "ios";
    }
}

} // namespace

SubscriptionSaleManager::SubscriptionSaleManager() {
    CreateRequiredFolders(nullptr);
    const std::string versionPath = VLSFileSaverAdapter::GetFilePathInDocuments(SSM_ASSET_VERSION_DATA);
    if (VLSFileSaverAdapter::FileExistAtPath(versionPath)) {
        const Ref<EngineObject> parsed =
            velisto::VLSJSONParser::ParseDataWithoutAutorelease(VLSFileSaverAdapter::GetFileFileContent(versionPath));
        // A file that is not an object counts as no installed art: every pack is fetched again.
        if (EngineDictionary* versions = tree::Dictionary(parsed.Get())) {
            for (const auto& [name, value] : tree::Entries(versions)) versionData[name] = tree::Int(value.Get());
        }
    }
    velisto::Observe(kDownloadCompleted, this, &SubscriptionSaleManager::ProcessDownloadCompleted);
    velisto::Observe(kDownloadFailedNotification, this,
                     [this](EngineObject* path) { HandleDownloadFailure(tree::Text(path)); });
}

SubscriptionSaleManager::~SubscriptionSaleManager() {
    // Both observers call into this object, so they must be gone before it is.
    velisto::StopObserving(kDownloadCompleted, this);
    velisto::StopObserving(kDownloadFailedNotification, this);
}

SubscriptionSaleManager* SubscriptionSaleManager::GetInstance() {
    if (!SubscriptionSaleManagerInstance()) SubscriptionSaleManagerInstance() = MakeRef<SubscriptionSaleManager>();
    return SubscriptionSaleManagerInstance();
}

// Drops the shared reference. The next GetInstance builds a new manager that has no user, platform
// or version until InitManager runs again.
void SubscriptionSaleManager::Purge() { SubscriptionSaleManagerInstance() = nullptr; }

void SubscriptionSaleManager::InitManager() {
    // These three go out as parameters of the request below and of every later collect call, so
    // they are set first.
    platform = PlatformName();
    userID = whitelabel::PlayerService().GetUserIdWithPrefix();
    version = TWGenericUtils::GetGameVersion();
    GetActiveSubscriptionSale();
}

void SubscriptionSaleManager::GetActiveSubscriptionSale() {
    const Callback onSuccess(this, [this](EngineObject* reply) { ActiveSubscriptionSuccess(reply); });
    const Callback onFailure(this, [] { velisto::Post(kGetActiveFailed); });
    JSONRPCClient::CallServerMethodWithParams(onSuccess, onFailure, kActiveMethod, {userID, platform, version});
}

void SubscriptionSaleManager::ActiveSubscriptionSuccess(EngineObject* reply) {
    velisto::Post(kGetActiveSuccess);
    // A reply without this key leaves the kept records as they are.
    if (tree::Has(reply, "subscriptionArray"))
        SetActiveSubscriptionPacksFromData(tree::Child(reply, "subscriptionArray"));
}

void SubscriptionSaleManager::SetActiveSubscriptionPacksFromData(EngineObject* data) {
    engine::Log("sale vo dic : %s", velisto::VLSJSONParser::GetJsonString(data).c_str());
    EngineDictionary* reply = tree::Dictionary(data);
    if (!reply) return;
    const std::string packName = tree::Text(reply, "packName");
    // A known pack's record is changed in place, never replaced, so a popup opened on it sees the
    // new values.
    Ref<SubscriptionSaleVO> record = getSaleVOFromPackName(packName);
    if (record && IsBehind(reply, *record)) {
        engine::Log("SubscriptionSaleManager: kept pack \"%s\" on day %d over an older record", packName.c_str(),
                    record->nextDay);
        return;
    }
    const bool isNew = !record;
    if (isNew) record = MakeRef<SubscriptionSaleVO>();

    record->packName = packName;
    record->subscriptionPeriod = tree::Int(reply, "subscriptionPeriod");
    record->nextDay = tree::Int(reply, "nextDay");
    record->nextAvailableTime = tree::Int64(reply, "nextAvailableTime");
    record->endTime = tree::Int64(reply, "endTime");
    record->status = tree::Text(reply, "status");
    // The art fields and the collected days keep their old values when the reply omits them. The
    // fields above are overwritten by every accepted reply.
    if (tree::Has(reply, "assetVersion")) record->assetVersion = tree::Int(reply, "assetVersion");
    if (tree::Has(reply, "assetChecksum")) record->assetChecksum = tree::Text(reply, "assetChecksum");
    if (tree::Has(reply, "assetUrl")) {
        record->assetUrl = tree::Text(reply, "assetUrl");
        // This compares the record's assetVersion with the installed one, so it must follow the
        // version and pack name assignments above.
        GetOrHandlePopupTexture(record.Get());
    }
    if (tree::Has(reply, "collectedDays")) record->collectedDays = CollectedDays(reply);
    // Worked out afresh at each merge: a pack bought again in the same run can be collected again.
    const bool hasNextCoins = tree::Has(reply, "nextCoins");
    record->nextCoins = hasNextCoins ? tree::Int64(reply, "nextCoins") : 0;
    // Either sign is enough: no coins announced for a next day, or a next day past the period,
    // such as day 31 of 30.
    record->isCompleted = !hasNextCoins || record->nextDay > record->subscriptionPeriod;

    if (isNew) {
        engine::Log("sale vo dic already available false");
        engine::Log("sale vo dic pack name : %s", packName.c_str());
        activeSubscriptionPacks.push_back(record);
    }
}

SubscriptionSaleVO* SubscriptionSaleManager::getSaleVOFromPackName(const std::string& packName) const {
    for (const Ref<SubscriptionSaleVO>& record : activeSubscriptionPacks) {
        if (record->packName == packName) return record.Get();
    }
    return nullptr;
}

SubscriptionSaleVO* SubscriptionSaleManager::GetActiveSubscriptionSaleVO(bool claimableOnly) const {
    for (const Ref<SubscriptionSaleVO>& record : activeSubscriptionPacks) {
        if (!record) continue;
        if (record->isCompleted || record->GetRemainingEndTime() < 0 || record->status.empty()) return nullptr;
        if (!claimableOnly) return record.Get();
        // A waiting record becomes claimable by the clock alone: once less than one second is left
        // it is returned, with no new reply needed to change its status.
        if (record->status == kAvailableStatus || record->GetRemainingWaitTime() < 1) return record.Get();
    }
    return nullptr;
}

void SubscriptionSaleManager::ShowSubscriptionCollectPopup(bool claimableOnly) {
    SubscriptionSaleVO* record = GetActiveSubscriptionSaleVO(claimableOnly);
    if (!record) return;
    TWPopupManager::GetInstance()->AddPopup(SubscriptionSaleCollect::Create(record).Get(), false);
}

void SubscriptionSaleManager::CollectSubscriptionSale(const SubscriptionSaleVO& record) {
    TWGenericUtils::GetInstance()->ShowLoader();
    // The pack name is copied into the callback because the record is only borrowed for this call
    // and the reply comes later. The loader shown above is hidden on both outcomes.
    const Callback onSuccess(
        this, [this, packName = record.packName](EngineObject* reply) { CollectSuccess(reply, packName); });
    const Callback onFailure(this, [] {
        TWGenericUtils::GetInstance()->HideLoader();
        velisto::Post(kCollectFailed);
    });
    JSONRPCClient::CallServerMethodWithParams(
        onSuccess, onFailure, kCollectMethod,
        {userID, record.packName, std::to_string(record.nextDay), platform, version});
}

// Moves the claimable record on by one day without a server reply. A repeated call for the same
// day does nothing, since the first one already raised nextDay above it.
void SubscriptionSaleManager::MarkDayCollected(int day) {
    SubscriptionSaleVO* record = GetActiveSubscriptionSaleVO(true);
    // A record that names a later day has heard of this one already.
    if (!record || day < record->nextDay) return;
    if (!record->IsRewardCollected(day)) record->collectedDays.push_back(day);
    record->nextDay = day + 1;
    record->status = kWaitingStatus;
    // The days run whole up to the end, so the next one opens as many days before it as are left from it on. Counted
    // back from the end it never opens early, which would have it collected twice.
    record->nextAvailableTime = record->endTime - (record->subscriptionPeriod - day) * kSaleSecondsPerDay;
    // Collecting day 30 of 30 sets nextDay to 31, which closes the subscription just as a merged
    // reply without coins would.
    if (record->nextDay > record->subscriptionPeriod) {
        record->nextCoins = 0;
        record->isCompleted = true;
    }
}

void SubscriptionSaleManager::CollectSuccess(EngineObject* reply, const std::string& packName) {
    // A reply without a status is handled as an invalid pack: it is reported, and no record or
    // balance changes.
    const std::string status = tree::Text(reply, "status", "invalidPack");
    if (status == "invalidPack") {
        ReportSubscriptionError("CollectSubscriptionSaleSuccess:invalidPack");
    } else {
        // A claimed day is merged as well as reported, so the record catches up with the server
        // even though no coins are credited here.
        SetActiveSubscriptionPacksFromData(tree::Child(reply, "subscriptionArray"));
        if (status == "claimed") ReportSubscriptionError("CollectSubscriptionSaleSuccess:claimed");
        if (status == "success") {
            // The coins are credited here, once per reply, so that a popup closed before the reply misses nothing.
            CreditCollectedDay(reply, packName);
            // The lobby's button and the calendar read the player service's calendar, which this reply does not reach.
            whitelabel::PlayerService().MarkSubscriptionDayCollected(tree::Int(reply, "rewardedDay"));
        }
    }
    // Posted for every status, including an invalid pack, so an observer has to read the status in
    // the reply before it treats the day as paid.
    velisto::Post(kCollectSuccess, reply);
    TWGenericUtils::GetInstance()->HideLoader();
}

void SubscriptionSaleManager::CreditCollectedDay(const EngineObject* reply, const std::string& packName) {
    // The player service answers a repeated request with its first reply, whose coins were credited when it came.
    const int day = tree::Int(reply, "rewardedDay");
    const std::int64_t periodEnd = tree::Int64(tree::Child(reply, "subscriptionArray"), "endTime");
    // The period's end is part of the key so that a renewal pays again: day 3 of a period ending
    // at 1000 is credited once, and day 3 of the same pack's period ending at 2000 is credited
    // separately. The insert is both the test and the record of it.
    if (!creditedDays.emplace(packName, periodEnd, day).second) {
        engine::Log("SubscriptionSaleManager: day %d of pack \"%s\" was credited already", day, packName.c_str());
        return;
    }
    const std::int64_t coins = tree::Int64(reply, "coinsRewarded");
    const std::string source = "purchase_bonus_day" + std::to_string(day);
    // Stays as the event's detail when the pack name is empty or the store has no package for it.
    std::string details = "notAvailable";
    if (!packName.empty()) {
        if (const TWCoinPackageVO* pack = TWInAppManager::GetInstance()->GetInAppVOWithOutPackName(packName))
            details = pack->analyticsName;
    }
    whitelabel::Casino().TriggerMachineEventCoinSource(SourceType::Paid, source, coins, details, "");
    // The event above is sent in any case; the coins are added only when the user data exists.
    if (auto* record = sunnyCove::SunnyUserData::GetInstance()) record->AddCoinAfterPurchase(coins);
}

std::string SubscriptionSaleManager::PackFolder(const std::string& packName) {
    return VLSFileSaverAdapter::GetFilePathInDocuments("Assets") + "/" + SSM_RES_FOLDER + "/" + packName;
}

void SubscriptionSaleManager::CreateRequiredFolders(const SubscriptionSaleVO* record) {
    // Parents come before children, so no step depends on missing parents being created for it. A
    // null record creates just the shared folders.
    CreateFolder(AssetRoot());
    CreateFolder(ResourceFolder());
    CreateFolder(ResourceFolder() + "/" + SSM_RES_FOLDER_LTEM);
    if (record) CreateFolder(ResourceFolder() + "/" + record->packName);
}

// Both device layouts must exist, so a half-installed pack counts as absent. The folder must end
// in a slash because the name is appended directly.
bool SubscriptionSaleManager::IsLayoutFilesAvailable(const std::string& folder, const std::string& name) {
    return VLSFileSaverAdapter::FileExistAtPath(folder + name + "_layout_iPad.json") &&
           VLSFileSaverAdapter::FileExistAtPath(folder + name + "_layout_iPhone5.json");
}

int SubscriptionSaleManager::InstalledVersion(const std::string& packName) const {
    const auto found = versionData.find(packName);
    // A pack never installed counts as version 0, so a record that asks for version 1 or higher
    // triggers a download.
    return found == versionData.end() ? 0 : found->second;
}

// Returns the path stem of the installed art, or an empty string after asking for a download. For
// art named "gold.zip" the stem ends in "gold", to which the layout suffixes are added. With
// version 3 installed, a record at 3 uses it and one at 4 fetches anew.
std::string SubscriptionSaleManager::GetOrHandlePopupTexture(SubscriptionSaleVO* record) {
    if (!record || !HasSafeNames(*record)) return {};
    const std::string folder = PackFolder(record->packName) + "/";
    const std::string name = Stem(FileName(record->assetUrl));
    if (IsLayoutFilesAvailable(folder, name) && InstalledVersion(record->packName) >= record->assetVersion) {
        return folder + name;
    }
    DownloadResource(record);
    return {};
}

bool SubscriptionSaleManager::IsDownloading(const std::string& fileName) const {
    return downloadList.count(fileName) != 0;
}

int SubscriptionSaleManager::getDownloadRetryCount() const { return downloadRetryCount; }

void SubscriptionSaleManager::DownloadResource(SubscriptionSaleVO* record) {
    if (!record || record->assetUrl.empty()) return;
    // Names from the server or the sheet that could leave the pack's folder download and remove nothing.
    if (!HasSafeNames(*record)) {
        engine::Log("SubscriptionSaleManager: refused the art names of pack \"%s\"", record->packName.c_str());
        return;
    }
    const std::string file = FileName(record->assetUrl);
    // This has to come before the folder is emptied, or a second request would delete the file
    // that a running transfer is writing there.
    if (IsDownloading(file)) return;
    const std::string folder = PackFolder(record->packName);
    VLSFileSaverAdapter::RemoveAllFiles(folder, true);
    CreateRequiredFolders(record);
    const Ref<RemoteDownloader> transfer = MakeRef<RemoteDownloader>(this);
    downloaders.push_back(transfer);
    // Registered before the transfer starts, so even a quick result finds its entry. The key is
    // the last part of the path passed to StartDownload, which is how the handlers look it up.
    downloadList[file] = record;
    const std::string url = TWGame::GenerateAssetURL(record->assetUrl);
    transfer->StartDownload(url, folder + "/" + file, true);
}

void SubscriptionSaleManager::DownloadAllAssetsFromGD() {
    for (const Ref<SubscriptionSalePackVO>& row : tree::Each<SubscriptionSalePackVO>(
             whitelabel::GameData().GetVOArray<SubscriptionSalePackVO>("subscriptionSale"))) {
        // This record carries just the fields the art check needs and is not added to the active
        // packs, so art can be fetched ahead for packs the player does not own.
        const Ref<SubscriptionSaleVO> record = MakeRef<SubscriptionSaleVO>();
        record->packName = row->packName;
        record->assetUrl = row->assetUrl;
        record->assetVersion = row->assetVersion;
        GetOrHandlePopupTexture(record.Get());
    }
}

// The notification keeps the path alive until the main loop has handled it.
void SubscriptionSaleManager::DownloadCompleted(const std::string& path) {
    velisto::Post(kDownloadCompleted, VLSString::createWithString(path));
}

void SubscriptionSaleManager::DownloadFailed(const std::string& path) {
    velisto::Post(kDownloadFailedNotification, VLSString::createWithString(path));
}

void SubscriptionSaleManager::ProcessDownloadCompleted(EngineObject* pathObject) {
    const std::string path = tree::Text(pathObject);
    if (path.empty()) return HandleDownloadFailure(path);
    const auto found = downloadList.find(FileName(path));
    // An entry is removed once its result is handled, so a second notification for the same file
    // ends here.
    if (found == downloadList.end()) return;
    const Ref<SubscriptionSaleVO> record = found->second;
    // An archive at "gold/gold.zip" is unpacked into "gold_tmp" beside the pack's folder, and
    // cutting the four characters of "_tmp" gives "gold" again. A failed unpacking therefore never
    // mixes partial files into the final folder. Leftovers of an earlier attempt are removed
    // first.
    const std::string temporary = VLSString::getStringByRemovingLastPathComponent(path) + "_tmp";
    VLSFileSaverAdapter::RemoveAllFiles(temporary, true);
    const std::string final = temporary.substr(0, temporary.size() - 4);
    if (!VLSFileSaverAdapter::ExtractFilesIn(path, temporary)) {
        // RemoveFileInDocuments takes a path relative to the documents folder, so the prefix is
        // checked and then cut off.
        if (path.rfind(Documents(), 0) == 0)
            VLSFileSaverAdapter::RemoveFileInDocuments(path.substr(Documents().size()));
        VLSFileSaverAdapter::RemoveAllFiles(temporary, true);
        return HandleDownloadFailure(path);
    }
    versionData[record->packName] = record->assetVersion;
    SaveVersionData();
    // Clears the final folder, including the archive that was downloaded into it, before the
    // unpacked files take its place.
    VLSFileSaverAdapter::RemoveAllFiles(final, true);
    VLSFileSaverAdapter::MoveFileInDocumentFrom(temporary, final);
    downloadList.erase(found);
    downloadRetryCount = 0;
}

void SubscriptionSaleManager::HandleDownloadFailure(const std::string& path) {
    if (path.empty()) {
        // Without a path the failed transfer cannot be identified, so all entries are dropped; any
        // left behind would make IsDownloading block later requests for that file.
        downloadList.clear();
        downloadRetryCount = 0;
        return;
    }
    const auto found = downloadList.find(FileName(path));
    if (found == downloadList.end()) return;
    // Holds the record through the erase below. The erase has to precede the retry, because
    // DownloadResource returns at once for a file still listed.
    const Ref<SubscriptionSaleVO> record = found->second;
    downloadList.erase(found);
    // One count serves all packs: every retry raises it, and a successful install of any pack sets
    // it back to zero.
    if (downloadRetryCount < SSM_DOWNLOAD_RETRY) {
        DownloadResource(record.Get());
        ++downloadRetryCount;
    }
}

void SubscriptionSaleManager::SaveVersionData() const {
    std::string json = "{";
    for (const auto& [name, installed] : versionData) {
        // Only the opening brace is there before the first entry, so a longer text means a comma
        // is due. Two packs give {"gold":3,"silver":1}, the object form that the constructor reads
        // back.
        if (json.size() > 1) json += ",";
        json += velisto::QuoteJsonText(name) + ":" + std::to_string(installed);
    }
    VLSFileSaverAdapter::SaveFileContentToDocuments(SSM_ASSET_VERSION_DATA, json + "}");
}

} // namespace tarnwick
