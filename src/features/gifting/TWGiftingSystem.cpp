/*
 * Counts sent, requested and claimed gifts against limits and cool-downs, and keeps the friends
 * and received app requests that those counts draw on. Loading turns the player record's three
 * lists into typed records, after which the configuration is read, old claim counts are cleared
 * and the social network's events are observed. Counting works on the typed records, while the
 * save methods copy them back into the dictionaries they came from, so a change to a record needs
 * the matching save. Results reach the gift centre and the active tile through two weak handlers,
 * and a call with no handler set does nothing.
 */
#include "features/gifting/TWGiftingSystem.h"

#include "core/FeatureDelegates.h"
#include "core/TWGame.h"
#include "core/TWPlatformEventServiceAPI.h"
#include "data/config/FBAppRequestDetailsVO.h"
#include "data/config/TWGameDataManager.h"
#include "data/config/TWGiftUserBlob.h"
#include "data/config/TWGiftingConfig.h"
#include "data/player/TWUserData.h"
#include "data/player/TWUserDataManager.h"
#include "engine/base/Log.h"
#include "features/social/TWFacebookAdapter.h"
#include "features/social/TWFacebookEvents.h"
#include "foundation/TreeBuilders.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSFileSaverAdapter.h"
#include "foundation/VLSJSONParser.h"
#include "foundation/VLSNotificationCenter.h"
#include "foundation/VLSString.h"
#include "net/http/TWCommunicationManager.h"

#include <algorithm>

