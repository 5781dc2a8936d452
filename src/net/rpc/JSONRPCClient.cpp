/*
 * Sends calls to the player service for one shared client, which the first setter creates and
 * whose session fields go into the query of each request. A call wraps its two callbacks in a
 * holder, builds the signed or unsigned body and passes both to SendData, which starts the
 * connection and lists the holder as pending. Outcomes come back through the trigger notification
 * observed in the constructor. Blocking empties the whole pending list, while
 * RemoveVLSDataConnectionHolder takes off a single holder.
 */
#include "net/rpc/JSONRPCClient.h"

#include "foundation/VLSNotificationCenter.h"
#include "net/http/Transfer.h"
#include "net/rpc/RequestBody.h"
#include "net/rpc/VLSDataConnection.h"
#include "net/rpc/VLSDataConnectionHolder.h"

#include <atomic>

namespace velisto {
namespace {

constexpr const char* kPlatformNames[] = {"ios", "android", "amazon", "windows"};

// Atomic because workers reach it through GenHKey and RemoveVLSDataConnectionHolder; it is set
// once and not cleared here.
std::atomic<JSONRPCClient*> instance = nullptr;

/// The player service steps the same way.
std::string DeriveReplyKey(const std::string& packageName) {
    constexpr std::string_view kLetters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
    unsigned value = 0;
    // Bytes are added unsigned, so those above 127 count as 128 to 255. For "ab" the sum is 97 +
    // 98 = 195; the first step gives 195 * 31 + 17 = 6062, and 6062 % 52 = 30 picks 'E'. The next
    // step continues from 6062, not from 30.
    for (const unsigned char byte : packageName) value += byte;

    std::string key(16, '\0');
    for (char& letter : key) {
        value = (value * 31 + 17) % 65521;
        letter = kLetters[value % kLetters.size()];
    }
    return key;
}

} // namespace

JSONRPCClient::JSONRPCClient() {
    Observe(kTriggerCallbacksNotification, this, &JSONRPCClient::TriggerCallBackFunctions);
}

JSONRPCClient& JSONRPCClient::GetOrCreate() {
    // Check and creation are two separate steps, which is enough only because setters stay on the
    // main thread.
    if (!instance) instance = new JSONRPCClient;
    return *instance;
}

void JSONRPCClient::Set(std::string Session::*field, const std::string& value) {
    JSONRPCClient& client = GetOrCreate();
    const std::scoped_lock lock(client.mutex);
    client.session.*field = value;
}

void JSONRPCClient::SetPackageName(const std::string& packageName) { Set(&Session::packageName, packageName); }

void JSONRPCClient::SetURL(const std::string& url) { Set(&Session::serverURL, url); }

void JSONRPCClient::SetAppIdAndVersion(const std::string& appId, const std::string& version, int platform,
                                       const std::string& osVersion) {
    Set(&Session::appID, appId);
    Set(&Session::version, version);
    Set(&Session::osVersion, osVersion);
    if (platform >= 0 && platform < std::ssize(kPlatformNames)) Set(&Session::gamePlatform, kPlatformNames[platform]);
}

void JSONRPCClient::UpdateURLParams(const std::string& userId, const std::string& sessionId) {
    Set(&Session::userID, userId);
    Set(&Session::sessionID, sessionId);
}

void JSONRPCClient::SetGameSessionId(const std::string& sessionId) { Set(&Session::sessionIDForGame, sessionId); }

void JSONRPCClient::SetUserBlobID(const std::string& blobId) { Set(&Session::blobID, blobId); }

void JSONRPCClient::CallServerMethodWithParams(Callback onSuccess, Callback onFailure, const std::string& methodKey,
                                               const Parameters& parameters) {
    if (const JSONRPCClient* client = instance) {
        // Read without the mutex: the session is written only on the main thread, where this runs
        // too.
        CallServerURLWithParams(client->session.serverURL, std::move(onSuccess), std::move(onFailure), methodKey,
                                parameters);
    }
}

void JSONRPCClient::CallServerMethodWithParamsDisableHashing(Callback onSuccess, Callback onFailure,
                                                             const std::string& methodKey,
                                                             const Parameters& parameters) {
    CallServerMethodWithParams(std::move(onSuccess), std::move(onFailure), methodKey, parameters);
}

void JSONRPCClient::CallServerURLWithParams(const std::string& url, Callback onSuccess, Callback onFailure,
                                            const std::string& methodKey, const Parameters& parameters) {
    if (JSONRPCClient* client = instance) {
        client->SendData(url, MakeRef<VLSDataConnectionHolder>(std::move(onSuccess), std::move(onFailure), methodKey),
                         MakeRequestBody(methodKey, parameters));
    }
}

void JSONRPCClient::CallServerMethodWithHashing(Callback onSuccess, Callback onFailure, const std::string& secret,
                                                std::int64_t time, const std::string& methodKey,
                                                const Parameters& parameters) {
    if (JSONRPCClient* client = instance) {
        client->SendData(client->session.serverURL,
                         MakeRef<VLSDataConnectionHolder>(std::move(onSuccess), std::move(onFailure), methodKey),
                         MakeRequestBody(methodKey, parameters, RequestSigning{secret, time}));
    }
}

void JSONRPCClient::BlockCurrentNetworkCalls() {
    JSONRPCClient* client = instance;
    if (!client) return;

    std::vector<Ref<VLSDataConnectionHolder>> holders;
    {
        const std::scoped_lock lock(client->mutex);
        // Swapped out so that the loop below runs without the mutex, which is not recursive: a
        // holder's removal reached from there would lock it again. The local references also keep
        // the holders alive until the loop ends.
        holders.swap(client->pendingHolders);
    }
    VLSDataConnectionContainer* inFlight = VLSDataConnectionContainer::sharedVLSDataConnections();
    for (VLSDataConnectionHolder* holder : holders) {
        // Blocked first, so that the old reply is already shut off when its key becomes free for a
        // new call.
        holder->BlockResponse();
        inFlight->RemoveCurrentVLSDataConnections(holder->GetNotificationName());
    }
}

void JSONRPCClient::RemoveVLSDataConnectionHolder(const VLSDataConnectionHolder* holder) {
    if (JSONRPCClient* client = instance) {
        const std::scoped_lock lock(client->mutex);
        // Compares by identity; a holder already swapped out by BlockCurrentNetworkCalls is simply
        // not found.
        std::erase(client->pendingHolders, holder);
    }
}

void JSONRPCClient::NetworkInit() { net::StartNetworking(); }

void JSONRPCClient::NetworkCleanup() {
    // Nothing may be torn down: going to the background has just started the last transfers of the session.
}

std::string JSONRPCClient::GenHKey() {
    JSONRPCClient* client = instance;
    // A default session supplies the package name a new client starts with, so the key is the same
    // whether or not one exists yet.
    if (!client) return DeriveReplyKey(Session().packageName);
    const std::scoped_lock lock(client->mutex);
    return DeriveReplyKey(client->session.packageName);
}

std::string JSONRPCClient::AddQuery(const std::string& url, const std::string& methodKey) const {
    // The server expects this order, this spelling and no percent-encoding.
    const std::pair<const char*, const std::string&> keys[] = {
        {"&appId=", session.appID},
        {"&appVersion=", session.version},
        {"&user_id=", session.userID},
        {"&session_id=", session.sessionID},
        {"&gamePlatform=", session.gamePlatform},
        {"&OSversion=", session.osVersion},
        {"&blob_id=", session.blobID},
        {"&game_sesssion_id=", session.sessionIDForGame},
    };
    // `url` must carry no query of its own, since "?" is always added.
    std::string address = url + "?twcall=" + GetMethodName(methodKey) + "&appPlatform=mobile";
    for (const auto& [key, value] : keys) {
        // Unset fields leave no key behind: with only appID "7" and userID "42" set, the address
        // ends in "&appPlatform=mobile&appId=7&user_id=42".
        if (!value.empty()) address += key + value;
    }
    return address;
}

void JSONRPCClient::SendData(const std::string& url, Ref<VLSDataConnectionHolder> holder, std::string body) {
    // The holder is passed without being moved, as it is still needed for the pending list. On
    // false it is not listed, and nothing here runs its callbacks.
    if (!VLSDataConnection::SendDataToServer(AddQuery(url, holder->GetNotificationName()), std::move(body), holder)) {
        return;
    }
    const std::scoped_lock lock(mutex);
    pendingHolders.push_back(std::move(holder));
}

void JSONRPCClient::TriggerCallBackFunctions(TriggerCallbacks* callbacks) {
    if (callbacks) callbacks->Trigger();
}

} // namespace velisto
