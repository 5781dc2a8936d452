/*
 * Posts a body to one endpoint and brings the reply back to the owner's callbacks. When a transfer
 * ends, the handler parses the response into a copy of itself and gives that copy to the
 * communication manager. The copy's own handler then calls the owner and drops the reply. The
 * lines that describe the client are gathered at the first send and reused after that.
 */
#include "core/TWPlatformEventServiceAPI.h"

#include "engine/app/EngineDirector.h"
#include "foundation/NumberConversion.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSJSONParser.h"
#include "net/http/TWCommunicationManager.h"
#include "services/device/TWGenericUtils.h"

namespace tarnwick {

using namespace velisto;

TWPlatformEventServiceAPI::TWPlatformEventServiceAPI(std::string url, Callback onSuccess, Callback onFailure,
                                                     std::string extraHeader)
    : TWCommunicationHandler(std::move(onSuccess), std::move(onFailure)), url(std::move(url)),
      extraHeader(std::move(extraHeader)) {}

void TWPlatformEventServiceAPI::InitializeParameters() {
    const EngineSize window = EngineDirector::Shared().GetWindowSize();
    // Assigning replaces the whole list, so a repeated call refreshes the lines without doubling
    // them.
    clientHeaders = {
        "vName:" + TWGenericUtils::GetVersionName(),
        "vCode:" + TWGenericUtils::GetBundleVersion(),
        "sVersion:1",
        "platform:" + TWGenericUtils::GetPlatform(),
        "OS:" + TWGenericUtils::GetOS(),
        "vOS:" + TWGenericUtils::GetOSVersion(),
        "mDevice:" + TWGenericUtils::GetDeviceModel(),
        "oResolution:{\"w\":" + NumberToString(window.width) + ",\"h\":" + NumberToString(window.height) + "}",
        "appId:" + TWGenericUtils::GetFacebookAppID(),
    };
}

void TWPlatformEventServiceAPI::SendData(const std::string& body) { Send(body, {extraHeader}); }

void TWPlatformEventServiceAPI::SendDataLite(const std::string& body) { Send(body, {}); }

// Both kinds of send meet here; they differ only in whether the extra header leads the list. The
// parameter is a copy, so appending to it leaves the stored client lines as they are.
void TWPlatformEventServiceAPI::Send(const std::string& body, std::vector<std::string> headers) {
    if (clientHeaders.empty()) InitializeParameters();
    headers.insert(headers.end(), clientHeaders.begin(), clientHeaders.end());
    TWRESTClient::SendDataToServer(url, TWCommunicationManager::GetUserAgent(), body, this, headers);
}

void TWPlatformEventServiceAPI::SucessRESTCallback() { TWCommunicationManager::HandleSuccessCallback(CopyWithReply()); }

void TWPlatformEventServiceAPI::FailedRESTCallback() { TWCommunicationManager::HandleFailedCallback(CopyWithReply()); }

Ref<TWPlatformEventServiceAPI> TWPlatformEventServiceAPI::CopyWithReply() const {
    // The client lines stay behind, as the copy is there to deliver a reply and not to send.
    auto copy = MakeRef<TWPlatformEventServiceAPI>(url, onSuccess, onFailure, extraHeader);
    copy->setDataDict(tree::Dictionary(VLSJSONParser::ParseDataWithoutAutorelease(GetResponseText())));
    return copy;
}

void TWPlatformEventServiceAPI::HandleSuccessCallback() {
    // The reply is released after the callback returns, so an owner that needs it for longer must
    // take its own reference.
    onSuccess(dataDict);
    setDataDict(nullptr);
}

void TWPlatformEventServiceAPI::HandleFailedCallback() {
    onFailure(dataDict);
    setDataDict(nullptr);
}

} // namespace tarnwick