namespace tarnwick {
namespace {

constexpr char kSheet[] = "TWGiftingConfig";
constexpr char kService[] = "api";
constexpr char kPushMethod[] = "giftingNotifierLp";
// Has this meaning in claim counting alone; send and request cool-downs are not compared with it.
constexpr std::int64_t kNeverResets = -1;
// Parents stand before their subfolders because PrepareFolders creates them in this order.
const char* const kFolders[] = {"Assets", "Download", "Assets/TWGifting", "Download/TWGifting"};

// Windows are measured by the server's time, so changing the device clock is not meant to open or
// close one. Stored times have to come from the same clock to be comparable.
std::int64_t Now() { return TWGame::GetUserDataManager()->GetCurrentServerTime(); }

Ref<TWGiftUserBlob> ReadRecord(EngineDictionary* dictionary) {
    // A null dictionary gives an empty record, not a null reference.
    Ref<TWGiftUserBlob> record = MakeRef<TWGiftUserBlob>();
    if (dictionary) record->InitWithDictionary(dictionary);
    return record;
}

TWGiftingSystem::Records ReadRecords(EngineDictionary* dictionary) {
    TWGiftingSystem::Records records;
    if (!dictionary) return records;
    for (const auto& [key, value] : *dictionary) {
        // Values that are not dictionaries are skipped, so a record read here is never null. The
        // counting methods rely on this and use found->second without a check.
        auto* entry = dynamic_cast<EngineDictionary*>(value.Get());
        if (entry) records[key] = ReadRecord(entry);
    }
    return records;
}

void LogPayload(const char* what, EngineObject* payload) {
    engine::Log("[Gifting] %s %s", what, velisto::VLSJSONParser::GetEscapedJsonString(payload).c_str());
}

} // namespace

TWGiftingSystem::TWGiftingSystem() = default;

TWGiftingSystem::~TWGiftingSystem() = default;

void TWGiftingSystem::InitManagerFromTWGame() {
    TWUserData* record = TWGame::GetUserData();
    // Has to come before InitManager, which goes through claimRecords to clear old counts. Without
    // a player record the present records stay, and the rest of the set-up still runs.
    if (record) RefreshGiftDataBlob(record->giftSendList, record->giftRequestList, record->giftClaimList);
    InitManager();
}

void TWGiftingSystem::RefreshGiftDataBlob(EngineDictionary* sendDict, EngineDictionary* requestDict,
                                          EngineDictionary* claimDict) {
    // Replaces the maps as a whole, so record pointers handed out earlier by GetGiftBlobData must
    // not be kept across this call.
    sendRecords = ReadRecords(sendDict);
    requestRecords = ReadRecords(requestDict);
    claimRecords = ReadRecords(claimDict);
    // Keeps the caller's dictionary itself, not a copy, so a later save writes into the player
    // record's own list. For a null argument the temporary lives until the end of the statement,
    // long enough for the member to take its own reference.
    sendDictionary = sendDict ? sendDict : MakeRef<EngineDictionary>().Get();
    requestDictionary = requestDict ? requestDict : MakeRef<EngineDictionary>().Get();
    claimDictionary = claimDict ? claimDict : MakeRef<EngineDictionary>().Get();
}

void TWGiftingSystem::InitManager() {
    RegisterPushService();
    // Reading the rows names the default type afresh.
    defaultGiftType.clear();
    configurations = TWGame::GetGameDataManager()->GetVOMap<TWGiftingConfig>(kSheet, "type");
    // Needs the configurations read just above, both for the types it goes through and for their
    // cool-downs.
    ResetClaimCounts();
    ObserveSocialNetwork();
    // Without the friends permission nothing is fetched at this point; a login or friends event
    // observed above can still bring the gift centre or the friend list up to date later.
    if (TWFacebookAdapter::GetInstance()->IsUserFriendsPermissionGranted()) {
        RefreshFriendData();
        UpdateAppRequests(true);
    }
    PrepareFolders();
}

// The push is registered afresh before each send too, so that its bearer is the token of that moment.
void TWGiftingSystem::RegisterPushService() {
    TWGameDataManager& data = *TWGame::GetGameDataManager();
    const auto service = MakeRef<TWPlatformEventServiceAPI>(
        data.getPlatformAPIURL() + "/" + kPushMethod,
        Callback(this, &TWGiftingSystem::SendPushMesssageUsingPlatformServicesSucess),
        Callback(this, &TWGiftingSystem::SendPushMesssageUsingPlatformServicesFail),
        "Authorization: Bearer " + data.getPlatformAPIToken());
    TWCommunicationManager::GetManager()->RegisterService(kService, kPushMethod, service);
}

// A claim cool-down of -1 is reset here like any other: only the counting leaves it alone.
void TWGiftingSystem::ResetClaimCounts() {
    const std::int64_t now = Now();
    for (const auto& [type, config] : configurations) {
        const auto found = claimRecords.find(type);
        if (found != claimRecords.end() && found->second->time + ClaimCoolDownTime(type) < now) {
            found->second->count = 0;
        }
        for (const auto& [key, record] : claimRecords) claimDictionary->Set(key, record->GetAsDictionary());
    }
}

void TWGiftingSystem::ObserveSocialNetwork() {
    // InitManager can run again after another load. The flag turns true on the first pass and
    // later passes return here, so that one event does not call the same method twice.
    if (std::exchange(observing, true)) return;
    using Events = TWFacebookEvents;
    using Self = TWGiftingSystem;
    velisto::Observe(Events::FBSessionLoginSuccess(), this, [this] { FBRefreshUI(nullptr); });
    velisto::Observe(Events::FBSessionLogoutSuccess(), this, [this] { FBRefreshUI(nullptr); });
    velisto::Observe(Events::FBSendGiftSuccessNotification(), this, &Self::SendGiftSuccess);
    velisto::Observe(Events::FBSendGiftFailedNotification(), this, &Self::SendGiftFailed);
    velisto::Observe(Events::FBSendGiftCancelledNotification(), this, &Self::SendGiftCancelled);
    velisto::Observe(Events::FBRequestGiftSuccessNotification(), this, &Self::RequestGiftSuccess);
    velisto::Observe(Events::FBRequestGiftFailedNotification(), this, &Self::RequestGiftFailed);
    velisto::Observe(Events::FBRequestGiftCancelledNotification(), this, &Self::RequestGiftCancelled);
    velisto::Observe(Events::FBAppRequestsLoadedNotification(), this, &Self::RefreshGiftData);
    // A failed load goes to the same method as a successful one, so RefreshGiftData cannot assume
    // that new requests have arrived.
    velisto::Observe(Events::FBAppRequestsFailedNotification(), this, &Self::RefreshGiftData);
    velisto::Observe(Events::FBDeleteAppRequestSuccessNotification(), this, &Self::OnDeleteAppRequestSuccess);
    velisto::Observe(Events::FBDeleteAppRequestFailedNotification(), this, &Self::OnDeleteAppRequestFailed);
    velisto::Observe(Events::FBFriendsDataReceivedNotification(), this, &Self::OnFriendsDataFetchSuccess);
    velisto::Observe(Events::FBFriendsDataFailedNotification(), this, &Self::OnFriendsDataFetchFailed);
}

void TWGiftingSystem::OnDeleteAppRequestSuccess(EngineObject* payload) { LogPayload("app request deleted", payload); }

void TWGiftingSystem::OnDeleteAppRequestFailed(EngineObject* payload) {
    LogPayload("app request not deleted", payload);
}

void TWGiftingSystem::OnFriendsDataFetchSuccess(EngineObject* payload) {
    LogPayload("friends received", payload);
    RefreshFriendData();
}

void TWGiftingSystem::OnFriendsDataFetchFailed(EngineObject* payload) { LogPayload("friends not received", payload); }

void TWGiftingSystem::PrepareFolders() {
    using velisto::VLSFileSaverAdapter;
    for (const char* folder : kFolders) {
        const std::string path = VLSFileSaverAdapter::GetFilePathInDocuments(folder);
        if (!VLSFileSaverAdapter::FileExistAtPath(path)) VLSFileSaverAdapter::CreateFolderInPath(path);
    }
}

// Forwarding to the gift centre.

void TWGiftingSystem::CallUIHandler(void (TWGiftingUIRefreshHandler::*operation)()) {
    // The weak handler is looked up at the moment of the call, so a gift centre that has closed is
    // passed over without the callers having to check.
    if (TWGiftingUIRefreshHandler* handler = uiHandler.Get()) (handler->*operation)();
}

void TWGiftingSystem::CallDataHandler(void (TWGiftingDataRefreshHandler::*operation)()) {
    if (TWGiftingDataRefreshHandler* handler = dataHandler.Get()) (handler->*operation)();
}

void TWGiftingSystem::RefreshGiftUIData() { CallUIHandler(&TWGiftingUIRefreshHandler::RefreshGiftUIData); }

void TWGiftingSystem::FBRefreshUI(EngineObject*) { CallUIHandler(&TWGiftingUIRefreshHandler::ReloadCurrentTab); }

void TWGiftingSystem::RemoveUI() { CallUIHandler(&TWGiftingUIRefreshHandler::RemoveUI); }

void TWGiftingSystem::RefreshAfterSurvey() { CallUIHandler(&TWGiftingUIRefreshHandler::RefreshUIAfterSurvey); }

void TWGiftingSystem::UpdateUIAfterFetchingData(const std::string&, bool success, EngineDictionary*) {
    // A failed fetch leaves the current tab as it is.
    if (success) CallUIHandler(&TWGiftingUIRefreshHandler::ReloadCurrentTab);
}

// Configuration.

TWGiftingConfig* TWGiftingSystem::GetGiftConfig(const std::string& type) const {
    // An empty type stands for the default one. The search adds no entry for an unknown type, and
    // callers must expect null.
    const auto found = configurations.find(type.empty() ? defaultGiftType : type);
    return found == configurations.end() ? nullptr : found->second.Get();
}

void TWGiftingSystem::SetGiftConfig(const std::string& type, TWGiftingConfig* config) { configurations[type] = config; }

std::int64_t TWGiftingSystem::SendCoolDownTime(const std::string& type) const {
    const TWGiftingConfig* config = GetGiftConfig(type);
    return config ? config->sCoolDownTime : 0;
}

std::int64_t TWGiftingSystem::ClaimCoolDownTime(const std::string& type) const {
    const TWGiftingConfig* config = GetGiftConfig(type);
    return config ? config->cCoolDownTime : 0;
}

std::int64_t TWGiftingSystem::RequestCoolDownTime(const std::string& type) const {
    const TWGiftingConfig* config = GetGiftConfig(type);
    return config ? config->rCoolDownTime : 0;
}

std::int64_t TWGiftingSystem::ClaimExpiryTime(const std::string& type) const {
    const TWGiftingConfig* config = GetGiftConfig(type);
    return config ? config->cExpiryTime : 0;
}

Ref<TWGiftingDataVO> TWGiftingSystem::GetGiftObject(const std::string& requestedType) const {
    const std::string type = requestedType.empty() ? defaultGiftType : requestedType;
    const TWGiftingConfig* config = GetGiftConfig(type);
    Ref<TWGiftingDataVO> gift = MakeRef<TWGiftingDataVO>();
    gift->type = type;
    gift->value = config ? config->value : std::string();
    // These three types take their name and icon from the configuration. Others are filled in by
    // the game's delegate, which already finds type and value set; without a delegate, name and
    // icon stay as the new object has them.
    if (type == "coins" || type == "energy" || type == "powerup") {
        gift->name = config ? config->name : std::string();
        gift->iconAsset = config ? config->iconAsset : std::string();
    } else if (auto* delegate = TWGame::GetCustomeGameDelegate<TWGiftingDataDelegate>()) {
        delegate->UpdateGiftObject(gift);
    }
    // Stays last, after either branch has finished filling in the fields.
    gift->SetVODictionary();
    return gift;
}

std::string TWGiftingSystem::UpdateText(const TWGiftingDataVO* gift, const TWGiftingConfig* config,
                                        const std::string& name, bool claimMessage) {
    using velisto::VLSString;
    // Without a gift or its configuration there is no message, and the caller gets an empty
    // string.
    if (!config || !gift) return {};
    std::string text = claimMessage ? config->cMessage : config->rMessage;
    text = VLSString::ReplaceInOnePass(text, "{collectible_name}", gift->name);
    text = VLSString::ReplaceInOnePass(text, "{value}", gift->value);
    text = VLSString::ReplaceInOnePass(text, "{type}", gift->type);
    text = VLSString::ReplaceInOnePass(text, "{powerup}", gift->value);
    // The name goes in last, so a friend called "{value}" keeps that name, as the pass for that
    // mark is already over. With value 50, type "coins" and name "Ann", "{name}: {value} {type}"
    // becomes "Ann: 50 coins".
    return VLSString::ReplaceInOnePass(text, "{name}", name);
}

std::string TWGiftingSystem::RecordKey(const std::string& type, const std::string& value) {
    // For "collectibles" with value "rose" the key is "rose", so each collectible has its own
    // count. For "coins" with value "50" it is "coins", so all coin gifts share one count whatever
    // their value.
    return type == "collectibles" ? value : type;
}

// Records.

TWGiftingSystem::Records* TWGiftingSystem::RecordsOf(const std::string& kind) {
    if (kind == "send") return &sendRecords;
    if (kind == "request") return &requestRecords;
    // The kind is called "collect" here, while the records and their save method speak of claims.
    if (kind == "collect") return &claimRecords;
    return nullptr;
}

TWGiftUserBlob* TWGiftingSystem::GetGiftBlobData(const std::string& kind, const std::string& key) {
    Records* records = RecordsOf(kind);
    if (!records) return nullptr;
    // The index operator adds an empty entry for a new key, which the next line fills, so no null
    // record stays in the map. The map owns the record; the caller only borrows the pointer.
    Ref<TWGiftUserBlob>& record = (*records)[key];
    if (!record) record = MakeRef<TWGiftUserBlob>();
    return record;
}

void TWGiftingSystem::SaveRecords(const Records& records, EngineDictionary* target) {
    // Entries are set one by one, so keys of the target that have no typed record are left
    // untouched. The dictionaries have to be up to date before the player data is saved.
    for (const auto& [key, record] : records) target->Set(key, record->GetAsDictionary());
    TWGame::GetUserDataManager()->SaveModifiedUserData();
}

void TWGiftingSystem::SaveSendListUserBlob() { SaveRecords(sendRecords, sendDictionary); }

void TWGiftingSystem::SaveRequestListUserBlob() { SaveRecords(requestRecords, requestDictionary); }

void TWGiftingSystem::SaveClaimListUserBlob() { SaveRecords(claimRecords, claimDictionary); }

// Counts. A window that has ended reads as empty; the record itself reaches the player record with the next save.

std::int64_t TWGiftingSystem::CountInWindow(Records& records, const std::string& key, std::int64_t coolDown,
                                            bool never) {
    const auto found = records.find(key);
    // No record means nothing was counted yet, and asking does not create one.
    if (found == records.end()) return 0;
    TWGiftUserBlob& record = *found->second;
    if (never) return record.count;
    // The last second still belongs to the window: with time 1000 and a cool-down of 600, the
    // count stands at 1600 and drops to 0 at 1601. Only the count is cleared; the time stays until
    // something else sets it.
    if (record.time + coolDown < Now()) record.count = 0;
    return record.count;
}

std::int64_t TWGiftingSystem::GetSendCountForGift(const std::string& type, const std::string& value) {
    return CountInWindow(sendRecords, RecordKey(type, value), SendCoolDownTime(type), false);
}

std::int64_t TWGiftingSystem::GetRequestCountForGift(const std::string& type, const std::string& value) {
    return CountInWindow(requestRecords, RecordKey(type, value), RequestCoolDownTime(type), false);
}

std::int64_t TWGiftingSystem::GetClaimCountForGift(const std::string& type, const std::string& value) {
    const std::int64_t coolDown = ClaimCoolDownTime(type);
    // The special cool-down has to be recognised before the sum is made. Taken as a number, -1
    // would give 999 for a time of 1000, and the count would be cleared at every reading.
    return CountInWindow(claimRecords, RecordKey(type, value), coolDown, coolDown == kNeverResets);
}

std::int64_t TWGiftingSystem::GetRemainingSendCount(const std::string& type, const std::string& value) {
    const TWGiftingConfig* config = GetGiftConfig(type);
    if (!config) return 0;
    // Friends and limit both cap the allowance before past sends are taken off. With 3 friends, a
    // limit of 5 and 2 sends, 1 is left; with 20 friends it would be 3.
    const std::int64_t allowance = std::min<std::int64_t>(static_cast<std::int64_t>(friends.size()), config->sLimit);
    return std::max<std::int64_t>(0, allowance - GetSendCountForGift(type, value));
}

std::int64_t TWGiftingSystem::GetRemainingAvailableSendCount(const std::string& type, const std::string& value) {
    const TWGiftingConfig* config = GetGiftConfig(type);
    if (!config) return 0;
    // Leaves the number of friends out, unlike GetRemainingSendCount. The floor of 0 covers a
    // limit that was lowered below the count already reached.
    return std::max<std::int64_t>(0, config->sLimit - GetSendCountForGift(type, value));
}

// Pending gifts of "collectibles" are counted by the collectible, as their records are keyed.
std::int64_t TWGiftingSystem::GetRemainingClaimCount(const std::string& type, const std::string& value) {
    const TWGiftingConfig* config = GetGiftConfig(type);
    if (!config) return 0;
    std::int64_t pending = 0;
    for (const auto& [id, request] : appRequests) {
        // Every stored request must have its requestData, as it is used without a check. The gift
        // is read only once the action type has matched, so requests of other kinds need not carry
        // one.
        const TWFBAppRequestVO& data = *request->requestData;
        if (data.action_type == "send" && data.gift->type == type &&
            RecordKey(type, data.gift->value) == RecordKey(type, value))
            ++pending;
    }
    const std::int64_t left = config->cLimit - GetClaimCountForGift(type, value);
    // With a limit of 5, 3 claimed and 4 waiting, 2 can still be claimed. With 6 claimed after a
    // lowered limit, left is -1 and the result 0.
    return std::max<std::int64_t>(0, std::min(left, pending));
}

std::int64_t TWGiftingSystem::GetRemainingAvailableClaimCount(const std::string& type, const std::string& value) {
    const TWGiftingConfig* config = GetGiftConfig(type);
    if (!config) return 0;
    return std::max<std::int64_t>(0, config->cLimit - GetClaimCountForGift(type, value));
}

int TWGiftingSystem::GetTotalClaimCountForDefaultGift() const {
    // A default type without configuration counts as 0, even if such gifts are waiting. The claim
    // limit and cool-down play no part in this number.
    if (!GetGiftConfig(defaultGiftType)) return 0;
    return GetAppRequestCountFor("send", defaultGiftType);
}

bool TWGiftingSystem::GetSendStatus(const TWGiftingDataVO* gift, const TWGiftingUserDetails* user) {
    if (!gift || !user) return false;
    const auto found = sendRecords.find(RecordKey(gift->type, gift->value));
    if (found == sendRecords.end() || !found->second->users) return false;
    // The record's users dictionary maps a friend's id to the time of the last send. A time of 0
    // is taken as no send at all.
    const std::int64_t sent = tree::Int64(found->second->users, user->id);
    // Matches the boundary in CountInWindow: a gift sent at 1000 with a cool-down of 600 still
    // counts as sent at 1600, and no longer at 1601.
    return sent != 0 && sent + SendCoolDownTime(gift->type) >= Now();
}

// App requests.

void TWGiftingSystem::GetAppRequestsFor(Requests& requests, const std::string& actionType) const {
    for (const auto& [id, request] : appRequests) {
        // Adds to the caller's map without emptying it first, so several action types can be
        // gathered by repeated calls. Pass an empty map to get one type alone.
        if (request->requestData->action_type == actionType) requests[id] = request;
    }
}

int TWGiftingSystem::GetAppRequestCountFor(const std::string& actionType) const {
    return static_cast<int>(std::count_if(appRequests.begin(), appRequests.end(), [&](const auto& entry) {
        return entry.second->requestData->action_type == actionType;
    }));
}

int TWGiftingSystem::GetAppRequestCountFor(const std::string& actionType, const std::string& giftType) const {
    return static_cast<int>(std::count_if(appRequests.begin(), appRequests.end(), [&](const auto& entry) {
        const TWFBAppRequestVO& data = *entry.second->requestData;
        return data.action_type == actionType && data.gift->type == giftType;
    }));
}

// Friends.

void TWGiftingSystem::RefreshFriendData() {
    TWFacebookAdapter& social = *TWFacebookAdapter::GetInstance();
    const int count = social.GetFriendsCount();
    const std::vector<std::string> ids = social.GetFriendsData();
    const std::vector<std::string> names = social.GetFriendsName();
    // A count beyond either list has nothing more to read.
    const std::size_t known = std::min({static_cast<std::size_t>(std::max(count, 0)), ids.size(), names.size()});
    for (std::size_t index = 0; index < known; ++index) {
        Ref<TWGiftingUserDetails> user = MakeRef<TWGiftingUserDetails>();
        user->InitWithDictionary(tree::MakeDictionary({{"id", ids[index]}, {"name", names[index]}}));
        // A friend already known gets a new object under the same id, so pointers from before may
        // no longer match the one in this map. That is why the selection compares ids.
        friends[ids[index]] = user;
    }
}

void TWGiftingSystem::UpdateAppRequests(bool force) {
    TWFacebookAdapter& social = *TWFacebookAdapter::GetInstance();
    // Does not fill appRequests itself; the events for loaded and failed requests lead to
    // RefreshGiftData.
    social.GetAllRequests();
    // Once the permission is granted, force makes no difference here.
    if (force && !social.IsUserFriendsPermissionGranted()) social.PopulateFriendsDetails(true);
}

TWGiftingUserDetails* TWGiftingSystem::FindFriend(const std::string& id) const {
    const auto found = friends.find(id);
    return found == friends.end() ? nullptr : found->second.Get();
}

void TWGiftingSystem::AddToSelectedFriendList(TWGiftingUserDetails* user) {
    if (!user) return;
    // Removing first keeps a friend from being listed twice; choosing the same one again moves it
    // to the end.
    RemoveFromSelectedFriendList(user);
    selectedFriends.emplace_back(user);
}

void TWGiftingSystem::RemoveFromSelectedFriendList(TWGiftingUserDetails* user) {
    if (!user) return;
    // Compares by id, not by pointer, so a friend chosen before RefreshFriendData replaced the
    // object is still found.
    std::erase_if(selectedFriends, [&](const Ref<TWGiftingUserDetails>& chosen) { return chosen->id == user->id; });
}

void TWGiftingSystem::ClearSelectedFriendList() { selectedFriends.clear(); }

std::vector<std::string> TWGiftingSystem::SelectedIds() const {
    std::vector<std::string> ids;
    // Ids come out in the order of selection, and an empty selection gives an empty list.
    for (const auto& user : selectedFriends) ids.push_back(user->id);
    return ids;
}

} // namespace tarnwick
