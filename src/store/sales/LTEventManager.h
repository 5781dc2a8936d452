#pragma once

#include "engine/base/EngineObject.h"
#include "engine/base/Ref.h"

#include <deque>
#include <string>
#include <vector>

class EngineArray;
class EngineDictionary;

namespace tarnwick {

class InAppOfferVO;
class LTEMEventVO;
class LTEventFactoryAbstract;

/// Keeps the platform's limited-time events: fetches them one type at a time, merges them with the ones saved at the
/// last run, starts their downloads, lists those that run now and saves them all again.
class LTEventManager : public EngineObject {
public:
    static constexpr const char* kSavedFile = "LTEMEventJsonData.json";
    static constexpr const char* kFetchMethod = "TimeEventData.getEvents";
    static constexpr const char* ItemPurchaseSuccess = "LTEventManagerEvents::ItemPurchasedSuccess";
    static constexpr const char* kEventsFetched = "LTEventManagerEvents::EventsFetched";
    static constexpr const char* kNoEvents = "LTEventManagerEvents::NoEvents";
    static constexpr const char* kFetchingFailed = "LTEventManagerEvents::EventFetchingFailed";
    static constexpr const char* kStartEventDownload = "LTEventManagerEvents::StartEventDownload";
    static constexpr const char* kEnabledEventAdded = "LTEventManagerEvents::EnabledEventAdded";
    static constexpr const char* kDisabledEventRemoved = "LTEventManagerEvents::DisabledEventRemoved";
    static constexpr const char* kNextEventData = "LTEventManagerEvents::GetNextEventDataNotification";

    static LTEventManager* GetInstance();
    static void PurgeManager();
    /// A copy of the events that run now: offers first, newest first, then the others, oldest first.
    static std::vector<Ref<LTEMEventVO>> GetActiveEvents();
    /// Null when the manager knows no such event.
    static LTEMEventVO* GetEventData(const std::string& eventId);

    ~LTEventManager() override;

    /// The factory makes the records of the app's event types.
    void InitManager(LTEventFactoryAbstract* factory);
    void ResetManager();
    void LoadLocalData();
    void AddObservers();
    void RemoveObservers();
    void GetEvents(const std::string& type);
    void GetEventSucess(EngineDictionary* reply);
    void GetEventFailed(EngineObject* failure);
    void GetNextEventData(EngineObject* ignored);
    void InitDownloadManager(EngineArray* events, const std::string& type);
    void DownloadCompleted(LTEMEventVO* event);
    void DownloadFailed(LTEMEventVO* event);
    void SaveToLocal(EngineObject* ignored);
    void SaveLTEMData(bool goingToBackground);
    void ApplicationDidEnterBackground() { SaveLTEMData(true); }
    void EnableEvents(LTEMEventVO* event);
    void DisableEvents(LTEMEventVO* event);
    /// The newest offer, when one leads the list.
    LTEMEventVO* GetActiveEvent() const;
    void RemoveEvent(LTEMEventVO* event);
    /// The full path of a downloaded resource of an event.
    static std::string ResourceFullPath(const std::string& eventId, const std::string& resourceName);
    LTEventFactoryAbstract* GetLTEventFactoryAbstract() const { return eventFactory; }
    /// Waits for the purchase of the offer.
    void WatchForLTEMPurchase(InAppOfferVO* offer);
    void LTEMPurchaseSuccess();

    EngineDictionary* getEvents() const { return events; }
    void setEvents(EngineDictionary* value);
    EngineDictionary* getEnabledEvents() const { return enabledEvents; }
    void setEnabledEvents(EngineDictionary* value);
    const std::string& getUserID() const { return userID; }
    void setUserID(const std::string& value) { userID = value; }
    const std::string& getPlatform() const { return platform; }
    void setPlatform(const std::string& value) { platform = value; }
    const std::string& getVersion() const { return version; }
    void setVersion(const std::string& value) { version = value; }
    InAppOfferVO* getCurrInAppOfferVO() const { return currInAppOfferVO; }
    void setCurrInAppOfferVO(InAppOfferVO* offer);
    LTEMEventVO* getCurrLTEMEventVO() const { return currLTEMEventVO; }
    void setCurrLTEMEventVO(LTEMEventVO* event);
    bool IsFetching() const { return fetchInFlight; }
    std::size_t PendingTypes() const { return pendingEventTypes.size(); }

private:
    LTEventManager();

    bool fetchInFlight = false;
    std::deque<std::string> pendingEventTypes;
    Ref<LTEventFactoryAbstract> eventFactory;
    Ref<EngineDictionary> events;
    Ref<EngineDictionary> enabledEvents;
    std::string userID;
    std::string platform;
    std::string version;
    Ref<InAppOfferVO> currInAppOfferVO;
    Ref<LTEMEventVO> currLTEMEventVO;
    std::vector<Ref<LTEMEventVO>> activeEvents;
    bool watchingPurchase = false;
};

} // namespace tarnwick
