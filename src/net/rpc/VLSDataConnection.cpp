/*
 * Runs one HTTP call per object on a detached worker and gives its holder a single outcome.
 * SendDataToServer turns away a method key that is already in the shared set, and otherwise adds
 * it and starts the call. MethodForThread sends the body and gathers the reply; its result, a
 * failed start and a timeout all end in Deliver. The key is not removed here but when the holder's
 * callback is triggered.
 */
#include "net/rpc/VLSDataConnection.h"

#include "engine/base/Log.h"
#include "foundation/Thread.h"
#include "foundation/VLSNotificationCenter.h"
#include "foundation/VLSString.h"
#include "net/http/TWHTTPResponse.h"
#include "net/http/Transfer.h"
#include "net/rpc/HttpClient.h"
#include "net/rpc/JSONRPCClient.h"
#include "net/rpc/VLSDataConnectionHolder.h"

using Json::Rpc::HttpClient;

namespace velisto {
namespace {

constexpr char kStartFailed[] = "CURL network init failed";

} // namespace

VLSDataConnectionContainer* VLSDataConnectionContainer::sharedVLSDataConnections() {
    static auto* container = new VLSDataConnectionContainer;
    return container;
}

bool VLSDataConnectionContainer::CheckCurrentVLSDataConnections(const std::string& key) {
    const std::scoped_lock lock(mutex);
    return keys.contains(key);
}

void VLSDataConnectionContainer::SetCurrentVLSDataConnections(const std::string& key) {
    const std::scoped_lock lock(mutex);
    keys.insert(key);
}

void VLSDataConnectionContainer::RemoveCurrentVLSDataConnections(const std::string& key) {
    const std::scoped_lock lock(mutex);
    keys.erase(key);
}

VLSDataConnection::VLSDataConnection(std::string url, VLSDataConnectionHolder* holder)
    : serverURL(std::move(url)), holder(holder) {}

bool VLSDataConnection::SendDataToServer(const std::string& url, std::string body, VLSDataConnectionHolder* holder) {
    VLSDataConnectionContainer* inFlight = VLSDataConnectionContainer::sharedVLSDataConnections();
    if (inFlight->CheckCurrentVLSDataConnections(holder->GetNotificationName())) return false;
    inFlight->SetCurrentVLSDataConnections(holder->GetNotificationName());
    // The Ref captured by the worker's lambda keeps the connection alive once this temporary one
    // is gone.
    MakeRef<VLSDataConnection>(url, holder)->SendData(std::move(body));
    return true;
}

// The worker is woken before the lines are written, so that its wake and the call's transfer do not wait for them.
void VLSDataConnection::SendData(std::string body) {
    const bool started =
        system_util::RunDetached([self = Ref(this), body = std::move(body)] { self->MethodForThread(body); });
    engine::Log("Notification Received : %s", holder->GetNotificationName().c_str());
    engine::Log("STARTING THREAD FROM GAME");
    // Without a worker, the holder gets its outcome on the calling thread.
    if (!started) Deliver(kDCNoNetwork, kStartFailed);
}

void VLSDataConnection::setTimeOutRequest() { Deliver(kDCResponseTimeOut, "request timeout occured"); }

void VLSDataConnection::MethodForThread(const std::string& body) {
    // The pointer stays valid for the whole call, as the holder is kept by a Ref and its method
    // key is const.
    const char* key = holder->GetNotificationName().c_str();
    if (!net::StartNetworking()) {
        engine::Log("Networking initialization: failed");
        return Deliver(kDCNoNetwork, kStartFailed);
    }

    HttpClient client(serverURL);
    if (const long code = client.Send(body); code != 0) {
        engine::Log("Error: %s", key);
        return Deliver(kDCSendError,
                       "CURL errorCode: " + std::to_string(code) + " errorMsg: " + HttpClient::GetErrorMessage(code));
    }

    // A small reply comes in one chunk, which becomes the reply as it is.
    std::string reply;
    for (std::string chunk; client.Recv(chunk) > 0;) {
        if (reply.empty()) {
            reply = std::move(chunk);
        } else {
            reply += chunk;
        }
    }
    // The loop above ends on zero and on a negative return alike. Only an empty total fails here;
    // anything else goes to the holder, which parses it and checks its digest.
    if (reply.empty()) {
        engine::Log("Error: while receiving data! %s", key);
        return Deliver(kDCResponseError, "corrupted response");
    }
    Post(kCurrentIPNotification, VLSString::createWithString(client.GetIPAddress()));
    Deliver(std::move(reply), "");
}

void VLSDataConnection::Deliver(std::string status, std::string message) {
    // The exchange is atomic, so when a timeout and the worker's outcome race, just one of them
    // reads false and reaches the holder. The status it passes is either a kDC code or the whole
    // reply text.
    if (!delivered.exchange(true)) {
        holder->Response(MakeRef<tarnwick::TWHTTPResponse>(std::move(status), std::move(message)));
    }
}

} // namespace velisto
