#pragma once

#include "data/config/TWBasicVO.h"
#include "data/player/TWUserDataUIRefreshDelegate.h"
#include "engine/base/EngineDictionary.h"
#include "engine/base/Weak.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

class EngineArray;

namespace tarnwick {

class FBAppRequestDetailsVO;
class TWGiftingConfig;
class TWGiftingDataVO;
class TWGiftUserBlob;

/// One friend on the social network.
class TWGiftingUserDetails : public TWBasicVO {
public:
    std::string id;
    std::string name;

protected:
    void MapFields(VOFields& fields) override {
        fields.Bind("id", id);
        fields.Bind("name", name);
    }
};

/// The sum and number of the gifts of one send or collection, for analytics.
struct LocalGiftData {
    void AddValue(std::int64_t value) {
        ++count;
        total += value;
    }

    std::int64_t total = 0;
    std::int64_t count = 0;
};

/// Sends, requests and collects gifts between friends, within the limits and cool-downs of each gift type, which it
/// counts in the player record's gift lists. Sends and requests go out as app requests of the social network; gifts
/// are collected through the player service. The game singleton owns it; it is set up again after every load.
class TWGiftingSystem : public EngineObject, public TWUserDataUIRefreshDelegate {
public:
    /// The gift centre's tab, while it is shown.
    class TWGiftingUIRefreshHandler : public virtual CallbackTarget {
    public:
        virtual void RefreshGiftUIData() = 0;
        virtual void RefreshUIAfterSendAll() = 0;
        virtual void RefreshUIAfterClaimAll() = 0;
        virtual void RemoveUI() = 0;
        virtual void RefreshUIAfterSurvey() = 0;
        virtual void ReloadCurrentTab() = 0;
    };

    /// The gift tile whose action is in flight.
    class TWGiftingDataRefreshHandler : public virtual CallbackTarget {
    public:
        virtual void HandleGiftingCollection() = 0;
        virtual void HandleGiftingSendData() = 0;
        virtual void HandleGiftingRequestData() = 0;
    };

    using Requests = std::map<std::string, Ref<FBAppRequestDetailsVO>>;
    using Friends = std::map<std::string, Ref<TWGiftingUserDetails>>;
    using Records = std::map<std::string, Ref<TWGiftUserBlob>>;

    TWGiftingSystem();
    ~TWGiftingSystem() override;

    // Set-up and registration.
    void InitManagerFromTWGame();
    void RefreshGiftDataBlob(EngineDictionary* sendDict, EngineDictionary* requestDict, EngineDictionary* claimDict);
    void InitManager();
    void SetUIRefreshHandler(TWGiftingUIRefreshHandler* handler) { uiHandler = handler; }
    void UnSetUIRefreshHandler() { uiHandler = nullptr; }
    /// Null clears it.
    void SetDataRefreshHandler(TWGiftingDataRefreshHandler* handler) { dataHandler = handler; }
    TWGiftingDataRefreshHandler* GetDataRefreshHandler() const { return dataHandler.Get(); }
    TWGiftingUIRefreshHandler* GetUIRefreshHandler() const { return uiHandler.Get(); }

    // Forwarded to the gift centre, when it is shown.
    void RefreshGiftUIData();
    void FBRefreshUI(EngineObject* ignored);
    void RemoveUI();
    void RefreshAfterSurvey();
    void UpdateUIAfterFetchingData(const std::string& tag, bool success, EngineDictionary* reply) override;

    // Configuration. The empty type is the default gift's.
    TWGiftingConfig* GetGiftConfig(const std::string& type) const;
    /// Seconds; 0 for a type without configuration.
    std::int64_t SendCoolDownTime(const std::string& type) const;
    std::int64_t ClaimCoolDownTime(const std::string& type) const;
    std::int64_t RequestCoolDownTime(const std::string& type) const;
    /// Seconds that a received gift of the type stays claimable: -1 for ever, 0 for a type without configuration.
    std::int64_t ClaimExpiryTime(const std::string& type) const;
    /// A new gift of the type, with its configured value.
    Ref<TWGiftingDataVO> GetGiftObject(const std::string& type) const;
    /// Replaces the configuration of the type.
    void SetGiftConfig(const std::string& type, TWGiftingConfig* config);
    const std::string& getDefaultGiftType() const { return defaultGiftType; }
    void setDefaultGiftType(const std::string& type) { defaultGiftType = type; }

    // Records: "send", "request" or "collect", by gift type (a collectible's value for "collectibles").
    /// Made when missing; null for another kind.
    TWGiftUserBlob* GetGiftBlobData(const std::string& kind, const std::string& key);
    void SaveSendListUserBlob();
    void SaveRequestListUserBlob();
    void SaveClaimListUserBlob();

    // Counts within the current windows.
    std::int64_t GetSendCountForGift(const std::string& type, const std::string& value);
    std::int64_t GetRequestCountForGift(const std::string& type, const std::string& value);
    std::int64_t GetClaimCountForGift(const std::string& type, const std::string& value);
    /// Limited by the number of friends.
    std::int64_t GetRemainingSendCount(const std::string& type, const std::string& value);
    std::int64_t GetRemainingAvailableSendCount(const std::string& type, const std::string& value);
    /// Limited by the gifts that wait.
    std::int64_t GetRemainingClaimCount(const std::string& type, const std::string& value);
    std::int64_t GetRemainingAvailableClaimCount(const std::string& type, const std::string& value);
    /// The received gifts of the default type, for the lobby's badge.
    int GetTotalClaimCountForDefaultGift() const;
    /// Whether the gift went to the friend within the send cool-down.
    bool GetSendStatus(const TWGiftingDataVO* gift, const TWGiftingUserDetails* user);

