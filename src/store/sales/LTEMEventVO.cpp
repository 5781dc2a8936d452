/*
 * Carries one limited-time event from its parsed parameters to its end. A first reading stamps the
 * receipt time, arms the expiry timer and registers the envelope under its eventId, or hands the
 * values to the envelope already registered there. The manager then calls StartDownload; the
 * transfer's callbacks only post notifications, which the manager answers on the main loop with
 * the check, the unpacking and EnableDownloadedEvent. After that, a status reply, a use by the
 * player or the expiry timer can end the event, and for an event with an LTMEventVO each of these
 * goes through EnableChildEvent to start its successor.
 */
#include "store/sales/LTEMEventVO.h"

#include "engine/base/Log.h"
#include "foundation/ErrorReport.h"
#include "foundation/MD5.h"
#include "foundation/TextSafety.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSFileSaverAdapter.h"
#include "foundation/VLSNotificationCenter.h"
#include "foundation/VLSString.h"
#include "foundation/VLSTimer.h"
#include "foundation/VLSUtils.h"
#include "net/rpc/JSONRPCClient.h"
#include "services/device/TWGenericUtils.h"
#include "store/sales/LTEventManager.h"
#include "store/sales/LTEventTime.h"
#include "store/sales/LTInfoVO.h"
#include "store/sales/SCCLTEMFactory.h"

