/*
 * Turns one error report into an HTTP request. The ids given at sending time are merged into the
 * report's own fields, the result becomes a form body, and the transfer object is kept, which is
 * how the tracker later tells a report that has been sent from one that has not.
 */
#include "services/analytics/TWInhouseErrorQueueObject.h"

#include "foundation/TreeBuilders.h"
#include "net/http/VLSHTTPClient.h"
#include "services/analytics/FormBody.h"
#include "services/analytics/TWInhouseErrorTracker.h"

namespace tarnwick {

TWInhouseErrorQueueObject::TWInhouseErrorQueueObject(EngineDictionary* params) : params(params) {}

void TWInhouseErrorQueueObject::CallToServer(Text url, Text appId, Text userId, Text platform, Text version,
                                             Text userAgent) {
    // The ids go into the report's own dictionary, not into a copy.
    params->Merge(
        tree::MakeDictionary({{"app_id", appId}, {"user_id", userId}, {"version", version}, {"platform", platform}}));
    postDataConnection = velisto::VLSHTTPClient::SendDataToServer(url, userAgent, GetAsURLParam(params),
                                                                  TWInhouseErrorEvents::ErrorTrackingCalled());
}

std::string TWInhouseErrorQueueObject::GetAsURLParam(const EngineDictionary* fields) { return RawFormBody(fields); }

} // namespace tarnwick
