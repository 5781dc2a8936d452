/*
 * Fetches the limited-time events from the server one type at a time and holds their envelopes by
 * eventId. InitManager sets up the factory, the player's identity and the saved envelopes before
 * the first fetch; each reply adds new envelopes, links them to their parents and starts their
 * downloads, then moves on to the next type. From then on the envelopes and their records report
 * by notification, and the manager answers by retrying downloads, keeping the list of active
 * events and saving. A purchase is matched with the offer last given to WatchForLTEMPurchase.
 */
#include "store/sales/LTEventManager.h"

#include "casino/app/SunnyCoveUtils.h"
#include "core/TWGame.h"
#include "core/TWGameDelegate.h"
#include "data/player/TWUserDataManager.h"
#include "engine/base/Log.h"
#include "foundation/SavedDocuments.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSFileSaverAdapter.h"
#include "foundation/VLSJSONParser.h"
#include "foundation/VLSNotificationCenter.h"
#include "foundation/VLSString.h"
#include "net/rpc/JSONRPCClient.h"
#include "services/analytics/TarnwickAnalyticsManager.h"
#include "services/device/TWGenericUtils.h"
#include "store/sales/InAppOfferVO.h"
#include "store/sales/LTAbstractEventVO.h"
#include "store/sales/LTEMEventVO.h"
#include "store/sales/LTInfoVO.h"
#include "store/sales/SCCLTEMFactory.h"

#include <algorithm>