namespace tarnwick {
namespace {

using velisto::VLSFileSaverAdapter;

constexpr char kStatusMethod[] = "TimeEventData.getEventStatus";
constexpr char kUseMethod[] = "TimeEventData.updateEventStatus";
constexpr char kNoParent[] = "0";

// Takes what follows the last dot, without the dot: "pack.tar.gz" gives "gz". A name with no dot,
// or with a dot at its very end, gives an empty string.
std::string Extension(const std::string& name) {
    const std::size_t dot = name.find_last_of('.');
    return dot == std::string::npos ? std::string() : name.substr(dot + 1);
}

std::string Documents(const std::string& relative) { return VLSFileSaverAdapter::GetFilePathInDocuments(relative); }

} // namespace

// The transfer and both timers were given this object to call back, so they are stopped before its
// members go away.
LTEMEventVO::~LTEMEventVO() {
    if (downloader) downloader->Flush();
    lt_time::DropTimer(updateStatusTimer);
    lt_time::DropTimer(expiryGMCTime);
}

void LTEMEventVO::MapFields(VOFields& fields) {
    fields.Bind("assetUrl", assetUrl);
    fields.Bind("checksum", checksum);
    fields.Bind("data", data);
    fields.Bind("remainingTime", remainingTime);
    fields.Bind("eventId", eventId);
    fields.Bind("type", type);
    fields.Bind("userType", userType);
    fields.Bind("tags", tags);
    fields.Bind("parentId", parentId);
    fields.Bind("availability", availability);
    fields.Bind("userCount", userCount);
    fields.Bind("usedCount", usedCount);
    // These two are the envelope's own bookkeeping; a dictionary without them must not reset the
    // uses counted or the receipt time.
    fields.BindOrKeep("localUserEventUsedCount", localUserEventUsedCount);
    fields.BindOrKeep("eventLocalTime", eventLocalTime);
}

void LTEMEventVO::SetVOVariables() {
    const std::int64_t receivedBefore = eventLocalTime;
    TWBasicVO::SetVOVariables();
    // A fresh or re-read envelope starts its clock now; one read back from the file keeps its receipt time.
    if (eventLocalTime == receivedBefore) eventLocalTime = lt_time::DeviceTime();
    SetReminingTimer();
    LTEventManager* manager = LTEventManager::GetInstance();
    LTEMEventVO* known = LTEventManager::GetEventData(eventId);
    // Another envelope already owns this id. It takes over the new parameters and counts as listed
    // by the server, while this one makes no record and stays out of the table.
    if (known && known != this) {
        known->UpdateLTEMVO(getParameters());
        known->SetIsLocalData(false);
        return;
    }
    // On a later reading the record exists already, so only the fields and the timer are renewed
    // and the record keeps its state.
    if ((type == kInfoType && LTInfoVO) || (type != kInfoType && LTMEventVO)) return;
    MakeRecord();
    manager->getEvents()->Set(eventId, this);
}

// Fills one of two slots by type: infoPopup goes to LTInfoVO, every other type to LTMEventVO.
// Without a factory the slot stays null, which the users of both slots check for.
void LTEMEventVO::MakeRecord() {
    LTEventFactoryAbstract* factory = LTEventManager::GetInstance()->GetLTEventFactoryAbstract();
    Ref<LTAbstractEventVO> record = factory ? factory->AllocateAndInitWithData(type, data) : nullptr;
    if (type == kInfoType) {
        setLTInfoVO(dynamic_cast<tarnwick::LTInfoVO*>(record.Get()));
    } else {
        setLTMEventVO(record);
    }
}

void LTEMEventVO::SetVODictionary() {
    TWBasicVO::SetVODictionary();
    if (LTMEventVO) LTMEventVO->UpdateLTEMVO();
}

void LTEMEventVO::UpdateLTEMVO(const EngineDictionary* changes) {
    UpdateParameters(changes);
    SetVOVariables();
}

void LTEMEventVO::setDownloader(RemoteDownloader* value) {
    if (value != downloader.Get()) downloader = value;
}

void LTEMEventVO::setLTMEventVO(LTAbstractEventVO* record) {
    if (record != LTMEventVO.Get()) LTMEventVO = record;
}

void LTEMEventVO::setLTInfoVO(tarnwick::LTInfoVO* record) {
    if (record != LTInfoVO.Get()) LTInfoVO = record;
}

// Works out what is left from the receipt time, so time spent with the game closed counts too.
// With remainingTime 3600 and eventLocalTime 1000, a call at 1600 arms the timer for 3000 seconds;
// a call at 4600 or later ends the event at once.
void LTEMEventVO::SetReminingTimer() {
    const std::int64_t elapsed = lt_time::DeviceTime() - eventLocalTime;
    if (elapsed >= remainingTime) return DisableEvent();
    const std::int64_t left = remainingTime - elapsed;
    engine::Log("SetReminingTimer with delay localTimeDiff %lld", static_cast<long long>(left));
    lt_time::ReplaceTimer(expiryGMCTime, left, Callback(this, &LTEMEventVO::DisableEvent));
}

std::int64_t LTEMEventVO::GetReminingTimer() const { return remainingTime + eventLocalTime - lt_time::DeviceTime(); }

// Also reached from SetReminingTimer while the envelope is first being read, before there is a
// record; then only the flag is set and a save is requested.
void LTEMEventVO::DisableEvent() {
    isEventDisabled = true;
    lt_time::DropTimer(expiryGMCTime);
    // The local reference keeps the record alive through the calls below, even if one of them
    // replaces LTMEventVO.
    if (Ref<LTAbstractEventVO> record = LTMEventVO) {
        record->ClearLocalEventData();
        record->OfferDisabled();
        EnableChildEvent();
    }
    velisto::Post(kSaveEvent, this);
}

bool LTEMEventVO::HasSafeNames() const {
    return velisto::IsSafePathComponent(eventId) &&
           (assetUrl.empty() || velisto::IsSafePathComponent(velisto::VLSString::getLastPathComponent(assetUrl)));
}

std::string LTEMEventVO::ResourceFolder() const { return std::string(kResourceFolder) + "/" + eventId + "/"; }

// Builds the path of the downloaded file relative to the documents folder. For an assetUrl ending
// in "pack.zip" the extension is "zip" and the stem is the first 8 - 3 - 1 = 4 characters, "pack";
// AppendSuffix joins them again.
std::string LTEMEventVO::DownloadName() const {
    const std::string file = velisto::VLSString::getLastPathComponent(assetUrl);
    const std::string extension = Extension(file);
    const std::string stem = extension.empty() ? file : file.substr(0, file.size() - extension.size() - 1);
    return std::string(kResourceFolder) + "/" + velisto::VLSUtils::AppendSuffix(stem, extension);
}

// Does nothing while the envelope is known only from the saved file; the manager clears
// isLocalData once the server lists the event.
void LTEMEventVO::StartDownload() {
    if (isLocalData) return;
    // Names from the server that could leave the events' folder touch no file: the event stays off.
    if (!HasSafeNames()) {
        engine::Log("LTEMEventVO: refused the asset names of event \"%s\"", eventId.c_str());
        return;
    }
    // An existing folder is taken as the finished assets, which is why a failed unpacking has to
    // remove it.
    if (VLSFileSaverAdapter::FileExistAtPath(Documents(ResourceFolder()))) return EnableDownloadedEvent();
    // With no asset there is no transfer, but the event still takes the usual route through the
    // manager. fileLocalPath stays empty and tells DownloadCompleted so.
    if (assetUrl.empty()) return velisto::Post(kDownloadCompleted, this);
    if (downloader) downloader->Flush();
    Ref<RemoteDownloader> transfer = MakeRef<RemoteDownloader>(this);
    setDownloader(transfer);
    transfer->setResumeDownload(true);
    fileLocalPath = Documents(DownloadName());
    transfer->StartDownload(assetUrl, fileLocalPath, false);
}

// The notification holds the envelope until the main loop has handled it; the table holds it for good.
void LTEMEventVO::DownloadCompleted(const std::string& /*path*/) { velisto::Post(kDownloadCompleted, this); }

void LTEMEventVO::DownloadFailed(const std::string& /*path*/) { velisto::Post(kDownloadFailed, this); }

void LTEMEventVO::DownloadCompleted() {
    if (fileLocalPath.empty()) {
        // Nothing was downloaded: an information event needs no asset, an offer without one stays off.
        if (type == kInfoType) EnableDownloadedEvent();
        return;
    }
    const std::string relative = DownloadName();
    // The check comes before the unpacking because the archive is deleted afterwards. The text
    // must match exactly, letter case included. The damaged file is removed before the failure is
    // posted, so the manager's retry does not find it.
    if (MD5::digestFile(fileLocalPath) != checksum) {
        VLSFileSaverAdapter::RemoveFileInDocuments(relative);
        velisto::Post(kDownloadFailed, this);
        engine::Log("MD5 CHECK FAILED");
        return;
    }
    // Any other file is used as it was downloaded and stays in place. The comparison is
    // case-sensitive, so "ZIP" is not unpacked.
    if (Extension(fileLocalPath) != "zip") return EnableDownloadedEvent();
    const std::string folder = Documents(ResourceFolder());
    VLSFileSaverAdapter::CreateFolderInPath(folder);
    const bool unpacked = VLSFileSaverAdapter::ExtractFilesIn(fileLocalPath, folder);
    VLSFileSaverAdapter::RemoveFileInDocuments(relative);
    if (unpacked) {
        engine::Log("ExtractFiles Completed");
        return EnableDownloadedEvent();
    }
    engine::Log("ExtractFiles Failed");
    // A partial folder would be taken for the assets at the next try.
    VLSFileSaverAdapter::RemoveFileInDocuments(ResourceFolder());
    velisto::Post(kDownloadFailed, this);
    velisto::ReportErrorFromMainThread("LTEM ERROR", "Extracting Failed -> eventId:" + eventId +
                                                         ", Platform:" + velisto::TWGenericUtils::GetPlatform());
}

void LTEMEventVO::EnableDownloadedEvent() {
    canUseEvent = true;
    if (type == kInfoType) {
        if (LTInfoVO) LTInfoVO->InitAndEnable(eventId);
        return;
    }
    if (!LTMEventVO) {
        velisto::ReportError("LTEMEventVO::EnableDownloadedEvent()", "[getLTMEventVO()] NULL)");
        return;
    }
    // An availability of 0 means no limit shared by all players, so there is no count to ask the
    // server for.
    if (LTMEventVO->SetLTEventID(eventId) && availability != 0) ScheduleStatus();
}

void LTEMEventVO::ScheduleStatus() {
    lt_time::ReplaceTimer(updateStatusTimer, kStatusInterval, Callback(this, &LTEMEventVO::UpdateStatus));
}

void LTEMEventVO::UpdateStatus() {
    LTEventManager* manager = LTEventManager::GetInstance();
    // One key per event, so that one event's question does not swallow another's.
    velisto::JSONRPCClient::CallServerMethodWithParams(
        Callback(this, &LTEMEventVO::UpdateStatusCallSucess), Callback(this, &LTEMEventVO::UpdateStatusCallFailed),
        std::string(kStatusMethod) + "|" + eventId,
        {eventId, manager->getUserID(), manager->getPlatform(), manager->getVersion()});
}

// Shared by the status question and the report of a use. The reply has to be read into the fields
// first, because EndIfUsedUpByAll compares the new usedCount.
void LTEMEventVO::MergeStatus(EngineDictionary* reply) {
    UpdateParameters(tree::Dictionary(reply, "data"));
    SetVOVariables();
    velisto::Post(kStatusUpdated, this);
    EndIfUsedUpByAll();
}

void LTEMEventVO::EndIfUsedUpByAll() {
    if (availability == 0 || usedCount < availability || !LTMEventVO) return;
    LTMEventVO->OfferDisabled();
    EnableChildEvent();
}

void LTEMEventVO::UpdateStatusCallSucess(EngineDictionary* reply) {
    // Success and failure both arm the next question, so one failed call does not stop the
    // polling.
    ScheduleStatus();
    MergeStatus(reply);
}

void LTEMEventVO::UpdateStatusCallFailed(EngineObject* /*failure*/) { ScheduleStatus(); }

// The use is reported to the server in any case; the local count is kept and saved only when
// userCount sets a limit per player. With userCount 3, the third use ends the offer and turns to
// its successor.
void LTEMEventVO::EventUsed() {
    UpdateUsedCount();
    if (userCount == 0) return;
    ++localUserEventUsedCount;
    velisto::Post(kSaveEvent, this);
    if (localUserEventUsedCount >= userCount && LTMEventVO) {
        LTMEventVO->OfferDisabled();
        EnableChildEvent();
    }
}

void LTEMEventVO::UpdateUsedCount() {
    LTEventManager* manager = LTEventManager::GetInstance();
    velisto::JSONRPCClient::CallServerMethodWithParams(
        Callback(this, &LTEMEventVO::UpdateUsedCountCallSucess),
        Callback(this, &LTEMEventVO::UpdateUsedCountCallFailed), std::string(kUseMethod) + "|" + eventId,
        {eventId, manager->getUserID(), manager->getPlatform(), manager->getVersion()});
}

void LTEMEventVO::UpdateUsedCountCallSucess(EngineDictionary* reply) { MergeStatus(reply); }

// Gives 0 when usedCount has overshot, as with 103 of 100, but also for an event without a shared
// limit. IsUsedUp tells the two apart.
int LTEMEventVO::RemainingCount() const { return std::max(0, availability - usedCount); }

bool LTEMEventVO::IsUsedUp() const {
    return (availability != 0 && usedCount >= availability) || (userCount != 0 && localUserEventUsedCount >= userCount);
}

void LTEMEventVO::InitLTEventsWithParents() {
    // A missing parent id, like "0", means no parent; an unknown one links nothing.
    if (parentId.empty() || parentId == kNoParent) return;
    if (LTEMEventVO* found = LTEventManager::GetEventData(parentId); found && found != this) SetParent(found);
}

// Links both ways with weak references, so neither event keeps the other alive. A parent has room
// for one child: the last one linked replaces the earlier.
void LTEMEventVO::SetParent(LTEMEventVO* event) {
    parent = event;
    if (event) event->child = this;
}

// With a limit per player, the successor waits until this player has reached it, even when the
// event ended by time or for all players. With userCount 3 and 2 local uses nothing happens.
void LTEMEventVO::EnableChildEvent() {
    if (userCount != 0 && localUserEventUsedCount < userCount) return;
    LTEMEventVO* next = child.Get();
    if (!next) return;
    // The successor's assets are not in place yet, so the flag only records that its turn has
    // come.
    if (!next->canUseEvent) {
        next->canEnableSuccessiveEvent = true;
        return;
    }
    if (next->LTMEventVO) next->LTMEventVO->EnableSuccessiveEvent();
}

void LTEMEventVO::EventOnBackground() {
    if (LTMEventVO) LTMEventVO->LTEventOnBackground();
}

} // namespace tarnwick
