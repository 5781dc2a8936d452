/*
 * Loads sale and cart records, first from a bundled file and then from the server, and finishes
 * the asset download of each sale. The first GetInstance call builds the manager, registers its
 * observers and reads the defaults; InitManager later sends the request whose reply replaces those
 * records. A finished download comes back as a notification to SaleDownloaded, which checks,
 * unpacks and validates the archive before marking the sale ready and noting its checksum in the
 * local data. The loading sequence waits on the sales step, so both reply handlers report to it.
 */
#include "store/sales/TWSalesManager.h"

#include "core/TWGame.h"
#include "core/loading/TWGameLoader.h"
#include "core/loading/TWSequenceController.h"
#include "data/player/TWUserDataManager.h"
#include "engine/base/Log.h"
#include "foundation/MD5.h"
#include "foundation/SavedDocuments.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSFileSaverAdapter.h"
#include "foundation/VLSJSONParser.h"
#include "foundation/VLSNotificationCenter.h"
#include "foundation/VLSString.h"
#include "net/rpc/JSONRPCClient.h"
#include "services/device/TWGenericUtils.h"
#include "store/purchases/TWInAppEvents.h"
#include "store/sales/SalesAccess.h"
#include "store/sales/TWSaleEvent.h"
#include "store/sales/TWSalesVO.h"

