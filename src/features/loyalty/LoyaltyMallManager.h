#pragma once

#include "engine/base/EngineObject.h"

#include <cstdint>
#include <string>

class EngineDictionary;

namespace tarnwick {

/// The game's side of the loyalty mall's page: its signed launch address, the signed and stamped messages sent to it,
/// and the stamp and key that the page's own messages are checked against. One for the whole run; main loop only.
class LoyaltyMallManager : public EngineObject {
public:
    /// The page's name in its address, its machine type and the key of its messages.
    static constexpr const char* kMachineName = "LoyaltyMall";

    static LoyaltyMallManager* sharedManager();
    static LoyaltyMallManager* GetInstance() { return sharedManager(); }
    /// Ends the run's manager, with the stamps it has handed out and taken; the next use makes a new one.
    static void Purge();

    /// Server seconds, raised above the last stamp handed out; never reset in a run.
    static std::int64_t GetServerTimeStamp();
    static std::int64_t GetLastEventTimeStamp() { return sharedManager()->getSavedEventTimeStamp(); }
    static void SetEventLastTimeStamp(std::int64_t stamp) { sharedManager()->setSavedEventTimeStamp(stamp); }
    static std::string GetEventHashKey() { return sharedManager()->getHashingKey(); }
    static std::string GetTWHashValue(const std::string& a, const std::string& b);
    /// The same digest without the salt.
    static std::string GetTWHashValueForApi(const std::string& a, const std::string& b);
    /// Base64 of the text with every byte but letters, digits and "-._~" written as "%XX".
    static std::string EncodeMachineData(const std::string& text);
    /// An empty base is the connector page on the loopback server. No value is escaped.
    static std::string GenerateBaseTWHTMLURL(std::int64_t coins, const std::string& userId, int hudHeight,
                                             const std::string& layout, bool music, bool effect, bool vo,
                                             const std::string& loadingAssetFolder, const std::string& baseUrl);

    /// The player's data, as the page asked for it.
    static void PostLoyaltyMallData(const std::string& userId, const std::string& machineId);
    /// An empty key signs with the hashing key.
    void PostMessageToTWMachines(const std::string& name, const std::string& message, const std::string& userKey,
                                 const std::string& key);
    void PostMessageToTWMachines(const std::string& name, EngineObject* message, const std::string& userKey,
                                 const std::string& key);
    void PostVolumeUpdateToTWMachines(bool music, bool effects, const std::string& userKey);
    void ShowGame(bool flag);
    void HideGame(bool flag);
    void SetCasinoName(const std::string& name) { casinoName = name; }
    const std::string& GetCasinoName() const { return casinoName; }

    virtual std::string getHashingKey() const { return hashingKey; }
    virtual void setHashingKey(const std::string& key) { hashingKey = key; }
    virtual std::int64_t getSavedEventTimeStamp() const { return savedEventTimeStamp; }
    virtual void setSavedEventTimeStamp(std::int64_t stamp) { savedEventTimeStamp = stamp; }

private:
    void SendSigned(EngineDictionary* message, const std::string& key, const std::string& userKey);

    std::int64_t lastIssuedTimeStamp = 0;
    std::string hashingKey = kMachineName;
    std::int64_t savedEventTimeStamp = 0;
    std::string casinoName = "GreyfenSlots";
};

} // namespace tarnwick
