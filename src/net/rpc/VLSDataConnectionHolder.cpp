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
#include "net/rpc/VLSDataConnection.h"
#include "net/rpc/VLSDataConnectionTarget.h"

#include <json/value.h>

#include <algorithm>
#include <optional>
#include <string_view>
#include <tuple>
#include <utility>

using tarnwick::TWHTTPResponse;

namespace velisto {

/// What the client reads of a reply object.
struct ReplyMembers {
    std::optional<std::string> result;
    std::optional<std::string> hashKey;
    /// The member is there and not null.
    bool hasError = false;
    /// The members that give the client orders, as a tree for the shared readers.
    Ref<EngineDictionary> orders = MakeRef<EngineDictionary>();
};

namespace {

constexpr char kJsonError[] = "JSON_ERROR";
constexpr char kUnexpectedReply[] = "Not an expected response ";
constexpr char kUnreadableReply[] = "Failed to parse response json ";
constexpr char kReloadCountKey[] = "reloadCount";
constexpr char kNewSessionKey[] = "isNewSession";

bool IsTransportFailure(const std::string& status) {
    return status == kDCNoNetwork || status == kDCSendError || status == kDCResponseError ||
           status == kDCResponseTimeOut;
}

/// The text of a member that is a JSON string; none otherwise.
std::optional<std::string> FindString(const Json::Value& reply, std::string_view key) {
    const Json::Value* value = reply.find(key.data(), key.data() + key.size());
    const char* begin = nullptr;
    const char* end = nullptr;
    if (!value || !value->getString(&begin, &end)) return std::nullopt;
    return std::string(begin, end);
}

/// Whether the member is there and not null: a tree of the reply leaves a null member out.
bool Contains(const Json::Value& reply, std::string_view key) {
    const Json::Value* value = reply.find(key.data(), key.data() + key.size());
    return value && !value->isNull();
}

ReplyMembers TakeMembers(Json::Value& reply) {
    ReplyMembers members{FindString(reply, "result"), FindString(reply, "hashKey"), Contains(reply, "error")};
    for (const char* key : {kReloadCountKey, kNewSessionKey}) {
        if (reply.isMember(key)) members.orders->Set(key, VLSJSONParser::ConvertValue(reply[key]));
    }
    return members;
}

/// Reads the reply as the service writes it, one object of strings, whole numbers, booleans and nulls, without the
/// tree of the whole reply: the JSON reader's tree costs more than the rest of the reply's checks together. Anything
/// else (a nested value, a comment, a "\u" escape, a fraction, a repeated name, text after the object) gives none,
/// and the reply is read by the JSON reader, which gives the same members wherever this gives any.
class FlatReplyReader {
public:
    explicit FlatReplyReader(std::string_view text) : at(text.data()), end(text.data() + text.size()) {}

    std::optional<ReplyMembers> Read() {
        if (!Take('{')) return std::nullopt;
        SkipSpaces();
        if (at != end && *at == '}') {
            ++at;
        } else {
            for (;;) {
                if (!Take('"')) return std::nullopt;
                const std::optional<std::string_view> name = ReadName();
                if (!name || !Take(':') || !ReadMember(*name)) return std::nullopt;
                if (Take(',')) continue;
                if (Take('}')) break;
                return std::nullopt;
            }
        }
        SkipSpaces();
        if (at != end) return std::nullopt;
        if (reloadCount) members.orders->Set(kReloadCountKey, VLSJSONParser::ConvertValue(*reloadCount));
        if (newSession) members.orders->Set(kNewSessionKey, VLSJSONParser::ConvertValue(*newSession));
        return std::move(members);
    }

private:
    void SkipSpaces() {
        while (at != end && (*at == ' ' || *at == '\t' || *at == '\r' || *at == '\n')) ++at;
    }

    bool Take(char wanted) {
        SkipSpaces();
        if (at == end || *at != wanted) return false;
        ++at;
        return true;
    }

