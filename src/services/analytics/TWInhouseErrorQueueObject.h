#pragma once

#include "engine/base/Ref.h"

#include <string>

class EngineDictionary;

namespace velisto {
class VLSHTTPClient;
}

namespace tarnwick {

/// One error report and its latest transfer.
class TWInhouseErrorQueueObject : public EngineObject {
public:
    using Text = const std::string&;

    explicit TWInhouseErrorQueueObject(EngineDictionary* params);

    EngineDictionary* getParams() const { return params; }
    /// Null until the report is first sent.
    velisto::VLSHTTPClient* getPostDataConnection() const { return postDataConnection; }

    /// The reply arrives as `TWInhouseErrorEvents::ErrorTrackingCalled`.
    void CallToServer(Text url, Text appId, Text userId, Text platform, Text version, Text userAgent);
    /// The form body. The tracker expects no percent-encoding.
    static std::string GetAsURLParam(const EngineDictionary* fields);

private:
    Ref<EngineDictionary> params;
    Ref<velisto::VLSHTTPClient> postDataConnection;
};

} // namespace tarnwick
