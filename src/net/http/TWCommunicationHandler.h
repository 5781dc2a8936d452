#pragma once

#include "engine/base/Callback.h"

#include <string>

namespace tarnwick {

/// Base of an owner of REST requests.
class TWResponseHandler : public virtual CallbackTarget {};

/// One method of the REST service, as the registry sees it.
class TWCommunicationHandler : public EngineObject {
public:
    virtual void SendData(const std::string& body) = 0;
    /// Without the extra header line.
    virtual void SendDataLite(const std::string& body) = 0;

    // Called on the main loop.
    virtual void HandleSuccessCallback() = 0;
    virtual void HandleFailedCallback() = 0;

protected:
    TWCommunicationHandler(Callback onSuccess, Callback onFailure)
        : onSuccess(std::move(onSuccess)), onFailure(std::move(onFailure)) {}

    // Each takes the reply dictionary, which is null when the reply is no JSON object.
    Callback onSuccess;
    Callback onFailure;
};

} // namespace tarnwick