    bool TakeWord(std::string_view word) {
        if (static_cast<std::size_t>(end - at) < word.size() || std::string_view(at, word.size()) != word) return false;
        at += static_cast<std::ptrdiff_t>(word.size());
        return true;
    }

    /// A member's name, from after the opening quote to after the closing one, where it has no escape.
    std::optional<std::string_view> ReadName() {
        const char* start = at;
        while (at != end && *at != '"' && *at != '\\') ++at;
        if (at == end || *at != '"') return std::nullopt;
        return std::string_view(start, static_cast<std::size_t>(at++ - start));
    }

    /// From after the opening quote to after the closing one.
    std::optional<std::string> ReadString() {
        std::string text;
        for (;;) {
            const char* run = at;
            while (at != end && *at != '"' && *at != '\\') ++at;
            text.append(run, at);
            if (at == end) return std::nullopt;
            if (*at++ == '"') return text;
            if (at == end) return std::nullopt;
            switch (*at++) {
            case '"': text += '"'; break;
            case '\\': text += '\\'; break;
            case '/': text += '/'; break;
            case 'b': text += '\b'; break;
            case 'f': text += '\f'; break;
            case 'n': text += '\n'; break;
            case 'r': text += '\r'; break;
            case 't': text += '\t'; break;
            default: return std::nullopt;
            }
        }
    }

    /// A value as the JSON reader would make it: its type, and the text of a string or the value of a number or a
    /// boolean.
    struct Scalar {
        Json::ValueType type = Json::nullValue;
        std::string text;
        Json::LargestInt number = 0;

        Json::Value ToValue() const {
            switch (type) {
            case Json::stringValue: return Json::Value(text);
            case Json::intValue: return Json::Value(number);
            case Json::booleanValue: return Json::Value(number != 0);
            default: return Json::Value();
            }
        }
    };

    /// A whole number of at most nine digits, written without a leading zero: an int whatever its value, as the JSON
    /// reader makes it.
    bool ReadWholeNumber(Scalar& value) {
        const bool negative = *at == '-';
        const char* digits = negative ? at + 1 : at;
        const char* digitsEnd = digits;
        while (digitsEnd != end && *digitsEnd >= '0' && *digitsEnd <= '9') ++digitsEnd;
        const std::ptrdiff_t count = digitsEnd - digits;
        if (count == 0 || count > 9 || (*digits == '0' && (count > 1 || negative))) return false;
        if (digitsEnd != end && (*digitsEnd == '.' || *digitsEnd == 'e' || *digitsEnd == 'E')) return false;
        Json::LargestInt number = 0;
        for (const char* digit = digits; digit != digitsEnd; ++digit) number = number * 10 + (*digit - '0');
        at = digitsEnd;
        value.type = Json::intValue;
        value.number = negative ? -number : number;
        return true;
    }

    bool ReadValue(Scalar& value) {
        SkipSpaces();
        if (at == end) return false;
        if (*at == '"') {
            ++at;
            std::optional<std::string> text = ReadString();
            if (!text) return false;
            value.type = Json::stringValue;
            value.text = std::move(*text);
            return true;
        }
        for (const auto& [word, type, number] : {std::tuple{std::string_view("true"), Json::booleanValue, 1},
                                                 {std::string_view("false"), Json::booleanValue, 0},
                                                 {std::string_view("null"), Json::nullValue, 0}}) {
            if (TakeWord(word)) {
                value.type = type;
                value.number = number;
                return true;
            }
        }
        return (*at == '-' || (*at >= '0' && *at <= '9')) && ReadWholeNumber(value);
    }

