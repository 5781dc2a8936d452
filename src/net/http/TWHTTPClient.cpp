/*
 * Sends a body from a detached worker and answers by notification, so the caller gets no return
 * value and has to observe both names before sending.
 */
#include "net/http/TWHTTPClient.h"

#include "engine/base/Log.h"
#include "foundation/Thread.h"
#include "foundation/VLSNotificationCenter.h"
#include "net/http/TWHTTPResponse.h"
#include "net/http/Transfer.h"

namespace tarnwick {

void TWHTTPClient::SendDataToServer(const std::string& url, const std::string& body, const std::string& successName,
                                    const std::string& errorName) {
    SendDataToServer(url, "", body, successName, errorName, {});
}

void TWHTTPClient::SendDataToServer(const std::string& url, const std::string& /*userAgent*/, const std::string& body,
                                    const std::string& successName, const std::string& errorName,
                                    const std::vector<std::string>& headers) {
    // Capturing by value copies the strings, because the caller's may be gone before the worker
    // runs.
    system_util::RunDetached([=] {
        net::Transfer transfer(url);
        transfer.SetHeaders(headers);
        // The pointer refers to the worker's own copy, which outlives the transfer.
        transfer.SetPostBody(body.c_str());

        std::string reply;
        // Success here means that the transfer itself worked; the HTTP status is not looked at.
        const bool succeeded = transfer.PerformInto(reply) == CURLE_OK;
        if (succeeded) engine::Log("Response : %s", reply.c_str());
        velisto::Post(succeeded ? successName : errorName, MakeRef<TWHTTPResponse>(std::move(reply)));
    });
}

} // namespace tarnwick
