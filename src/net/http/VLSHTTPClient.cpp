/*
 * Posts a body to a URL on a detached worker and announces the outcome as a notification carrying
 * a string. That string is the reply's text, or `kHTTPClientError` when the transfer failed.
 */
#include "net/http/VLSHTTPClient.h"

#include "foundation/Thread.h"
#include "foundation/VLSNotificationCenter.h"
#include "foundation/VLSString.h"
#include "net/http/Transfer.h"

namespace velisto {
namespace {

constexpr std::chrono::seconds kTimeLimit(45);

} // namespace

VLSHTTPClient::VLSHTTPClient(std::string url, std::string userAgent, std::string body, std::string notification)
    : url(std::move(url)), userAgent(std::move(userAgent)), body(std::move(body)),
      notification(std::move(notification)) {}

Ref<VLSHTTPClient> VLSHTTPClient::SendDataToServer(const std::string& url, const std::string& body,
                                                   const std::string& notification) {
    return SendDataToServer(url, "", body, notification);
}

Ref<VLSHTTPClient> VLSHTTPClient::SendDataToServer(const std::string& url, const std::string& userAgent,
                                                   const std::string& body, const std::string& notification,
                                                   const std::vector<std::string>& headers) {
    auto client = MakeRef<VLSHTTPClient>(url, userAgent, body, notification);
    client->SetHeader(headers);
    // Comes last because the worker reads the headers without a lock.
    client->Start();
    return client;
}

void VLSHTTPClient::SetHeader(const std::vector<std::string>& lines) {
    headers.insert(headers.end(), lines.begin(), lines.end());
}

void VLSHTTPClient::Start() {
    // The captured reference keeps the client alive until the worker ends, even if the caller
    // drops its own.
    system_util::RunDetached([self = Ref(this)] { self->MethodForThread(); });
}

void VLSHTTPClient::MethodForThread() {
    net::Transfer transfer(url);
    transfer.SetHeaders(headers);
    transfer.SetUserAgent(userAgent);
    transfer.SetPostBody(body.c_str());
    transfer.SetTimeLimit(kTimeLimit);

    std::string reply;
    // Replaces whatever part of the reply had arrived. An HTTP error status such as 404 is not a
    // failure here: its body is posted like any other reply.
    if (transfer.PerformInto(reply) != CURLE_OK) reply = kHTTPClientError;
    Post(notification, VLSString::createWithString(std::move(reply)));
    finished = true;
}

} // namespace velisto