    // Received app requests.
    void GetAppRequestsFor(Requests& requests, const std::string& actionType) const;
    int GetAppRequestCountFor(const std::string& actionType) const;
    int GetAppRequestCountFor(const std::string& actionType, const std::string& giftType) const;
    /// True once the request is gone: collected, answered, expired or deleted.
    bool GetAppRequestClaimStatus(const std::string& requestId) const { return !appRequests.contains(requestId); }
    Requests GetGiftCollectData() const { return collectBatch; }
    /// The received requests found expired, by request id.
    EngineDictionary* getExpiredRequests() const { return expiredRequests; }

    // Friends and their selection.
    void RefreshFriendData();
    /// Loads the received app requests; `force` also loads the friends when their permission is missing.
    void UpdateAppRequests(bool force);
    void GetFBPermissions() { UpdateAppRequests(true); }
    const Friends& GetFriends() const { return friends; }
    /// Null for a friend who is not in the list; nothing is added.
    TWGiftingUserDetails* FindFriend(const std::string& id) const;
    void AddToSelectedFriendList(TWGiftingUserDetails* user);
    void RemoveFromSelectedFriendList(TWGiftingUserDetails* user);
    void ClearSelectedFriendList();

    // Moving gifts.
    void SendGift(TWGiftingDataVO* gift, TWGiftingUserDetails* user);
    void SendGift(TWGiftingDataVO* gift);
    void SendGiftToAllUsers(TWGiftingDataVO* gift);
    void SendRequestedGift(FBAppRequestDetailsVO* request);
    void RequestGift(TWGiftingDataVO* gift);
    void SendGiftSuccess(EngineObject* reply);
    void SendGiftFailed(EngineObject* reply);
    void SendGiftCancelled();
    void RequestGiftSuccess();
    void RequestGiftFailed();
    void RequestGiftCancelled() {}
    void RefreshGiftData();
    void DeleteAppRequest(const std::string& requestId);
    void CollectAppRequest(FBAppRequestDetailsVO* request);
    void CollectAllGifts();
    void CollectAppRequests(const Requests& requests);
    void CollectGiftSuccess(EngineDictionary* reply);
    void CollectGiftFailed(EngineObject* reply);
    void ClearCollectedGift() { collectBatch.clear(); }
    void SendPushMesssageUsingPlatformServices(const std::vector<std::string>& receiverIds);
    void SendPushMesssageUsingPlatformServicesSucess(EngineDictionary* reply);
    void SendPushMesssageUsingPlatformServicesFail(EngineDictionary* reply);

    /// The message of a send (claim message) or request app request, filled in.
    static std::string UpdateText(const TWGiftingDataVO* gift, const TWGiftingConfig* config, const std::string& name,
                                  bool claimMessage);
    /// The key of a gift's records: its value for "collectibles", else its type.
    static std::string RecordKey(const std::string& type, const std::string& value);

    bool getIsSendAll() const { return sendAll; }
    bool getIsClaimAll() const { return claimAll; }
    bool IsCollecting() const { return !collectBatch.empty(); }

private:
    void RegisterPushService();
    void ObserveSocialNetwork();
    void OnDeleteAppRequestSuccess(EngineObject* payload);
    void OnDeleteAppRequestFailed(EngineObject* payload);
    void OnFriendsDataFetchSuccess(EngineObject* payload);
    void OnFriendsDataFetchFailed(EngineObject* payload);
    void ResetClaimCounts();
    void PrepareFolders();
    Records* RecordsOf(const std::string& kind);
    static std::int64_t CountInWindow(Records& records, const std::string& key, std::int64_t coolDown, bool never);
    void SaveRecords(const Records& records, EngineDictionary* target);
    std::vector<std::string> SelectedIds() const;
    void CallAdapterSend(TWGiftingDataVO* gift);
    void CountSends(TWGiftingDataVO& gift, bool& limitReached);
    void ReportSends(const TWGiftingDataVO& gift, const LocalGiftData& totals) const;
    void TellHandlersAfterSend(bool answered, bool limitReached);
    std::string CollectRequestText() const;
    void CountCollections(bool& limitReached, std::map<std::string, LocalGiftData>& totals);
    void ApplyCollectReply(const EngineDictionary* reply, const std::map<std::string, LocalGiftData>& totals);
    void TellHandlersAfterCollect(bool limitReached);
    void CallDataHandler(void (TWGiftingDataRefreshHandler::*operation)());
    void CallUIHandler(void (TWGiftingUIRefreshHandler::*operation)());

    Weak<TWGiftingUIRefreshHandler> uiHandler;
    Weak<TWGiftingDataRefreshHandler> dataHandler;
    bool claimAll = false;
    bool sendAll = false;
    bool observing = false;
    std::string defaultGiftType;
    VOMap<TWGiftingConfig> configurations;
    Records sendRecords;
    Records requestRecords;
    Records claimRecords;
    Ref<EngineDictionary> sendDictionary = MakeRef<EngineDictionary>();
    Ref<EngineDictionary> requestDictionary = MakeRef<EngineDictionary>();
    Ref<EngineDictionary> claimDictionary = MakeRef<EngineDictionary>();
    Friends friends;
    Requests appRequests;
    Ref<EngineDictionary> expiredRequests = MakeRef<EngineDictionary>();
    Requests collectBatch;
    /// In the order of selection.
    std::vector<Ref<TWGiftingUserDetails>> selectedFriends;
    Ref<TWGiftingDataVO> currentGift;
    Ref<FBAppRequestDetailsVO> answeredRequest;
};

} // namespace tarnwick