    /// Of the names that are read, a repeated one is left to the JSON reader, where the last one counts.
    bool ReadMember(std::string_view name) {
        constexpr std::string_view kRead[] = {"result", "hashKey", "error", kReloadCountKey, kNewSessionKey};
        const auto index =
            static_cast<std::size_t>(std::find(std::begin(kRead), std::end(kRead), name) - std::begin(kRead));
        if (index < std::size(kRead) && (seen & (1U << index))) return false;
        seen |= 1U << index;

        Scalar value;
        if (!ReadValue(value)) return false;
        const bool isString = value.type == Json::stringValue;
        switch (index) {
        case 0:
            if (isString) members.result = std::move(value.text);
            break;
        case 1:
            if (isString) members.hashKey = std::move(value.text);
            break;
        case 2: members.hasError = value.type != Json::nullValue; break;
        case 3: reloadCount = value.ToValue(); break;
        case 4: newSession = value.ToValue(); break;
        default: break;
        }
        return true;
    }

    const char* at;
    const char* const end;
    /// Bits of the names read so far.
    unsigned seen = 0;
    ReplyMembers members;
    std::optional<Json::Value> reloadCount;
    std::optional<Json::Value> newSession;
};

bool DigestMatches(std::string_view result, std::string_view hashKey) {
    // The digest stops at a NUL byte, which would leave the key out of it.
    if (result.find('\0') != std::string_view::npos) return false;
    const std::string key = JSONRPCClient::GenHKey();
    std::string digested;
    digested.reserve(result.size() + 1 + key.size());
    digested.append(result).append(1, '|').append(key);
    return MD5::digestString(digested) == hashKey;
}

void OfferToCache(const std::string& methodKey, TWHTTPResponse* response) {
    const std::string name = methodKey + "LocalSave";
    if (name == kGameDataLocalSaveNotification || name == kMachineConfigLocalSaveNotification) {
        PostReplacing(name, response);
    }
}

void ObeyOrders(const EngineDictionary& reply) {
    const int knownCount = EngineUtils::GetInstance()->getReloadCounter();
    if (knownCount != 0 && knownCount != tree::Int(&reply, kReloadCountKey)) PostReplacing(kForceReloadNotification);
    if (!tree::Bool(&reply, kNewSessionKey, true)) PostReplacing(kNewActiveSessionNotification);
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

    std::optional<ReplyMembers> members = FlatReplyReader(text).Read();
    if (!members) {
        // Parsed once; only the members that are read are taken from it.
        Json::Value reply;
        if (!VLSJSONParser::ReadValue(text, reply) || reply.isNull()) {
            Report(kUnreadableReply + text);
            return Fail(response);
        }
        if (!reply.isObject()) {
            Report(kUnexpectedReply + text);
            return Fail(kJsonError);
        }
        members = TakeMembers(reply);
    }
    const Ref<EngineDictionary> orders = members->orders;

    // Set before the callback is posted, as that may start calls whose replies are compared with it.
    if (VLSString::containsString(methodKey, "Game.getInitConfig")) {
        EngineUtils::GetInstance()->setReloadCounter(tree::Int(orders, kReloadCountKey));
    }
    if (Answer(*members, response)) OfferToCache(methodKey, response);
    ObeyOrders(*orders);
}

bool VLSDataConnectionHolder::Answer(const ReplyMembers& reply, TWHTTPResponse* response) {
    const std::string& text = response->GetStatus();
    const std::optional<std::string>& result = reply.result;
    const std::optional<std::string>& hashKey = reply.hashKey;

    if (reply.hasError) {
        Report("Server : " + text);
        Fail(response);
    } else if (!result || !hashKey) {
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
    ReportError("JSONRPCFAIL:" + methodKey, base64_encode(description), GetSettings().rpcErrorOwner);
}

void VLSDataConnectionHolder::Fail(EngineObject* payload) { Send(onFailure, payload); }

// What follows on the worker only posts and frees, so that the call's worker is free for the next call already.
void VLSDataConnectionHolder::Send(const Callback& callback, EngineObject* payload) {
    system_util::OfferThisWorker();
    Post(kTriggerCallbacksNotification, MakeRef<TriggerCallbacks>(this, callback, payload));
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
