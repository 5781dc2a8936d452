#pragma once

#include "engine/base/EngineObject.h"

#include <string>

// The statuses of a call that failed in transport.
inline constexpr char kDCNoNetwork[] = "DC_NO_NETWORK";
inline constexpr char kDCSkip[] = "DC_SKIP";
inline constexpr char kDCSendError[] = "DC_SEND_ERROR";
inline constexpr char kDCResponseError[] = "DC_RESPONSE_ERROR";
inline constexpr char kDCResponseTimeOut[] = "DC_RESPONSE_TIMEOUT";

namespace tarnwick {

/// The outcome of one transfer.
class TWHTTPResponse : public EngineObject {
public:
    explicit TWHTTPResponse(std::string status, std::string message = {})
        : status(std::move(status)), message(std::move(message)) {}

    /// A transport code, or else the whole text of the reply.
    const std::string& GetStatus() const { return status; }
    /// The transport's description of a failure.
    const std::string& GetMessage() const { return message; }

private:
    std::string status;
    std::string message;
};

} // namespace tarnwick
