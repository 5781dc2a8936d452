#include "net/rpc/VLSDataConnectionHolder.h"

#include "display/EngineUtils.h"
#include "foundation/Base64.h"
#include "foundation/ErrorReport.h"
#include "foundation/MD5.h"
#include "foundation/Settings.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSJSONParser.h"
#include "foundation/VLSNotificationCenter.h"
#include "foundation/VLSString.h"
#include "net/http/TWHTTPResponse.h"
#include "net/rpc/JSONRPCClient.h"
#include "net/rpc/VLSDataConnection.h"
#include "net/rpc/VLSDataConnectionTarget.h"

using tarnwick::TWHTTPResponse;

namespace velisto {
namespace {

constexpr char kJsonError[] = "JSON_ERROR";
constexpr char kUnexpectedReply[] = "Not an expected response ";
constexpr char kUnreadableReply[] = "Failed to parse response json ";

bool IsTransportFailure(const std::string& status) {
    return status == kDCNoNetwork || status == kDCSendError || status == kDCResponseError ||
           status == kDCResponseTimeOut;
}

/// Null unless the member is a JSON string.
const VLSString* FindString(const EngineDictionary& reply, const char* key) {
    const auto* value = tree::Object<VLSString>(&reply, key);
    return value && value->isString() ? value : nullptr;
}

bool DigestMatches(const std::string& result, const std::string& hashKey) {
    // The digest stops at a NUL byte, which would leave the key out of it.
    return result.find('\0') == std::string::npos &&
           MD5::digestString(result + "|" + JSONRPCClient::GenHKey()) == hashKey;
}

void OfferToCache(const std::string& methodKey, TWHTTPResponse* response) {
    const std::string name = methodKey + "LocalSave";
    if (name == kGameDataLocalSaveNotification || name == kMachineConfigLocalSaveNotification) {
        PostReplacing(name, response);
    }
}

void ObeyOrders(const EngineDictionary& reply) {
    const int knownCount = EngineUtils::GetInstance()->getReloadCounter();
    if (knownCount != 0 && knownCount != tree::Int(&reply, "reloadCount")) PostReplacing(kForceReloadNotification);
    if (!tree::Bool(&reply, "isNewSession", true)) PostReplacing(kNewActiveSessionNotification);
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

    const Ref<EngineObject> root = VLSJSONParser::ParseDataWithoutAutorelease(text);
    if (!root) {
        Report(kUnreadableReply + text);
        return Fail(response);
    }
    const EngineDictionary* reply = tree::Dictionary(root);
    if (!reply) {
        Report(kUnexpectedReply + text);
        return Fail(kJsonError);
    }

    // Set before the callback is posted, as that may start calls whose replies are compared with it.
    if (VLSString::containsString(methodKey, "Game.getInitConfig")) {
        EngineUtils::GetInstance()->setReloadCounter(tree::Int(reply, "reloadCount"));
    }
    if (Answer(*reply, response)) OfferToCache(methodKey, response);
    ObeyOrders(*reply);
}

bool VLSDataConnectionHolder::Answer(const EngineDictionary& reply, TWHTTPResponse* response) {
    const std::string& text = response->GetStatus();
    const VLSString* result = FindString(reply, "result");
    const VLSString* hashKey = FindString(reply, "hashKey");

    if (reply.Contains("error")) {
        Report("Server : " + text);
        Fail(response);
    } else if (!result || !hashKey) {
        if (!result) Report("result key in response is null " + text);
        if (!hashKey) Report("hash key in response is null " + text);
        Fail("NULL_VALUE_RECEIVED");
    } else if (!DigestMatches(result->GetText(), hashKey->GetText())) {
        Report("hash check failed " + text);
        Fail("HASHING_FAILED");
    } else if (const Ref<EngineObject> value = VLSJSONParser::ParseDataWithoutAutorelease(result->GetText())) {
        Post(kTriggerCallbacksNotification, MakeRef<TriggerCallbacks>(this, onSuccess, value));
        return true;
    } else {
        Report(kUnreadableReply + text);
        Fail(kJsonError);
    }
    return false;
}

void VLSDataConnectionHolder::Report(const std::string& description) const {
    ReportError("JSONRPCFAIL:" + methodKey, base64_encode(description), GetSettings().rpcErrorOwner);
}

void VLSDataConnectionHolder::Fail(EngineObject* payload) {
    Post(kTriggerCallbacksNotification, MakeRef<TriggerCallbacks>(this, onFailure, payload));
}

void VLSDataConnectionHolder::Fail(const char* code) { Fail(VLSString::createWithString(code)); }

TriggerCallbacks::TriggerCallbacks(VLSDataConnectionHolder* holder, Callback callback, EngineObject* object)
    : holder(holder), callback(std::move(callback)), object(object) {}

void TriggerCallbacks::Trigger() const {
    // The key of a blocked call was freed then, and may belong to a new call by now.
    if (holder->IsBlocked()) return;

    const std::string& methodKey = holder->GetNotificationName();
    if (const auto* target = dynamic_cast<const VLSDataConnectionTarget*>(callback.GetTarget())) {
        const_cast<VLSDataConnectionTarget*>(target)->SetRefreshKey(methodKey);
    }
    JSONRPCClient::RemoveVLSDataConnectionHolder(holder);
    VLSDataConnectionContainer::sharedVLSDataConnections()->RemoveCurrentVLSDataConnections(methodKey);
    callback(object);
}

} // namespace velisto
