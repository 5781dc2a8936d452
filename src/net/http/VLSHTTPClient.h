#pragma once

#include "engine/base/Ref.h"

#include <string>
#include <vector>

namespace velisto {

/// What a `VLSHTTPClient` posts in place of a reply when the transfer failed.
inline constexpr char kHTTPClientError[] = "ERROR";

/// Posts one body on a worker, then posts the named notification with a `VLSString`: the reply text whatever its HTTP
/// status, or `kHTTPClientError`. The client keeps itself alive until then.
class VLSHTTPClient : public EngineObject {
public:
    VLSHTTPClient(std::string url, std::string userAgent, std::string body, std::string notification);

    static Ref<VLSHTTPClient> SendDataToServer(const std::string& url, const std::string& body,
                                               const std::string& notification);
    /// An empty header line ends the list.
    static Ref<VLSHTTPClient> SendDataToServer(const std::string& url, const std::string& userAgent,
                                               const std::string& body, const std::string& notification,
                                               const std::vector<std::string>& headers = {});

    void SetHeader(const std::vector<std::string>& lines);
    void Start();
    /// For the one owner that kept the client: the worker lets go of it only after posting the outcome.
    bool HasFinished() const { return GetReferenceCount() == 1; }

private:
    void MethodForThread() const;

    std::string url;
    std::string userAgent;
    std::string body;
    std::string notification;
    std::vector<std::string> headers;
};

} // namespace velisto