namespace tarnwick {
namespace {

using velisto::VLSFileSaverAdapter;

constexpr char kLocalDataFile[] = "LocalData.json";
constexpr char kPackageDefaults[] = "TW_BUNDLE_PURCHASE_CART_DATA";
constexpr const char* kSalePurchaseSuccess = TWInAppEvents::SalePurchaseSuccess;
constexpr const char* kNormalPurchaseSuccess = TWInAppEvents::NormalPurchaseSuccess;
/// Downloads of a sound archive that would not unpack, after the first.
constexpr int kUnpackRetries = 3;
/// Downloads of an archive whose digest was wrong, after the first: the count is checked before it is raised.
constexpr int kChecksumRetries = 2;

// Holds the owning reference in a function-local static, so it is created on first use and
// GetInstance and Purge work on the same one.
Ref<TWSalesManager>& SalesManagerInstance() {
    static Ref<TWSalesManager> instance;
    return instance;
}

// Relative to the documents folder; the calls that read and save the file take it in that form,
// unlike the full path from GetAssetFolder.
std::string LocalDataPath() { return std::string(TWSalesManager::kAssetFolder) + "/" + kLocalDataFile; }

} // namespace

std::string TWSalesManager::saleFontName;
std::string TWSalesManager::saleTimerFontName;
float TWSalesManager::timerFontScale = 1.0f;
float TWSalesManager::priceLabelScale = 1.0f;
TWSalesManager::Colour TWSalesManager::priceLabelColor;

// Only the first name reaches an unset timer font: calling this with "A" and then "B" leaves
// labels on "B" and the timer on "A".
void TWSalesManager::SetFontName(const std::string& name) {
    saleFontName = name;
    if (saleTimerFontName.empty()) saleTimerFontName = name;
}

TWSalesManager* TWSalesManager::GetInstance() {
    Ref<TWSalesManager>& instance = SalesManagerInstance();
    if (!instance) {
        // Published before it is set up: the records built from the package defaults ask for it.
        instance = Ref<TWSalesManager>::Adopt(new TWSalesManager);
        instance->InitObserver();
    }
    return instance;
}

TWSalesManager& Sales() { return *TWSalesManager::GetInstance(); }

void TWSalesManager::Purge() { SalesManagerInstance() = nullptr; }

std::string TWSalesManager::GetAssetFolder(const std::string& name) {
    return VLSFileSaverAdapter::GetFilePathInDocuments(std::string(kAssetFolder) + "/" + name);
}

// Each call builds new records, so pointers taken from an earlier dictionary do not refer to the
// ones returned here.
EngineDictionary* TWSalesManager::GetVODictionary(EngineArray* sales, const std::string& keyField) {
    EngineDictionary* records = EngineDictionary::Create();
    for (EngineDictionary* entry : TWBasicVO::RowsOf(sales)) {
        Ref<TWSalesVO> record = MakeRef<TWSalesVO>();
        record->InitWithDictionary(entry);
        records->Set(entry->GetText(keyField), record);
    }
    return records;
}

// The dictionaries, tracker and local data are set before ReadPackageDefaults, because the records
// it builds can already call back into this manager.
void TWSalesManager::InitObserver() {
    purchaseCartSales = MakeRef<EngineDictionary>();
    taggedSales = MakeRef<EngineDictionary>();
    salesCartIndex = MakeRef<EngineDictionary>();
    eventTracker = MakeRef<TWSaleEvent>();
    ReadLocalData();
    velisto::Observe(TWSalesVO::kDownloadCompleted, this, &TWSalesManager::SaleDownloaded);
    velisto::Observe(kSalePurchaseSuccess, this, &TWSalesManager::SalePurchased);
    velisto::Observe(kNormalPurchaseSuccess, this, &TWSalesManager::SalePurchased);
    ReadPackageDefaults();
    openedFromPromoWidget = false;
}

// The first three observers mirror InitObserver; the refresh observer is registered only at times,
// so its flag decides whether there is one to remove.
TWSalesManager::~TWSalesManager() {
    velisto::StopObserving(TWSalesVO::kDownloadCompleted, this);
    velisto::StopObserving(kSalePurchaseSuccess, this);
    velisto::StopObserving(kNormalPurchaseSuccess, this);
    if (refreshObserved) velisto::StopObserving(TWUserDataManager::RefreshUserDataSucess, this);
}

// With nothing saved, an empty dictionary takes its place, so SaleDownloaded can add entries
// without checking for null.
void TWSalesManager::ReadLocalData() {
    using velisto::saved_documents::Shape;
    const Ref<EngineObject> saved = velisto::saved_documents::Read(LocalDataPath(), Shape::kDictionary);
    localData = saved ? tree::Dictionary(saved.Get()) : EngineDictionary::Create();
}

// If the bundled file yields no dictionary, the empty collections from InitObserver stay in place.
void TWSalesManager::ReadPackageDefaults() {
    const std::string path = VLSFileSaverAdapter::GetFilePathInBundle(kPackageDefaults, "json");
    EngineDictionary* defaults =
        tree::Dictionary(velisto::VLSJSONParser::ParseData(VLSFileSaverAdapter::GetFileFileContent(path)));
    if (defaults) ReplaceSales(defaults);
}

// Swaps all three collections together and merges nothing. Retry counts and the ready mark live on
// the records, and nothing here carries them over from the old ones.
void TWSalesManager::ReplaceSales(EngineDictionary* source) {
    setPurchaseCartSales(GetVODictionary(tree::Array(source, "purchaseCarts"), "type"));
    setTaggedSales(GetVODictionary(tree::Array(source, "sales"), "tag"));
    setSalesCartIndex(tree::Dictionary(source, "salesCartIndex"));
}

void TWSalesManager::SaveLocal() {
    VLSFileSaverAdapter::SaveFileContentToDocuments(LocalDataPath(), velisto::VLSJSONParser::GetJsonString(localData));
}

// Takes effect only if called before InitManager, which reads the flag to skip the server request.
// Null data leaves the flag as it was.
void TWSalesManager::InitTestSale(EngineDictionary* saleData) {
    if (saleData) testSaleActive = true;
}

void TWSalesManager::InitManager() {
    using velisto::TWGenericUtils;
    saleAlreadyShownForSession = false;
    // A test sale stands in for the server's; the loading step must not wait for a reply that never comes.
    if (testSaleActive) return velisto::TWSequenceController::ProcessCompleted(TWGameLoader::LoadingSalesData);
    const auto platform = TWGenericUtils::GetApplicationPlatform();
    // Any platform other than the two tested here is sent as "ios".
    const char* store = platform == velisto::kPlatformGooglePlay ? "android"
                        : platform == velisto::kPlatformAmazon   ? "amazon"
                                                                 : "ios";
    VLSFileSaverAdapter::CreateFolderInPath(VLSFileSaverAdapter::GetFilePathInDocuments(kAssetFolder));
    velisto::JSONRPCClient::CallServerMethodWithParams(
        Callback(this, &TWSalesManager::GetAllSalesEventSucess),
        Callback(this, &TWSalesManager::GetAllSalesEventFailed), "TimeEventData.getSalesV1",
        {TWGame::GetUserDataManager()->GetUserIdWithPrefix(), store, TWGenericUtils::GetVersionName()});
}

void TWSalesManager::GetAllSalesEventSucess(EngineDictionary* reply) {
    engine::Log(" GetAllSalesEventSucess %s", velisto::VLSJSONParser::GetJsonString(reply).c_str());
    // Reported before the status is checked, so a refused reply still lets loading go on, with the
    // earlier sales left untouched.
    velisto::TWSequenceController::ProcessCompleted(TWGameLoader::LoadingSalesData);
    if (!tree::Bool(reply, "status")) return;

    appId = tree::Text(reply, "appId");
    ReplaceSales(reply);
    eventTracker->TrackQueue();
    // Existence alone decides: an expired or sold-out new-player sale still counts.
    TWGame::GetInstance()->HandleEvent(GetTaggedSale(TWSalesVO::Tag::NPS) ? "NPS_ACTIVE" : "NPS_INACTIVE");
    // Only the inactive case is announced here; SALE_ACTIVE is raised by SaleDownloaded, once a
    // sale's assets have been unpacked and validated.
    if (!GetActiveSale()) TWGame::GetInstance()->HandleEvent("SALE_INACTIVE");
    SaveLocal();
    if (TWCartDelegate* delegate = cartDelegate.Get()) delegate->OnSalesDataUpdated();
}

// The records already held, such as the package defaults, remain in use.
void TWSalesManager::GetAllSalesEventFailed(EngineObject* /*failure*/) {
    velisto::TWSequenceController::ProcessFailed(TWGameLoader::LoadingSalesData);
}

// Runs once per finished download, and a retry leads back here through the same notification. Each
// failed step returns early, so the ready mark and the saved checksum are reached only after
// digest, unpacking and validation have all passed.
void TWSalesManager::SaleDownloaded(TWSalesVO* sale) {
    if (!sale || sale->GetArchivePath().empty()) return;
    const std::string archive = sale->GetArchivePath();
    // A missing file gives an empty digest, so it takes the same retry path as a damaged archive
    // whenever the sale has a checksum.
    const std::string digest = VLSFileSaverAdapter::FileExistAtPath(archive) ? MD5::digestFile(archive) : "";
    if (sale->checksum != digest) {
        // Counting from 0, the values 0, 1 and 2 each start another download and 3 does not: three
        // repeats, matching the limit for unpacking below.
        if (sale->downloadRetryCount <= kChecksumRetries) sale->StartDownload(archive);
        ++sale->downloadRetryCount;
        return;
    }
    if (!VLSFileSaverAdapter::ExtractFilesIn(archive, GetAssetFolder(sale->saleId))) {
        // A sound archive that will not unpack is fetched again, as often as a damaged one.
        if (sale->unpackRetryCount++ < kUnpackRetries) sale->StartDownload(archive);
        return;
    }
    // A failed validation is not retried here; the sale stays unready and its archive stays on
    // disk.
    if (!sale->ValidateFile(GetAssetFolder(sale->saleId))) return;
    sale->isAssetReady = true;
    // The archive is deleted only now that its unpacked files have been validated, since the
    // retries above still need its path.
    VLSFileSaverAdapter::RemoveFileInDocuments(std::string(kAssetFolder) + "/" + sale->GetArchiveName());
    // An existing entry is reused, so other marks stored for this sale survive and only its
    // checksum is overwritten.
    EngineDictionary* entry = tree::Dictionary(localData, sale->saleId);
    if (!entry) {
        entry = EngineDictionary::Create();
        localData->Set(sale->saleId, entry);
    }
    entry->Set("checksum", velisto::VLSString::createWithString(sale->checksum));
    SaveLocal();
    // Asks about any active sale, not necessarily the one just downloaded.
    if (GetActiveSale()) TWGame::GetInstance()->HandleEvent("SALE_ACTIVE");
}

void TWSalesManager::setEventTracker(TWSaleEvent* tracker) { eventTracker = tracker; }
void TWSalesManager::setLastPurchased(EngineDictionary* purchase) { lastPurchased = purchase; }
void TWSalesManager::setPurchaseCartSales(EngineDictionary* sales) { purchaseCartSales = sales; }
void TWSalesManager::setTaggedSales(EngineDictionary* sales) { taggedSales = sales; }
void TWSalesManager::setSalesCartIndex(EngineDictionary* index) { salesCartIndex = index; }

// Entries leave in the order they were queued: after "a" and "b", the calls return "a", "b" and
// then an empty string. The text is moved out before the pop destroys its slot.
std::string TWSalesManager::TakeQueuedSale() {
    if (saleFlowQueue.empty()) return {};
    std::string entry = std::move(saleFlowQueue.front());
    saleFlowQueue.pop_front();
    return entry;
}

} // namespace tarnwick
