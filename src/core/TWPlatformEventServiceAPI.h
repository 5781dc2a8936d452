#pragma once

#include "engine/base/EngineDictionary.h"
#include "engine/base/Ref.h"
#include "net/http/TWCommunicationHandler.h"
#include "net/http/TWRESTClient.h"

#include <vector>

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
    /// Hand the owner the reply, then let it go.
    void HandleSuccessCallback() override;
    void HandleFailedCallback() override;

    /// The parsed reply between the end of a transfer and its delivery; null otherwise.
    EngineDictionary* getDataDict() const { return dataDict; }
    void setDataDict(EngineDictionary* dictionary) { dataDict = dictionary; }

private:
    void Send(const std::string& body, std::vector<std::string> headers);
    /// A copy that holds the reply of the transfer that has just ended, so that no later one can overwrite it.
    Ref<TWPlatformEventServiceAPI> CopyWithReply() const;

    const std::string url;
    const std::string extraHeader;
    std::vector<std::string> clientHeaders;
    Ref<EngineDictionary> dataDict;
};

} // namespace tarnwick
