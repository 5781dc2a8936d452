#pragma once

#include "engine/base/Ref.h"
#include "net/http/TWCommunicationHandler.h"
#include "net/http/TWRESTClient.h"

#include <deque>
#include <mutex>
#include <vector>

class EngineDictionary;

namespace tarnwick {

/// One endpoint of the platform's REST service. It posts a body with the lines that describe this client, and hands
/// the reply to a callback on the main loop: a dictionary, or null when the reply is no JSON object. Any status code
/// counts as success.
class TWPlatformEventServiceAPI : public TWCommunicationHandler, public TWRESTResponseDelegate {
public:
    /// `extraHeader` is a whole line, as a rule the authorisation.
    TWPlatformEventServiceAPI(std::string url, Callback onSuccess, Callback onFailure, std::string extraHeader);

    /// Asks the device again; otherwise that is done once, for the first send.
    void InitializeParameters();
    void SendData(const std::string& body) override;
    void SendDataLite(const std::string& body) override;

    void SucessRESTCallback() override;
    void FailedRESTCallback() override;
    void HandleSuccessCallback() override { onSuccess(TakeReply()); }
    void HandleFailedCallback() override { onFailure(TakeReply()); }

private:
    void Send(const std::string& body, std::vector<std::string> headers);
    void KeepReply();
    Ref<EngineObject> TakeReply();

    const std::string url;
    const std::string extraHeader;
    std::vector<std::string> clientHeaders;
    /// One for each notification on its way to the main loop, in the same order.
    std::deque<Ref<EngineObject>> replies;
    std::mutex repliesMutex;
};

} // namespace tarnwick
