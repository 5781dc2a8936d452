/*
 * Checks the outcome of a call and turns it into one posted callback. Response sorts out transport
 * failures, reads the reply's members and lets Answer choose between success and failure; the
 * cache offer and the server's orders are posted after that callback. Each callback travels as a
 * TriggerCallbacks object, whose Trigger frees the method key and then runs it. Blocking is tested
 * both on arrival and in Trigger, so a call blocked in between stays silent too.
 */
#include "net/rpc/VLSDataConnectionHolder.h"

#include "display/EngineUtils.h"
#include "foundation/Base64.h"
#include "foundation/ErrorReport.h"
#include "foundation/MD5.h"
#include "foundation/Settings.h"
#include "foundation/Thread.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSJSONParser.h"
#include "foundation/VLSNotificationCenter.h"
#include "foundation/VLSString.h"
#include "net/http/TWHTTPResponse.h"
#include "net/rpc/JSONRPCClient.h"
#include "net/rpc/ReplyReader.h"
#include "net/rpc/VLSDataConnection.h"
#include "net/rpc/VLSDataConnectionTarget.h"

#include <optional>
#include <string_view>
#include <utility>

using tarnwick::TWHTTPResponse;

namespace velisto {

namespace {

constexpr char kJsonError[] = "JSON_ERROR";
constexpr char kUnexpectedReply[] = "Not an expected response ";
constexpr char kUnreadableReply[] = "Failed to parse response json ";
constexpr char kHolderReloadCountKey[] = "reloadCount";
constexpr char kHolderNewSessionKey[] = "isNewSession";

// The status field holds either one of these codes or the reply text itself, so an exact
// comparison tells them apart.
bool IsTransportFailure(const std::string& status) {
    return status == kDCNoNetwork || status == kDCSendError || status == kDCResponseError ||
           status == kDCResponseTimeOut;
}

bool DigestMatches(std::string_view result, std::string_view hashKey) {
    // The digest stops at a NUL byte, which would leave the key out of it.
    if (result.find('\0') != std::string_view::npos) return false;
    const std::string key = JSONRPCClient::GenHKey();
    std::string digested;
    digested.reserve(result.size() + 1 + key.size());
    // The digest covers the result, a bar and the key: a result of [1] with a key of k is digested
    // as [1]|k.
    digested.append(result).append(1, '|').append(key);
    return MD5::digestString(digested) == hashKey;
}

void OfferToCache(const std::string& methodKey, TWHTTPResponse* response) {
    const std::string name = methodKey + "LocalSave";
    // The comparison is exact, so a method key whose name with "LocalSave" added is neither of
    // these two is not offered.
    if (name == kGameDataLocalSaveNotification || name == kMachineConfigLocalSaveNotification) {
        PostReplacing(name, response);
    }
}

void ObeyOrders(const EngineDictionary& reply) {
    const int knownCount = EngineUtils::GetInstance()->getReloadCounter();
    // A known count of 0 means that none has been set yet, so nothing is compared. With 3 known, a
    // reply carrying 4 forces a reload and one carrying 3 does not.
    if (knownCount != 0 && knownCount != tree::Int(&reply, kHolderReloadCountKey))
        PostReplacing(kForceReloadNotification);
    // The fallback is true, so a reply without this member does not announce a new session.
    if (!tree::Bool(&reply, kHolderNewSessionKey, true)) PostReplacing(kNewActiveSessionNotification);
}

} // namespace

VLSDataConnectionHolder::VLSDataConnectionHolder(Callback onSuccess, Callback onFailure, std::string methodKey)
    : onSuccess(std::move(onSuccess)), onFailure(std::move(onFailure)), methodKey(std::move(methodKey)) {}

void VLSDataConnectionHolder::Response(TWHTTPResponse* response) {
    const std::string& text = response->GetStatus();
    // A skipped call stays pending, and its key in flight, until the next reload.
    if (blocked || text == kDCSkip) return;
    if (IsTransportFailure(text)) {
        Report(response->GetMessage());
        return Fail(response);
    }

    // The fast reader is tried first; only when it gives no members is the text read as a tree,
    // which also tells unreadable text from JSON that is not an object.
    std::optional<ReplyMembers> members = ReplyReader::ReadFast(text);
    if (!members) {
        members.emplace();
        switch (ReplyReader::ReadAsTree(text, *members)) {
        case ReplyReader::Shape::Members: break;
        case ReplyReader::Shape::Unreadable: Report(kUnreadableReply + text); return Fail(response);
        case ReplyReader::Shape::NotAnObject: Report(kUnexpectedReply + text); return Fail(kJsonError);
        }
    }
    const Ref<EngineDictionary> orders = members->orders;

    // Set before the callback is posted, as that may start calls whose replies are compared with it.
    if (VLSString::containsString(methodKey, "Game.getInitConfig")) {
        // ObeyOrders below compares this same reply with the count stored here, so a configuration
        // that brings a new count does not force a reload by itself.
        EngineUtils::GetInstance()->setReloadCounter(tree::Int(orders, kHolderReloadCountKey));
    }
    if (Answer(*members, response)) OfferToCache(methodKey, response);
    // The orders are obeyed whichever callback Answer has chosen, a failure included.
    ObeyOrders(*orders);
}

// The checks run in a fixed order: server error, missing members, digest, and only then parsing,
// so a result whose digest differs is never parsed. The failure callback gets the response object
// for a server error and a short code string for the other cases.
bool VLSDataConnectionHolder::Answer(const ReplyMembers& reply, TWHTTPResponse* response) {
    const std::string& text = response->GetStatus();
    const std::optional<std::string>& result = reply.result;
    const std::optional<std::string>& hashKey = reply.hashKey;

    if (reply.hasError) {
        Report("Server : " + text);
        Fail(response);
    } else if (!result || !hashKey) {
        // Both members may be missing; each is then reported, but a single failure is sent.
        if (!result) Report("result key in response is null " + text);
        if (!hashKey) Report("hash key in response is null " + text);
        Fail("NULL_VALUE_RECEIVED");
    } else if (!DigestMatches(*result, *hashKey)) {
        Report("hash check failed " + text);
        Fail("HASHING_FAILED");
    } else if (const Ref<EngineObject> value = VLSJSONParser::ParseDataWithoutAutorelease(*result)) {
        Send(onSuccess, value);
        return true;
    } else {
        Report(kUnreadableReply + text);
        Fail(kJsonError);
    }
    return false;
}

void VLSDataConnectionHolder::Report(const std::string& description) const {
    // Base64 turns the description, which may contain a whole reply, into plain ASCII.
    ReportError("JSONRPCFAIL:" + methodKey, base64_encode(description), GetSettings().rpcErrorOwner);
}

void VLSDataConnectionHolder::Fail(EngineObject* payload) { Send(onFailure, payload); }

// What follows on the worker only posts and frees, so that the call's worker is free for the next call already.
void VLSDataConnectionHolder::Send(const Callback& callback, EngineObject* payload) {
    system_util::OfferThisWorker();
    Post(kTriggerCallbacksNotification, MakeRef<TriggerCallbacks>(this, callback, payload));
}

void VLSDataConnectionHolder::Fail(const char* code) { Fail(VLSString::createWithString(code)); }

// The Refs keep the holder and the payload alive until the callback has been delivered.
TriggerCallbacks::TriggerCallbacks(VLSDataConnectionHolder* holder, Callback callback, EngineObject* object)
    : holder(holder), callback(std::move(callback)), object(object) {}

void TriggerCallbacks::Trigger() const {
    // The key of a blocked call was freed then, and may belong to a new call by now.
    if (holder->IsBlocked()) return;

    const std::string& methodKey = holder->GetNotificationName();
    if (const auto* target = dynamic_cast<const VLSDataConnectionTarget*>(callback.GetTarget())) {
        // Set before the callback runs, so that the target can read there which call has answered.
        // Other kinds of target fail the cast and are left alone.
        const_cast<VLSDataConnectionTarget*>(target)->SetRefreshKey(methodKey);
    }
    JSONRPCClient::RemoveVLSDataConnectionHolder(holder);
    // The key is freed before the callback runs, so the callback can start the same method again
    // without being refused as in flight. The holder's Ref keeps the methodKey reference valid
    // after the removal above.
    VLSDataConnectionContainer::sharedVLSDataConnections()->RemoveCurrentVLSDataConnections(methodKey);
    callback(object);
}

} // namespace velisto
