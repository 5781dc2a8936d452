#pragma once

#include "engine/base/Ref.h"

#include <atomic>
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
    /// True once the outcome has been posted.
    bool HasFinished() const { return finished; }

private:
    void MethodForThread();

    std::string url;
    std::string userAgent;
    std::string body;
    std::string notification;
    std::vector<std::string> headers;
    std::atomic<bool> finished = false;
};

} // namespace velisto
