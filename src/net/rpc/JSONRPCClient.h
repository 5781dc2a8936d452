#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Ref.h"

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

namespace velisto {

class TriggerCallbacks;
class VLSDataConnectionHolder;

/// The server's reload counter no longer matches the one of the init config.
inline constexpr char kForceReloadNotification[] = "REFRESH_GAME_DATA_BY_FORCE_RELOADING";
/// The player's session is no longer the active one.
inline constexpr char kNewActiveSessionNotification[] = "REFRESH_GAME_NEW_ACTIVE_SESSION";
/// Carries the server's address as an `EngineString`.
inline constexpr char kCurrentIPNotification[] = "VLS_CURRENT_IP_GENERATED";
/// Both carry a verified `TWHTTPResponse` whose status is the reply text to cache.
inline constexpr char kGameDataLocalSaveNotification[] = "GameData.getGameDataLocalSave";
inline constexpr char kMachineConfigLocalSaveNotification[] = "machineConfig.getAllMachineConfigLocalSave";

/// The one road to the player service. Main thread only; each call runs on a worker and ends, on the main loop, in one
/// of its two callbacks: success with the result tree (never null), failure with a `TWHTTPResponse` or a string.
///
/// A method key is "Family.method" with an optional "|suffix". A call whose key is still in flight is dropped without
/// any callback, as is every call made before the first setter. A parameter that is JSON text travels as that value,
/// any other (and true or false) as a string.
class JSONRPCClient : public EngineObject {
public:
    using Parameters = std::vector<std::string>;

    static void SetPackageName(const std::string& packageName);
    static void SetURL(const std::string& url);
    /// Platforms are 0 "ios", 1 "android", 2 "amazon" and 3 "windows"; any other code changes nothing.
    static void SetAppIdAndVersion(const std::string& appId, const std::string& version, int platform,
                                   const std::string& osVersion);
    static void UpdateURLParams(const std::string& userId, const std::string& sessionId);
    static void SetGameSessionId(const std::string& sessionId);
    static void SetUserBlobID(const std::string& blobId);

    static void CallServerMethodWithParams(Callback onSuccess, Callback onFailure, const std::string& methodKey,
                                           const Parameters& parameters = {});
    /// The same as `CallServerMethodWithParams`: the reply's digest is still checked.
    static void CallServerMethodWithParamsDisableHashing(Callback onSuccess, Callback onFailure,
                                                         const std::string& methodKey,
                                                         const Parameters& parameters = {});
    static void CallServerURLWithParams(const std::string& url, Callback onSuccess, Callback onFailure,
                                        const std::string& methodKey, const Parameters& parameters = {});
    /// Signs every parameter that is JSON text but no number or boolean. `time` is the server's, in seconds.
    static void CallServerMethodWithHashing(Callback onSuccess, Callback onFailure, const std::string& secret,
                                            std::int64_t time, const std::string& methodKey,
                                            const Parameters& parameters = {});

    /// Drops the replies of all calls made so far and frees their keys.
    static void BlockCurrentNetworkCalls();
    /// Any thread.
    static void RemoveVLSDataConnectionHolder(const VLSDataConnectionHolder* holder);

    static void NetworkInit();
    static void NetworkCleanup();

    /// The key of reply digests: "hashKey" is the MD5 of the result text, "|" and this. Any thread.
    static std::string GenHKey();

private:
    struct Session {
        std::string serverURL;
        std::string userID;
        std::string sessionID;
        std::string appID;
        std::string version;
        std::string packageName = "default";
        std::string gamePlatform;
        std::string osVersion;
        std::string blobID;
        std::string sessionIDForGame;
    };

    JSONRPCClient();
    static JSONRPCClient& GetOrCreate();
    static void Set(std::string Session::*field, const std::string& value);

    std::string AddQuery(const std::string& url, const std::string& methodKey) const;
    void SendData(const std::string& url, Ref<VLSDataConnectionHolder> holder, std::string body);
    void TriggerCallBackFunctions(TriggerCallbacks* callbacks);

    /// Guards the pending calls, and the session against reads by workers.
    std::mutex mutex;
    Session session;
    std::vector<Ref<VLSDataConnectionHolder>> pendingHolders;
};

} // namespace velisto
