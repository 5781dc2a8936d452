#include "net/rpc/DescribeFailure.h"

#include "engine/base/EngineString.h"
#include "foundation/VLSJSONParser.h"
#include "net/http/TWHTTPResponse.h"

#include <json/value.h>

namespace tarnwick {

std::string DescribeFailure(const EngineObject* failure) {
    if (const auto* response = dynamic_cast<const TWHTTPResponse*>(failure)) {
        return response->GetMessage().empty() ? response->GetStatus() : response->GetMessage();
    }
    const auto* text = dynamic_cast<const EngineString*>(failure);
    return text ? text->GetText() : velisto::VLSJSONParser::GetJsonString(failure);
}

// A reply that carries "error" reaches the failure callback as a response whose status is the reply's text.
bool IsRefusal(const EngineObject* failure) {
    const auto* response = dynamic_cast<const TWHTTPResponse*>(failure);
    Json::Value reply;
    return response && velisto::VLSJSONParser::ReadValue(response->GetStatus(), reply) && reply.isObject() &&
           reply.isMember("error");
}

} // namespace tarnwick
