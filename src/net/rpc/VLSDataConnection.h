#pragma once

#include "engine/base/Ref.h"

#include <atomic>
#include <mutex>
#include <set>
#include <string>

namespace velisto {

class VLSDataConnectionHolder;

/// The method keys in flight. Safe on any thread.
class VLSDataConnectionContainer {
public:
    static VLSDataConnectionContainer* sharedVLSDataConnections();

    bool CheckCurrentVLSDataConnections(const std::string& key);
    void SetCurrentVLSDataConnections(const std::string& key);
    void RemoveCurrentVLSDataConnections(const std::string& key);

private:
    std::mutex mutex;
    std::set<std::string> keys;
};

/// Carries one call to the player service on a worker, and hands the outcome to its holder on that worker.
class VLSDataConnection : public EngineObject {
public:
    VLSDataConnection(std::string url, VLSDataConnectionHolder* holder);

    /// False, with nothing sent, when the holder's method key is in flight.
    static bool SendDataToServer(const std::string& url, std::string body, VLSDataConnectionHolder* holder);

    void SendData(std::string body);
    /// Fails the call as timed out, unless it has had its outcome.
    void setTimeOutRequest();

private:
    void MethodForThread(const std::string& body);
    /// Only the first outcome counts.
    void Deliver(std::string status, std::string message);

    std::string serverURL;
    Ref<VLSDataConnectionHolder> holder;
    std::atomic<bool> delivered = false;
};

} // namespace velisto
