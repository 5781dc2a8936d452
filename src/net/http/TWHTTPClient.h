#pragma once

#include <string>
#include <vector>

namespace tarnwick {

/// Posts one body on a worker, with no limit on the whole transfer, then posts one of two notifications with a
/// `TWHTTPResponse` whose status is the reply text.
class TWHTTPClient {
public:
    static void SendDataToServer(const std::string& url, const std::string& body, const std::string& successName,
                                 const std::string& errorName);
    /// An empty header line ends the list. The user agent is not sent.
    static void SendDataToServer(const std::string& url, const std::string& userAgent, const std::string& body,
                                 const std::string& successName, const std::string& errorName,
                                 const std::vector<std::string>& headers);
};

} // namespace tarnwick
