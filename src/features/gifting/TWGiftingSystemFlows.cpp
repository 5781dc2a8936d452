// Sending, requesting, receiving and collecting gifts, and the push to a gift's receivers.

#include "casino/CasinoAccess.h"
#include "core/TWGameDelegate.h"
#include "data/config/FBAppRequestDetailsVO.h"
#include "data/config/TWGiftUserBlob.h"
#include "data/config/TWGiftingConfig.h"
#include "engine/base/Log.h"
#include "features/gifting/TWGiftingSystem.h"
#include "features/social/TWFacebookAdapter.h"
#include "foundation/NumberConversion.h"
#include "foundation/TreeBuilders.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSJSONParser.h"
#include "lobby/hud/TWGenericHud.h"
#include "net/http/TWCommunicationManager.h"
#include "net/rpc/DescribeFailure.h"
#include "net/rpc/JSONRPCClient.h"
#include "services/analytics/PlayerReports.h"
#include "services/analytics/TarnwickAnalyticsManager.h"

namespace tarnwick {
namespace {

// Sends and requests gifts through the Facebook adapter and has the server pay out the gifts
// received. A send or request works on selectedFriends and currentGift; the handler of the
// adapter's answer reads them back to update the limit records, push, report and tell the UI.
// Collecting picks gifts from appRequests into collectBatch, makes one server call for the whole
// batch and applies the reply to the player's record. sendAll, claimAll and answeredRequest carry
// the kind of operation from the call to its reply, so they must be set before the call and stay
// unchanged until the reply has read them.
constexpr char kCollectSpinner[] = "GiftCollect";
constexpr char kCollectMethod[] = "Gifting.collectGifts";
constexpr char kGiftingScreen[] = "giftcenter";
// Raised once the request list has been reloaded or a collection applied, so that listeners find
// the new state.
constexpr char kGiftUpdate[] = "GIFT_UPDATE";

std::string Prefix() { return whitelabel::GameDelegate().UserIDPrefix(); }

/// The gift as its own JSON object, its texts escaped once; the adapter quotes the whole of it into the request.
std::string GiftText(TWGiftingDataVO& gift) {
    return velisto::VLSJSONParser::GetEscapedJsonString(gift.GetAsDictionary());
}

std::int64_t Amount(const std::string& value) { return velisto::StringToNumber<std::int64_t>(value); }

// Types without a label of their own, such as collectibles, are reported as plain "send".
const char* SendLabel(const std::string& type) {
    if (type == "coins") return "send_coins";
    if (type == "energy") return "send_energy";
    if (type == "powerups") return "send_powerups";
    return "send";
}

// Balances are read at the moment of the call, so a caller that wants the new figures in the
// report has to move the balance first, as ApplyCollectReply does.
void Report(const std::string& label, const std::string& word, const LocalGiftData& totals) {
    const PlayerBalances balances = PlayerBalances::Current();
    TarnwickAnalyticsManager::GetInstance()->TrackInhousePlayerAction(
        kGiftingScreen, label, word, std::to_string(totals.total), balances.coins, balances.xp, balances.other,
        TrackingTarget::All, std::to_string(totals.count));
}

void LogReply(const char* what, const EngineObject* reply) {
    engine::Log("[Gifting] %s %s", what, DescribeFailure(reply).c_str());
}

} // namespace

// Sending and requesting.

void TWGiftingSystem::SendGift(TWGiftingDataVO* gift, TWGiftingUserDetails* user) {
    // The selection is replaced, not extended, so that friends left over from an earlier send do
    // not receive this gift.
    ClearSelectedFriendList();
    AddToSelectedFriendList(user);
    sendAll = false;
    SendGift(gift);
}

// Sends to whoever is in selectedFriends already. Clearing answeredRequest makes SendGiftSuccess
// count this send against the limits.
void TWGiftingSystem::SendGift(TWGiftingDataVO* gift) {
    answeredRequest = nullptr;
    CallAdapterSend(gift);
}

// The last step shared by the sends. currentGift has to be stored before the adapter is called,
// because SendGiftSuccess receives only the reply and takes the gift from here. A null gift or a
// type without a config sends nothing.
void TWGiftingSystem::CallAdapterSend(TWGiftingDataVO* gift) {
    currentGift = gift;
    const TWGiftingConfig* config = gift ? GetGiftConfig(gift->type) : nullptr;
    if (!config) return;
    TWFacebookAdapter& social = *TWFacebookAdapter::GetInstance();
    social.SendGift(GiftText(*gift), config->sTitle, UpdateText(gift, config, social.GetFirstName(), true),
                    tree::MakeArray(SelectedIds()), whitelabel::ServerNow());
}

void TWGiftingSystem::SendGiftToAllUsers(TWGiftingDataVO* gift) {
    if (!gift) return;
    // The SendGift overload called below leaves this flag alone, so it still tells the reply
    // handler that the whole list was served.
    sendAll = true;
    ClearSelectedFriendList();
    for (const auto& [id, user] : friends) {
        if (!user || GetSendStatus(gift, user)) continue;
        // The records change only when the send has succeeded, so friends picked earlier in this
        // loop are subtracted here. With 2 sends left, the first friend sees 2 - 0 = 2, the second
        // 2 - 1 = 1 and the third 2 - 2 = 0, which ends the loop.
        const std::int64_t remaining =
            GetRemainingSendCount(gift->type, gift->value) - static_cast<std::int64_t>(selectedFriends.size());
        if (remaining <= 0) break;
        AddToSelectedFriendList(user);
    }
    if (!selectedFriends.empty()) SendGift(gift);
}

void TWGiftingSystem::SendRequestedGift(FBAppRequestDetailsVO* request) {
    if (!request) return;
    answeredRequest = request;
    ClearSelectedFriendList();
    if (TWGiftingUserDetails* requester = FindFriend(request->id)) AddToSelectedFriendList(requester);
    if (selectedFriends.empty()) {
        // Not a friend any more: there is nobody to send it to.
        answeredRequest = nullptr;
        return;
    }
    // Calls the shared step directly, because SendGift would clear answeredRequest and the reply
    // would then be counted as an ordinary send.
    CallAdapterSend(request->requestData->gift);
}

// The friends must have been selected beforehand; nothing here clears or fills the selection.
void TWGiftingSystem::RequestGift(TWGiftingDataVO* gift) {
    answeredRequest = nullptr;
    currentGift = gift;
    const TWGiftingConfig* config = gift ? GetGiftConfig(gift->type) : nullptr;
    if (!config) return;
    TWFacebookAdapter& social = *TWFacebookAdapter::GetInstance();
    social.RequestGift(GiftText(*gift), config->rTitle, UpdateText(gift, config, social.GetFirstName(), false),
                       tree::MakeArray(SelectedIds()), whitelabel::ServerNow());
}

// An answered request is deleted and its send is neither counted nor pushed; any other send goes
// through CountSends. sendAll is reset only after the report and the handlers have read it, and
// the records are saved last, when the counts are final.
void TWGiftingSystem::SendGiftSuccess(EngineObject* reply) {
    LogReply("gift sent", reply);
    if (!currentGift) {
        sendAll = false;
        return;
    }
    const bool answered = answeredRequest;
    bool limitReached = false;
    if (answered) {
        // Copied, because deleting the request may free the object that owns this string while
        // DeleteAppRequest still needs the id.
        const std::string requestId = answeredRequest->request_id;
        answeredRequest = nullptr;
        DeleteAppRequest(requestId);
    } else {
        CountSends(*currentGift, limitReached);
    }
    TellHandlersAfterSend(answered, limitReached);
    if (!answered) ClearSelectedFriendList();
    sendAll = false;
    SaveSendListUserBlob();
}

// Counts each receiver in the limit records, then pushes and reports once for the whole selection.
// limitReached is set to true but never back to false, so the caller has to pass it in as false.
void TWGiftingSystem::CountSends(TWGiftingDataVO& gift, bool& limitReached) {
    TWGiftUserBlob& record = *GetGiftBlobData("send", gift.type);
    std::vector<std::string> receivers;
    LocalGiftData totals;
    const std::string prefix = Prefix();
    for (const auto& user : selectedFriends) {
        receivers.push_back(prefix + user->id);
        // A collectible has a record of its own, found by its value. That value is a key and not
        // an amount, so it adds nothing to the totals; the other types share one record per type.
        if (gift.type == "collectibles") {
            GetGiftBlobData("send", gift.value)->UpdateData(user->id, true);
        } else {
            totals.AddValue(Amount(gift.value));
            // The first send after a window ends starts the next one.
            record.UpdateData(user->id, whitelabel::ServerNow() - record.time >= SendCoolDownTime(gift.type));
        }
        if (GetRemainingSendCount(gift.type, gift.value) == 0) limitReached = true;
    }
    SendPushMesssageUsingPlatformServices(receivers);
    ReportSends(gift, totals);
}

void TWGiftingSystem::ReportSends(const TWGiftingDataVO& gift, const LocalGiftData& totals) const {
    Report(SendLabel(gift.type), sendAll ? "send_all" : "send", totals);
}

// After a send to all, the data handler is dropped without being told and only the UI refreshes.
// Otherwise the data handler runs first, so the UI is redrawn from data that is already up to
// date.
void TWGiftingSystem::TellHandlersAfterSend(bool answered, bool limitReached) {
    if (!answered && sendAll) {
        dataHandler = nullptr;
        return CallUIHandler(&TWGiftingUIRefreshHandler::RefreshUIAfterSendAll);
    }
    CallDataHandler(&TWGiftingDataRefreshHandler::HandleGiftingSendData);
    // Dropped before the UI refresh, so that a data handler registered during the refresh would
    // not be wiped.
    dataHandler = nullptr;
    CallUIHandler(!answered && limitReached ? &TWGiftingUIRefreshHandler::RefreshUIAfterSendAll
                                            : &TWGiftingUIRefreshHandler::RefreshGiftUIData);
}

// No record is touched, so a failed send uses up nothing of the limit.
void TWGiftingSystem::SendGiftFailed(EngineObject* reply) {
    LogReply("gift not sent", reply);
    dataHandler = nullptr;
    sendAll = false;
}

void TWGiftingSystem::SendGiftCancelled() { dataHandler = nullptr; }

// Marks the request per friend for a collectible, under the collectible's own record. For other
// types the type's record is updated once for each selected friend, without the friend's id. The
// selection is cleared only after the loop and the data handler are done with it.
void TWGiftingSystem::RequestGiftSuccess() {
    if (!currentGift) return;
    TWGiftUserBlob& record = *GetGiftBlobData("request", currentGift->type);
    for (const auto& user : selectedFriends) {
        if (currentGift->type == "collectibles") {
            GetGiftBlobData("request", currentGift->value)->UpdateData(user->id, true);
        } else {
            record.UpdateData(true);
        }
    }
    CallDataHandler(&TWGiftingDataRefreshHandler::HandleGiftingRequestData);
    dataHandler = nullptr;
    ClearSelectedFriendList();
    SaveRequestListUserBlob();
}

void TWGiftingSystem::RequestGiftFailed() { engine::Log("[Gifting] gift not requested"); }

// Received gifts.

void TWGiftingSystem::RefreshGiftData() {
    // The new list is built aside and swapped in whole, so requests that Facebook no longer lists
    // disappear. If an id comes twice, the later entry wins.
    Requests loaded;
    const Ref<EngineArray> listed = TWFacebookAdapter::GetInstance()->GetAppRequestsData();
    for (EngineDictionary* entry : tree::Each<EngineDictionary>(listed.Get())) {
        Ref<FBAppRequestDetailsVO> request = MakeRef<FBAppRequestDetailsVO>();
        request->InitWithDictionary(entry);
        loaded[request->request_id] = request;
    }
    appRequests = std::move(loaded);
    // This has to follow the swap: DeleteAppRequest ignores ids that are not in appRequests, so
    // before it the expired ids would be checked against the old list.
    const std::vector<std::string> expired = expiredRequests->Keys();
    for (const std::string& id : expired) DeleteAppRequest(id);
    expiredRequests = MakeRef<EngineDictionary>();
    RefreshGiftUIData();
    TWGame::GetInstance()->HandleEvent(kGiftUpdate);
}

// The erase decides whether Facebook is called: an unknown id, or one deleted already, does
// nothing. The id is used again after the erase, so the reference must not point into the request
// being removed.
void TWGiftingSystem::DeleteAppRequest(const std::string& requestId) {
    if (appRequests.erase(requestId) == 0) return;
    TWFacebookAdapter::GetInstance()->DeleteAppRequest(requestId);
}

// Collecting.

void TWGiftingSystem::CollectAppRequest(FBAppRequestDetailsVO* request) {
    // The check comes before claimAll is changed, because a collection under way still reads that
    // flag when its reply arrives.
    if (!request || IsCollecting()) return;
    // The entry is looked up by id, so what gets collected is the listed request and not the
    // object passed in; one that has left the list is ignored.
    const auto found = appRequests.find(request->request_id);
    if (found == appRequests.end()) return;
    claimAll = false;
    CollectAppRequests({*found});
}

void TWGiftingSystem::CollectAllGifts() {
    if (IsCollecting()) return;
    claimAll = true;
    CollectAppRequests(Requests(appRequests));
}

// Each gift counts against the limit of its own record; one that no longer fits is left for later.
void TWGiftingSystem::CollectAppRequests(const Requests& requests) {
    if (IsCollecting()) return;
    std::map<std::string, std::int64_t> takenPerKey;
    for (const auto& [id, request] : requests) {
        const TWFBAppRequestVO& data = *request->requestData;
        // Only gifts that were sent can be collected; requests with another action type stay in
        // appRequests.
        if (data.action_type != "send") continue;
        const TWGiftingDataVO& gift = *data.gift;
        std::int64_t& taken = takenPerKey[RecordKey(gift.type, gift.value)];
        // Claims are recorded only after the server's reply, so gifts already taken into this
        // batch are subtracted. With 3 claims left and five gifts on one record, taken runs 0, 1,
        // 2 and three gifts go in; the fourth sees 3 - 3 = 0 and is skipped. The loop goes on, as
        // gifts on other records may still fit.
        if (GetRemainingClaimCount(gift.type, gift.value) - taken <= 0) continue;
        ++taken;
        collectBatch[id] = request;
    }
    // No call is made, so no reply will come, and the flag is put back here.
    if (collectBatch.empty()) {
        claimAll = false;
        return;
    }
    const std::string text = CollectRequestText();
    engine::Log("[Gifting] collecting %s", text.c_str());
    if (TWGameDelegate* delegate = TWGame::GetTWGameDelegate()) delegate->ShowLoadSpinner(kCollectSpinner);
    velisto::JSONRPCClient::CallServerMethodWithParams(Callback(this, &TWGiftingSystem::CollectGiftSuccess),
                                                       Callback(this, &TWGiftingSystem::CollectGiftFailed),
                                                       kCollectMethod, {whitelabel::PlayerKey(), text});
}

// The request ids let the server pay each gift once, whatever is sent again.
std::string TWGiftingSystem::CollectRequestText() const {
    std::int64_t coins = 0;
    std::int64_t giftBox = 0;
    EngineArray* collectibles = tree::MakeArray();
    EngineArray* ids = tree::MakeArray();
    const std::string prefix = Prefix();
    for (const auto& [id, request] : collectBatch) {
        const TWGiftingDataVO& gift = *request->requestData->gift;
        // Every gift in the batch is listed by id, also one whose type has no branch below. Coins
        // and gift boxes are sent as sums: coin gifts of 100 and 250 give two ids and "coins" 350.
        tree::Add(ids, id);
        if (gift.type == "coins") coins += Amount(gift.value);
        if (gift.type == "giftBox") giftBox += Amount(gift.value);
        if (gift.type == "collectibles")
            tree::Add(collectibles, tree::MakeDictionary({{"value", gift.value}, {"user", prefix + request->id}}));
        if (gift.type == "randomCollectibles") tree::Add(collectibles, gift.value);
    }
    EngineDictionary* body = tree::MakeDictionary({{"coins", static_cast<long long>(coins)},
                                                   {"collectibles", collectibles},
                                                   {"randomCollectible", collectibles->DeepCopy()},
                                                   {"giftBox", static_cast<long long>(giftBox)},
                                                   {"requestIds", ids}});
    return velisto::VLSJSONParser::GetEscapedJsonString(body);
}

// A reply of another shape is no collection: the gifts stay, to be collected again.
void TWGiftingSystem::CollectGiftSuccess(EngineDictionary* reply) {
    // A null reply takes the failure path, which also hides the spinner and clears the batch.
    if (!reply) return CollectGiftFailed(nullptr);
    if (TWGameDelegate* delegate = TWGame::GetTWGameDelegate()) delegate->HideLoadSpinner(kCollectSpinner);
    LogReply("gifts collected", reply);
    bool limitReached = false;
    std::map<std::string, LocalGiftData> totals;
    // Counting comes first because it reads collectBatch and finds out whether a limit was
    // reached, which the handlers need. The handlers run before the reply is applied, so they
    // still see the old balances.
    CountCollections(limitReached, totals);
    TellHandlersAfterCollect(limitReached);
    ApplyCollectReply(reply, totals);
    ClearCollectedGift();
    SaveClaimListUserBlob();
    TWGame::GetInstance()->HandleEvent(kGiftUpdate);
}

void TWGiftingSystem::CountCollections(bool& limitReached, std::map<std::string, LocalGiftData>& totals) {
    const std::string label = claimAll ? "gift_collect_all_reward" : "gift_collect_reward";
    // The copy keeps each request and its id alive while DeleteAppRequest takes them out of
    // appRequests.
    const Requests batch = collectBatch;
    for (const auto& [id, request] : batch) {
        const TWFBAppRequestVO& data = *request->requestData;
        const TWGiftingDataVO& gift = *data.gift;
        // Counted by the collectible, as the claims are limited.
        TWGiftUserBlob& record = *GetGiftBlobData("collect", RecordKey(gift.type, gift.value));
        // True when the claim window has run out, which makes this claim the first of a new one.
        // With a cooldown of 3600 and a record time of 10000, a claim at 13599 still belongs to
        // the old window and one at 13600 opens the next.
        record.UpdateData(whitelabel::ServerNow() - record.time >= ClaimCoolDownTime(gift.type));
        if (data.action_type == "send") {
            totals[gift.type].AddValue(Amount(gift.value));
            const PlayerBalances balances = PlayerBalances::Current();
            TarnwickAnalyticsManager::GetInstance()->TrackEconomySource(SourceType::Free, gift.type, label, "", "",
                                                                        gift.value, balances.coins, balances.xp,
                                                                        balances.other, TrackingTarget::All);
            DeleteAppRequest(id);
        }
        if (GetRemainingClaimCount(gift.type, gift.value) == 0) limitReached = true;
    }
}

// A single claim that used up a limit gets the same UI refresh as a send to all; claiming
// everything has its own.
void TWGiftingSystem::TellHandlersAfterCollect(bool limitReached) {
    if (claimAll) {
        dataHandler = nullptr;
        return CallUIHandler(&TWGiftingUIRefreshHandler::RefreshUIAfterClaimAll);
    }
    CallDataHandler(&TWGiftingDataRefreshHandler::HandleGiftingCollection);
    dataHandler = nullptr;
    CallUIHandler(limitReached ? &TWGiftingUIRefreshHandler::RefreshUIAfterSendAll
                               : &TWGiftingUIRefreshHandler::RefreshGiftUIData);
}

// "coins" and "energy" are the new balances. Only the difference to the confirmed figure moves the balance, so that
// what the player won meanwhile and has not saved yet is still sent.
void TWGiftingSystem::ApplyCollectReply(const EngineDictionary* reply,
                                        const std::map<std::string, LocalGiftData>& totals) {
    whitelabel::WLUserData& record = whitelabel::PlayerRecord();
    EngineDictionary* baseline = record.getParameters();
    const auto totalOf = [&totals](const char* type) {
        const auto found = totals.find(type);
        return found == totals.end() ? LocalGiftData() : found->second;
    };
    const std::string word = claimAll ? "collect_all" : "collect";
    // With 1000 confirmed, 1200 shown locally and 1500 in the reply, the balance moves by 1500 -
    // 1000 = 500 to 1700, and the 200 not yet saved survive. A figure of 0 skips both the move and
    // the report.
    if (const std::int64_t coins = tree::Int64(reply, "coins")) {
        record.UpdateAndSyncLocalCoins(coins - tree::Int64(baseline, "coins"));
        Report("collect_coins", word, totalOf("coins"));
    }
    if (const std::int64_t energy = tree::Int64(reply, "energy")) {
        record.UpdateAndSyncLocalEnergy(energy - tree::Int64(baseline, "energy"));
        Report("collect_energy", word, totalOf("energy"));
    }
    EngineDictionary* update = tree::MakeDictionary();
    // These values are JSON texts inside the reply, so they are parsed a second time. Anything
    // that does not parse to a dictionary gives null, and that part of the record stays as it is.
    const auto parsed = [reply](const char* key) {
        return dynamic_cast<EngineDictionary*>(velisto::VLSJSONParser::ParseData(tree::Text(reply, key)));
    };
    if (EngineDictionary* powerUps = parsed("powerUps_")) {
        TWUserData::UpdateDictionary(powerUps, record.powerUps);
        // A deep copy, so that the update does not share its tree with the live record, which may
        // change later.
        update->Set("powerUps", record.powerUps->DeepCopy());
        Report("collect_powerups", word, totalOf("powerup"));
    }
    if (EngineDictionary* collectibles = parsed("collectibles_")) {
        if (EngineDictionary* own = record.GetCollectibleDictionary()) {
            TWUserData::UpdateDictionary(collectibles, own);
            update->Set("collectibles", own->DeepCopy());
        }
    }
    if (EngineDictionary* sent = parsed("giftSendList_")) {
        TWUserData::UpdateDictionary(sent, record.giftSendList);
        update->Set("giftSendList", record.giftSendList->DeepCopy());
    }
    if (!update->IsEmpty()) record.UpdateParameterDict(update);
    if (TWGenericHud* hud = whitelabel::GenericHud()) hud->RefreshHUD(true);
}

// Nothing is deleted or counted: the gifts are still in appRequests and can be collected again
// once the batch is cleared.
void TWGiftingSystem::CollectGiftFailed(EngineObject* reply) {
    if (TWGameDelegate* delegate = TWGame::GetTWGameDelegate()) delegate->HideLoadSpinner(kCollectSpinner);
    LogReply("gifts not collected", reply);
    ClearCollectedGift();
}

// The push.

void TWGiftingSystem::SendPushMesssageUsingPlatformServices(const std::vector<std::string>& receiverIds) {
    // The gift itself has gone out by now, so only the notification is lost; the fetched token
    // serves later pushes.
    if (whitelabel::GameData().getPlatformAPIToken().empty()) {
        engine::Log("[Gifting] no platform token: the push is dropped, a token is fetched");
        whitelabel::GameData().FetchTWPlatformAPITokenFromServer();
        return;
    }
    RegisterPushService();
    EngineDictionary* body = tree::MakeDictionary({{"senderId", whitelabel::PlayerService().GetTWID()},
                                                   {"senderName", TWFacebookAdapter::GetInstance()->GetUserName()},
                                                   {"recieverIds", tree::MakeArray(receiverIds)}});
    TWCommunicationManager::GetManager()->SendData("api", "giftingNotifierLp",
                                                   velisto::VLSJSONParser::GetEscapedJsonString(body));
}

// The send was recorded before the push went out, so the outcome of the push is only logged.
void TWGiftingSystem::SendPushMesssageUsingPlatformServicesSucess(EngineDictionary* reply) {
    LogReply("push sent", reply);
}

void TWGiftingSystem::SendPushMesssageUsingPlatformServicesFail(EngineDictionary* reply) {
    LogReply("push failed", reply);
}

} // namespace tarnwick