namespace tarnwick {
namespace {

using velisto::VLSFileSaverAdapter;

/// Downloads of a failed or damaged pack, after the first.
constexpr int kDownloadRetries = 3;

// The reference can be emptied again, so PurgeManager can drop the manager and a later GetInstance
// makes a new one.
Ref<LTEventManager>& LTEventManagerInstance() {
    static Ref<LTEventManager> instance;
    return instance;
}

/// The envelope notifications that the manager hears, and what it does with each.
struct Handler {
    const char* name;
    void (LTEventManager::*handle)(LTEMEventVO*);
};

// One table serves both AddObservers and RemoveObservers, so an entry added here is observed and
// released alike.
constexpr Handler kEnvelopeHandlers[] = {
    {LTEMEventVO::kDownloadCompleted, &LTEventManager::DownloadCompleted},
    {LTEMEventVO::kDownloadFailed, &LTEventManager::DownloadFailed},
    {LTAbstractEventVO::kEventEnabled, &LTEventManager::EnableEvents},
    {LTAbstractEventVO::kEventDisabled, &LTEventManager::DisableEvents},
    {LTInfoVO::kInfoEnabled, &LTEventManager::EnableEvents},
    {LTInfoVO::kInfoDisabled, &LTEventManager::DisableEvents},
};

std::string StoreWord() {
    const auto code = velisto::TWGenericUtils::GetApplicationPlatform();
    // Every platform code other than these two gives "ios".
    return code == velisto::kPlatformGooglePlay ? "android" : code == velisto::kPlatformAmazon ? "amazon" : "ios";
}

} // namespace

LTEventManager::LTEventManager() : events(MakeRef<EngineDictionary>()), enabledEvents(MakeRef<EngineDictionary>()) {}

LTEventManager::~LTEventManager() { RemoveObservers(); }

LTEventManager* LTEventManager::GetInstance() {
    Ref<LTEventManager>& instance = LTEventManagerInstance();
    if (!instance) instance = Ref<LTEventManager>::Adopt(new LTEventManager);
    return instance;
}

void LTEventManager::PurgeManager() {
    Ref<LTEventManager>& instance = LTEventManagerInstance();
    if (!instance) return;
    // The observers hold a plain pointer to the manager, so they go before the reference that may
    // be its last.
    instance->RemoveObservers();
    instance->ResetManager();
    instance = nullptr;
}

void LTEventManager::ResetManager() {
    activeEvents.clear();
    setCurrInAppOfferVO(nullptr);
    eventFactory = nullptr;
}

// Returns a copy, so a caller can walk it while events are enabled or disabled. Like GetEventData,
// it does not create a manager just to answer.
std::vector<Ref<LTEMEventVO>> LTEventManager::GetActiveEvents() {
    return LTEventManagerInstance() ? LTEventManagerInstance()->activeEvents : std::vector<Ref<LTEMEventVO>>();
}

LTEMEventVO* LTEventManager::GetEventData(const std::string& eventId) {
    return LTEventManagerInstance() ? tree::Object<LTEMEventVO>(LTEventManagerInstance()->events, eventId) : nullptr;
}

void LTEventManager::InitManager(LTEventFactoryAbstract* factory) {
    // The factory has to be set before LoadLocalData, since each envelope read there asks it for a
    // record. The three identity values below are sent with every fetch and must also be in place
    // first.
    eventFactory = factory;
    setUserID(TWGame::GetUserDataManager()->GetUserIdWithPrefix());
    setPlatform(StoreWord());
    setVersion(velisto::TWGenericUtils::GetVersionName());
    // The events download their assets again at every start.
    VLSFileSaverAdapter::RemoveFileInDocuments(LTEMEventVO::kResourceFolder);
    VLSFileSaverAdapter::CreateFolderInPath(VLSFileSaverAdapter::GetFilePathInDocuments(LTEMEventVO::kResourceFolder));
    LoadLocalData();
    AddObservers();
    GetEvents(LTEMEventVO::kInfoType);
    // The first call has a fetch under way, so this type normally just waits in the queue until
    // GetEventSucess asks for it.
    GetEvents(LTEMEventVO::kOfferType);
}

void LTEventManager::LoadLocalData() {
    using velisto::saved_documents::Shape;
    const Ref<EngineObject> document = velisto::saved_documents::Read(kSavedFile, Shape::kDictionary);
    const EngineDictionary* saved = tree::Dictionary(document.Get());
    for (const auto& [key, value] : tree::Entries(saved)) {
        EngineDictionary* parameters = tree::Dictionary(value.Get());
        if (!parameters) continue;
        Ref<LTEMEventVO> envelope = MakeRef<LTEMEventVO>();
        envelope->SetIsLocalData(true);
        // Nothing is stored here: the envelope enters the events table itself while it is being
        // read, and the table keeps it after this local reference is gone.
        envelope->InitWithDictionary(parameters);
    }
}

void LTEventManager::AddObservers() {
    for (const Handler& handler : kEnvelopeHandlers) {
        // An object of another class arrives as null, so each handler in the table checks for
        // that.
        velisto::Observe(handler.name, this, [this, handle = handler.handle](EngineObject* object) {
            (this->*handle)(dynamic_cast<LTEMEventVO*>(object));
        });
    }
    velisto::Observe(kNextEventData, this, &LTEventManager::GetNextEventData);
    velisto::Observe(LTEMEventVO::kSaveEvent, this, &LTEventManager::SaveToLocal);
}

void LTEventManager::RemoveObservers() {
    for (const Handler& handler : kEnvelopeHandlers) velisto::StopObserving(handler.name, this);
    velisto::StopObserving(kNextEventData, this);
    velisto::StopObserving(LTEMEventVO::kSaveEvent, this);
    velisto::StopObserving(ItemPurchaseSuccess, this);
    watchingPurchase = false;
}

// Adds the type to the queue and sends a request only when none is under way. An empty type adds
// nothing and just resumes with the first in line.
void LTEventManager::GetEvents(const std::string& type) {
    if (!type.empty()) pendingEventTypes.push_back(type);
    if (fetchInFlight || pendingEventTypes.empty()) return;
    fetchInFlight = true;
    velisto::JSONRPCClient::CallServerMethodWithParams(Callback(this, &LTEventManager::GetEventSucess),
                                                       Callback(this, &LTEventManager::GetEventFailed), kFetchMethod,
                                                       {pendingEventTypes.front(), userID, platform, version});
}

void LTEventManager::GetEventSucess(EngineDictionary* reply) {
    // Cleared first, because GetEvents would otherwise refuse to send the next type at the end of
    // this method.
    fetchInFlight = false;
    EngineArray* listed = tree::Array(reply, "events");
    for (EngineDictionary* entry : tree::Each<EngineDictionary>(listed)) {
        // A saved envelope keeps its values; only the ids that are new here are read from the reply.
        if (LTEMEventVO* known = GetEventData(tree::Text(entry, "eventId"))) {
            // Being listed lets a saved envelope start its download and spares it from the
            // clean-up in GetNextEventData.
            known->SetIsLocalData(false);
            continue;
        }
        Ref<LTEMEventVO> envelope = MakeRef<LTEMEventVO>();
        envelope->InitWithDictionary(entry);
    }
    if (pendingEventTypes.empty()) return;
    const std::string type = pendingEventTypes.front();
    // An empty list still counts as fetched, and its type's saved envelopes are gone through too;
    // a reply with no list posts kNoEvents.
    if (listed) {
        velisto::Post(kEventsFetched, velisto::VLSString::createWithString(type));
        InitDownloadManager(listed, type);
    } else {
        velisto::Post(kNoEvents, velisto::VLSString::createWithString(type));
    }
    // The type leaves the queue only after it was handled, and before the next step, which would
    // otherwise fetch it again.
    pendingEventTypes.pop_front();
    GetNextEventData(nullptr);
}

void LTEventManager::GetEventFailed(EngineObject* /*failure*/) {
    // The failed type stays first in line for the next fetch.
    fetchInFlight = false;
    velisto::Post(kFetchingFailed);
}

void LTEventManager::GetNextEventData(EngineObject* /*ignored*/) {
    // While a type is still waiting, also after a failed fetch, no saved event is ended: the
    // server has not yet had its say on all of them.
    if (!pendingEventTypes.empty()) return GetEvents("");
    // Every type was fetched: a saved event that the server no longer lists is over.
    for (LTEMEventVO* envelope : tree::Each<LTEMEventVO>(events)) {
        if (envelope->IsLocalData()) envelope->DisableEvent();
    }
}

void LTEventManager::InitDownloadManager(EngineArray* /*listed*/, const std::string& type) {
    engine::Log("LTEventManager::InitDownloadManager");
    const std::vector<Ref<LTEMEventVO>> envelopes = tree::Each<LTEMEventVO>(events);
    // All parents are linked before the first download starts, because an event enabled or ended
    // in the second loop may already look for its child. A parent of another type is found only if
    // it is in the table by now.
    for (LTEMEventVO* envelope : envelopes) {
        if (envelope->type == type) envelope->InitLTEventsWithParents();
    }
    for (LTEMEventVO* envelope : envelopes) {
        if (envelope->type != type) continue;
        velisto::Post(kStartEventDownload, envelope);
        envelope->StartDownload();
    }
}

void LTEventManager::DownloadCompleted(LTEMEventVO* event) {
    if (!event) return;
    // Every completion is handled, also after an event that had no asset to download.
    enabledEvents->Set(event->eventId, event);
    event->DownloadCompleted();
}

void LTEventManager::DownloadFailed(LTEMEventVO* event) {
    // A pack that keeps failing is fetched as often as a sale's damaged one, not for ever.
    if (event && event->downloadRetryCount++ < kDownloadRetries) event->StartDownload();
}

void LTEventManager::SaveToLocal(EngineObject* /*ignored*/) { SaveLTEMData(false); }

// Rewrites the whole file from the events table. An ordinary save keeps ended events too; only on
// the way to the background are they left out and their asset folders deleted.
void LTEventManager::SaveLTEMData(bool goingToBackground) {
    EngineDictionary* saved = EngineDictionary::Create();
    for (const auto& [key, value] : tree::Entries(events)) {
        LTEMEventVO* envelope = dynamic_cast<LTEMEventVO*>(value.Get());
        if (!envelope) continue;
        if (goingToBackground) {
            // Runs before the check below, so an event that ends itself in this call is already
            // dropped by this save.
            envelope->EventOnBackground();
            if (envelope->IsEventDisabled()) {
                // The folder's path contains the eventId, so the names are checked before anything
                // is deleted.
                if (envelope->HasSafeNames()) VLSFileSaverAdapter::RemoveFileInDocuments(envelope->ResourceFolder());
                continue;
            }
        }
        // Writes the current fields, such as the local use count and the receipt time, back into
        // the parameters that are saved on the next line.
        envelope->UpdateVODictionary();
        saved->Set(key, envelope->getParameters());
    }
    VLSFileSaverAdapter::SaveFileContentToDocuments(kSavedFile, velisto::VLSJSONParser::GetJsonString(saved));
}

// Offers go to the front and everything else to the back, so the first element is an offer
// whenever there is one. With an information event active, enabling offers A and then B gives B,
// A, information event, and GetActiveEvent returns B.
void LTEventManager::EnableEvents(LTEMEventVO* event) {
    if (!event) return;
    if (event->type == LTEMEventVO::kOfferType) {
        activeEvents.insert(activeEvents.begin(), event);
        velisto::Post(kEnabledEventAdded, event);
    } else {
        activeEvents.emplace_back(event);
    }
}

void LTEventManager::DisableEvents(LTEMEventVO* event) {
    if (!event) return;
    std::erase_if(activeEvents, [event](const Ref<LTEMEventVO>& active) { return active.Get() == event; });
    // Posted even if the event was not in the active list.
    velisto::Post(kDisabledEventRemoved, event);
}

LTEMEventVO* LTEventManager::GetActiveEvent() const {
    if (activeEvents.empty() || activeEvents.front()->type != LTEMEventVO::kOfferType) return nullptr;
    return activeEvents.front();
}

// Takes the event out of enabledEvents only; it stays in the events table and, if active, in the
// active list.
void LTEventManager::RemoveEvent(LTEMEventVO* event) {
    if (event) enabledEvents->Remove(event->eventId);
}

// Has to follow the same layout as LTEMEventVO::ResourceFolder, where the packs are unpacked.
std::string LTEventManager::ResourceFullPath(const std::string& eventId, const std::string& resourceName) {
    return VLSFileSaverAdapter::GetFilePathInDocuments(LTEMEventVO::kResourceFolder) + "/" + eventId + "/" +
           resourceName;
}

void LTEventManager::setEvents(EngineDictionary* value) {
    if (value != events.Get()) events = value;
}

void LTEventManager::setEnabledEvents(EngineDictionary* value) {
    if (value != enabledEvents.Get()) enabledEvents = value;
}

void LTEventManager::setCurrInAppOfferVO(InAppOfferVO* offer) {
    if (offer != currInAppOfferVO.Get()) currInAppOfferVO = offer;
}

void LTEventManager::setCurrLTEMEventVO(LTEMEventVO* event) {
    if (event != currLTEMEventVO.Get()) currLTEMEventVO = event;
}

// A second call before a purchase only replaces the offer. The flag prevents a second observer,
// which would count one purchase twice.
void LTEventManager::WatchForLTEMPurchase(InAppOfferVO* offer) {
    setCurrInAppOfferVO(offer);
    if (!watchingPurchase) velisto::Observe(ItemPurchaseSuccess, this, &LTEventManager::LTEMPurchaseSuccess);
    watchingPurchase = true;
}

void LTEventManager::LTEMPurchaseSuccess() {
    velisto::StopObserving(ItemPurchaseSuccess, this);
    watchingPurchase = false;
    // This reference keeps the offer alive until the end of the method, whatever the calls below
    // do to currInAppOfferVO.
    Ref<InAppOfferVO> offer = currInAppOfferVO;
    if (!offer) return;
    sunnyCove::SunnyCoveUtils* utils = sunnyCove::SunnyCoveUtils::GetInstance();
    if (utils && !utils->getSaleAnalyticsNameForGUI().empty()) {
        const std::string screen = TWGame::GetTWGameDelegate()->getActiveScreenName();
        TarnwickAnalyticsManager::GetInstance()->TrackGUI(utils->getSaleAnalyticsNameForGUI(), "purchase",
                                                          "open_from_" + screen, "", "", "", TrackingTarget::All,
                                                          utils->getSaleAnalyticsEventIDForGUI(), "");
        // Cleared after use, so that a later purchase is not tracked under the same sale.
        utils->setSaleAnalyticsNameForGUI("");
        utils->setSaleAnalyticsEventIDForGUI("");
    }
    offer->ItemUsed();
    // The single offer counts the use first, then its envelope does. If the event is no longer in
    // the table, only the offer counts it.
    if (LTEMEventVO* envelope = GetEventData(offer->GetEventID())) envelope->EventUsed();
    setCurrInAppOfferVO(nullptr);
}

} // namespace tarnwick
