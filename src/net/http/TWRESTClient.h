#pragma once

#include "engine/base/Ref.h"

#include <atomic>
#include <mutex>
#include <string>
#include <vector>

namespace tarnwick {

/// Hears, on the worker, how a REST transfer ended. Any HTTP status counts as success.
class TWRESTResponseDelegate : public virtual CallbackTarget {
public:
    virtual void SucessRESTCallback() = 0;
    virtual void FailedRESTCallback() = 0;

protected:
    /// Valid during the two callbacks. Transfers that overlap each have their own text and report one at a time.
    const std::string& GetResponseText() const { return responseText; }

private:
    friend class TWRESTClient;

    std::mutex reporting;
    std::string responseText;
};

/// Posts one body to the REST service on a worker.
class TWRESTClient : public EngineObject {
public:
    /// A delegate that is an `EngineObject` is kept alive until it has been told; any other must outlive the transfer.
    TWRESTClient(std::string url, std::string userAgent, std::string body, TWRESTResponseDelegate* delegate);

    /// An empty header line ends the list.
    static void SendDataToServer(const std::string& url, const std::string& userAgent, const std::string& body,
                                 TWRESTResponseDelegate* delegate, const std::vector<std::string>& headers);

    void SetHeader(const std::vector<std::string>& lines);
    void Start();

    /// How long, in seconds, a transfer may run before it fails.
    static inline std::atomic<long> timeLimitSeconds{45};

private:
    void MethodForThread() const;
    void Report(bool succeeded, std::string text) const;

    std::string url;
    std::string userAgent;
    std::string body;
    std::vector<std::string> headers;
    TWRESTResponseDelegate* delegate;
    Ref<EngineObject> retainedDelegate;
};

} // namespace tarnwick
