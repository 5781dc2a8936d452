/*
 * Turns one sale record from the server into state the store can use: packs, time left, purchase
 * limits and asset files. SetVOVariables drives it: the base class reads the fields, the packs are
 * built from them, the clock is stamped, the request is tracked, and the first asset is checked or
 * downloaded. TWSalesManager's local data remembers checksums and tracked requests, while purchase
 * counts live in the player's parameters. A download ends with a posted notification and leaves
 * isAssetReady as it was. The layout lookups read the folder named after the sale id.
 */
#include "store/sales/TWSalesVO.h"

#include "core/TWGame.h"
#include "data/player/TWUserData.h"
#include "display/EngineUtils.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "foundation/TextSafety.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSFileSaverAdapter.h"
#include "foundation/VLSJSONParser.h"
#include "foundation/VLSNotificationCenter.h"
#include "foundation/VLSString.h"
#include "store/sales/SaleFileNames.h"
#include "store/sales/TWSaleEvent.h"
#include "store/sales/TWSalesManager.h"

namespace tarnwick {
namespace {

using velisto::VLSFileSaverAdapter;

constexpr char kAllCategories[] = "all";

std::int64_t Now() { return engine::Clock::Seconds(); }

std::string DeviceWord() {
    const velisto::EngineUtils* device = velisto::EngineUtils::GetInstance();
    if (device->getIsIPad()) return "iPad";
    return device->getIsIPhone5() ? "iPhone5" : "iPhone4";
}

// Falls back to the "all" entry when the element has no dictionary for the category; null when it
// has neither.
EngineDictionary* CategoryPack(const EngineObject* element, const std::string& category) {
    if (EngineDictionary* pack = tree::Dictionary(element, category)) return pack;
    return tree::Dictionary(element, kAllCategories);
}

} // namespace

TWSalesVO::~TWSalesVO() {
    if (remoteDownloader) remoteDownloader->Flush();
}

void TWSalesVO::MapFields(VOFields& fields) {
    fields.Bind("saleId", saleId);
    fields.Bind("eventId", eventId);
    fields.Bind("saleName", saleName);
    fields.Bind("analyticsName", analyticsName);
    fields.Bind("assets", assets);
    fields.Bind("packs", packs);
    fields.Bind("remainingTime", remainingTime);
    fields.Bind("timer", timer);
    fields.Bind("showSweepstakeInfo", showSweepstakeInfo);
    fields.Bind("monetizationCategory", monetizationCategory);
    fields.Bind("userPurchasableType", userPurchasableType);
    fields.Bind("userPurchasableCount", userPurchasableCount);
    fields.Bind("disableLocalSaving", disableLocalSaving);
    fields.Bind("type", type);
    fields.Bind("tag", tag);
    fields.Bind("saleType", saleType);
    fields.BindOrKeep("saleVersion", saleVersion);
    fields.Read("tagTimer", tagTimer);
    fields.Bind("pushToCart", pushToCart);
}

void TWSalesVO::SetVOVariables() {
    // Set before the base call, so that a version read there replaces the default. Set afterwards,
    // it would overwrite the server's value, and ValidateFile would skip its "v2" name check.
    saleVersion = "v1";
    TWBasicVO::SetVOVariables();
    SetUpPacks();
    // remainingTime counts from this moment. Clearing openedAt makes a tag timer wait for
    // SetOpenTimer again.
    receivedAt = Now();
    openedAt = 0;
    if (saleType == "purchase_cart") TWSalesManager::GetInstance()->setSaleCartType(type);
    TrackRequest();
    CheckAssets();
}

// A tagged sale gets multiplier packs for the player's category alone, so its list may stay empty.
// An untagged one gets cart packs and retries with "all" when the category yields none;
// hasCategoryPacks turns false only on that retry, even if it finds nothing either.
void TWSalesVO::SetUpPacks() {
    hasCategoryPacks = true;
    if (!tag.empty()) {
        packVOs = GetVOVector<SalePackVO, SaleMultiplierPackVO>(packs, monetizationCategory);
        return;
    }
    packVOs = GetVOVector<SalePackVO, CartSalePackVO>(packs, monetizationCategory);
    if (packVOs.empty()) {
        packVOs = GetVOVector<SalePackVO, CartSalePackVO>(packs, kAllCategories);
        hasCategoryPacks = false;
    }
}

std::string TWSalesVO::GetArchiveName() const { return velisto::VLSString::getLastPathComponent(assetLink); }

bool TWSalesVO::HasSafeNames() const {
    return velisto::IsSafePathComponent(saleId) && velisto::IsSafePathComponent(GetArchiveName()) &&
           IsSafeFilePrefix(saleName);
}

// Looks at the first asset only. The unpacked folder is reused when the checksum stored under the
// sale id equals the server's and the files validate; otherwise the archive is fetched, unless a
// transfer is already running.
void TWSalesVO::CheckAssets() {
    const EngineDictionary* asset = tree::Dictionary(tree::At(assets, 0));
    if (!asset) return;
    assetLink = tree::Text(asset, "assetLink");
    checksum = tree::Text(asset, "checksum");
    // Cleared before the returns below, so that a record read again with no link, or with refused
    // names, does not keep the path of an earlier archive.
    archivePath.clear();
    if (assetLink.empty()) return;
    // A name from the server that could leave the sale's folder touches no file; the sale stays off.
    if (!HasSafeNames()) {
        engine::Log("TWSalesVO: refused the asset names of sale \"%s\"", saleId.c_str());
        return;
    }
    archivePath = TWSalesManager::GetAssetFolder(GetArchiveName());
    const EngineDictionary* saved = tree::Dictionary(TWSalesManager::GetInstance()->getLocalData(), saleId);
    if (saved && tree::Text(saved, "checksum") == checksum) {
        isAssetReady = ValidateFile(TWSalesManager::GetAssetFolder(saleId));
        if (isAssetReady) return;
        VLSFileSaverAdapter::RemoveFileInDocuments(std::string(TWSalesManager::kAssetFolder) + "/" + saleId);
    }
    if (!isDownloading) StartDownload(archivePath);
}

void TWSalesVO::StartDownload(const std::string& path) {
    if (!isDownloading) {
        isDownloading = true;
        downloadKeepAlive = this;
    }
    Ref<TWRemoteDownloader> downloader = MakeRef<TWRemoteDownloader>(this);
    setRemoteDownloader(downloader);
    downloader->StartDownload(assetLink, path, false);
}

void TWSalesVO::setRemoteDownloader(TWRemoteDownloader* downloader) {
    if (downloader == remoteDownloader.Get()) return;
    remoteDownloader = downloader;
}

void TWSalesVO::DownloadCompleted(const std::string& /*path*/) { FinishDownload(); }

void TWSalesVO::DownloadFailed(const std::string& /*path*/) { FinishDownload(); }

// Success and failure both end here and post the same notification, so its name does not tell an
// observer which one happened. The post comes before the reference is dropped, since dropping it
// may release the last hold on this object.
void TWSalesVO::FinishDownload() {
    velisto::Post(kDownloadCompleted, this);
    if (!isDownloading) return;
    isDownloading = false;
    // The queued notification holds the record from here on.
    downloadKeepAlive = nullptr;
}

// A folder without json or png files is not valid, because nothing sets the flag. Under "v2" a
// single name that does not start with saleName fails the whole folder: for "spring",
// "spring_bg.png" passes and "old_bg.png" does not. Json has to parse and a png has to be larger
// than zero bytes; other files are passed over.
bool TWSalesVO::ValidateFile(const std::string& folder) const {
    bool valid = false;
    for (const std::string& name : VLSFileSaverAdapter::GetAllFileNamesInPath(folder)) {
        if (name == "." || name == "..") continue;
        if (saleVersion == "v2" && name.rfind(saleName, 0) != 0) return false;
        const std::string path = folder + "/" + name;
        if (name.find("json") != std::string::npos) {
            if (!velisto::VLSJSONParser::ParseData(VLSFileSaverAdapter::GetFileFileContent(path))) return false;
            valid = true;
        } else if (name.find("png") != std::string::npos) {
            if (VLSFileSaverAdapter::GetFileSize(path) <= 0) return false;
            valid = true;
        }
    }
    return valid;
}

// Without a tag timer the time runs from the reading: 3600 seconds received at 1000 leave 3000 at
// 1600. With one it runs from the opening: 600 seconds opened at 1000 leave 350 at 1250. A tag
// timer not yet started gives 0 and posts nothing.
std::int64_t TWSalesVO::GetRemainingTime(TWSaleTimeOutDelegate* delegate) {
    if (tagTimer != 0 && openedAt == 0) return 0;
    const std::int64_t left = tagTimer == 0 ? remainingTime + receivedAt - Now() : tagTimer + openedAt - Now();
    if (left >= 0) return left;
    velisto::PostReplacing(TWSalesManager::TWSalesManagerSaleDisabled, this);
    if (delegate) delegate->SaleTimeOut();
    return 0;
}

void TWSalesVO::SetOpenTimer() {
    if (openedAt == 0) openedAt = Now();
}

// With a per-pack limit, one pack below its limit keeps the sale open. With a per-sale limit the
// packs share one count, so a pack that reports the limit closes it. A tag timer has to be started
// first, because its 0 seconds count as unavailable.
bool TWSalesVO::CheckForAvailablity() {
    if (GetRemainingTime(nullptr) == 0) return false;
    if (userPurchasableType == kNoLimit) return true;
    bool nothingBought = true;
    bool packStillOpen = false;
    for (int index = 0; index < tree::Count(packs); ++index) {
        if (PurchaseStatus(index, monetizationCategory)) {
            nothingBought = false;
        } else if (userPurchasableType == kLimitPerPack) {
            packStillOpen = true;
        }
    }
    return packStillOpen || nothingBought;
}

EngineDictionary* TWSalesVO::PurchaseCounts() {
    TWUserData* record = TWGame::GetUserData();
    EngineDictionary* parameters = record ? record->getParameters() : nullptr;
    if (!parameters) return nullptr;
    EngineDictionary* counts = tree::Dictionary(parameters, "saleData");
    if (!counts) {
        counts = EngineDictionary::Create();
        parameters->Set("saleData", counts);
    }
    return tree::Dictionary(counts, saleId + "_" + eventId);
}

bool TWSalesVO::PurchaseStatus(int index, const std::string& category) {
    const EngineDictionary* counts = PurchaseCounts();
    const EngineDictionary* pack = tree::Dictionary(tree::At(packs, index), category);
    if (!pack || !counts) return false;
    const std::string offerId = tree::Text(pack, "offerId");
    if (userPurchasableType == kNoLimit) return false;
    // One "count" covers the whole sale here, while the per-pack limit below reads the number
    // stored under the offer id. With a limit of 2, a count of 1 is still open and 2 is not.
    if (userPurchasableType == kLimitPerSale) return tree::Int(counts, "count") >= userPurchasableCount;
    if (!tree::Has(counts, offerId)) return false;
    return tree::Int(counts, offerId) >= userPurchasableCount;
}

EngineDictionary* TWSalesVO::GetPackData(int index) const {
    return CategoryPack(tree::At(packs, index), monetizationCategory);
}

EngineDictionary* TWSalesVO::GetPackData(const std::string& offerId) const {
    for (int index = tree::Count(packs) - 1; index >= 0; --index) {
        const EngineObject* element = tree::At(packs, index);
        if (!element) break;
        EngineDictionary* pack = CategoryPack(element, monetizationCategory);
        if (pack && tree::Text(pack, "offerId") == offerId) return pack;
    }
    return nullptr;
}

std::vector<std::string> TWSalesVO::GetPackIds() const {
    std::vector<std::string> ids;
    // One entry per index, so a position here is the pack's position in the sale;
    // PurchaseCartBase::AddSaleWidget builds its reward points in this order.
    for (int index = 0; index < tree::Count(packs); ++index) ids.push_back(tree::Text(GetPackData(index), "inAppPack"));
    return ids;
}

// Checks for the file with its suffix but returns the path without it: for "spring" and
// "_layout_iPad.json" the result ends in "/spring". Empty means a refused name or no such file.
std::string TWSalesVO::GetResourcePathForFile(const std::string& file, const std::string& suffix) const {
    if (!velisto::IsSafePathComponent(saleId) || !IsSafeFilePrefix(file)) return {};
    const std::string base = TWSalesManager::GetAssetFolder(saleId) + "/" + file;
    return VLSFileSaverAdapter::FileExistAtPath(base + suffix) ? base : std::string();
}

std::string TWSalesVO::GetResourcePath() const {
    return GetResourcePathForFile(saleName, "_layout_" + DeviceWord() + ".json");
}

std::string TWSalesVO::GetResourcePathForFileGroup(const std::string& group) const {
    static constexpr std::string_view kWidgetLayout = "_layout_widget";
    // The size test comes first because the subtraction in compare would wrap around for a group
    // shorter than the mark.
    const bool widget = group.size() >= kWidgetLayout.size() &&
                        group.compare(group.size() - kWidgetLayout.size(), kWidgetLayout.size(), kWidgetLayout) == 0;
    return GetResourcePathForFile(saleName + "_" + group, widget ? ".json" : "_layout_" + DeviceWord() + ".json");
}

std::string TWSalesVO::GetResourcePathForCustomFile(const std::string& name) const {
    return GetResourcePathForFile(saleName + "_" + name, "");
}

void TWSalesVO::TrackRequest() {
    TWSalesManager* sales = TWSalesManager::GetInstance();
    EngineDictionary* local = sales->getLocalData();
    const std::string key = saleId + "_" + eventId;
    // The key joins sale and event, so the same sale in a new event is tracked again. Without
    // local data nothing is tracked, as there would be no place for the mark that stops repeats.
    if (!local || local->Contains(key)) return;
    EngineDictionary* mark = EngineDictionary::Create();
    mark->Set("trackR", velisto::VLSString::createWithBool(true));
    local->Set(key, mark);
    sales->getEventTracker()->TrackRequest(analyticsName, saleId, eventId, monetizationCategory);
}

} // namespace tarnwick
