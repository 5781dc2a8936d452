#include "net/http/TWRESTClient.h"

#include "foundation/Thread.h"
#include "net/http/Transfer.h"

namespace tarnwick {

TWRESTClient::TWRESTClient(std::string url, std::string userAgent, std::string body, TWRESTResponseDelegate* delegate)
    : url(std::move(url)), userAgent(std::move(userAgent)), body(std::move(body)), delegate(delegate),
      retainedDelegate(dynamic_cast<EngineObject*>(delegate)) {}

void TWRESTClient::SendDataToServer(const std::string& url, const std::string& userAgent, const std::string& body,
                                    TWRESTResponseDelegate* delegate, const std::vector<std::string>& headers) {
    const auto client = MakeRef<TWRESTClient>(url, userAgent, body, delegate);
    client->SetHeader(headers);
    client->Start();
}

void TWRESTClient::SetHeader(const std::vector<std::string>& lines) {
    headers.insert(headers.end(), lines.begin(), lines.end());
}

void TWRESTClient::Start() {
    if (!system_util::RunDetached([self = Ref(this)] { self->MethodForThread(); })) Report(false, "");
}

void TWRESTClient::MethodForThread() const {
    net::Transfer transfer(url);
    transfer.SetHeaders(headers);
    transfer.SetUserAgent(userAgent);
    transfer.SetPostBody(body);
    // Left without an end, a reply that never came would hold one of the two connections that the process keeps to
    // the platform host for the rest of the run, and the host's later calls would queue behind it for good: two token
    // requests that the server never answered kept the loading's asset list, asked of the same host, from ever going
    // out, and the start stayed on the loading screen. The service's replies are a few lines each; a call that takes
    // longer than the game's other posts are given fails, and its owner asks again as after any other failure.
    transfer.SetTimeLimit(std::chrono::seconds(timeLimitSeconds.load()));

    std::string reply;
    const bool succeeded = transfer.PerformInto(reply) == CURLE_OK;
    Report(succeeded, std::move(reply));
}

void TWRESTClient::Report(bool succeeded, std::string text) const {
    if (!delegate) return;
    const std::scoped_lock lock(delegate->reporting);
    delegate->responseText = std::move(text);
    if (succeeded) {
        delegate->SucessRESTCallback();
    } else {
        delegate->FailedRESTCallback();
    }
    delegate->responseText.clear();
}

} // namespace tarnwick
