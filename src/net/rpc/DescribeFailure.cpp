#include "net/rpc/DescribeFailure.h"

#include "engine/base/EngineString.h"
#include "foundation/VLSJSONParser.h"
#include "net/http/TWHTTPResponse.h"

namespace tarnwick {

std::string DescribeFailure(const EngineObject* failure) {
    if (const auto* response = dynamic_cast<const TWHTTPResponse*>(failure)) {
        return response->GetMessage().empty() ? response->GetStatus() : response->GetMessage();
    }
    const auto* text = dynamic_cast<const EngineString*>(failure);
    return text ? text->GetText() : velisto::VLSJSONParser::GetJsonString(failure);
}

} // namespace tarnwick
