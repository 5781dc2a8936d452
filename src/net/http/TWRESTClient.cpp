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
