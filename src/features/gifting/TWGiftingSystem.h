#pragma once

#include "engine/base/EngineDictionary.h"

#include <cstdint>
#include <string>

namespace tarnwick {

/// Sends, requests and collects gifts between friends. The game singleton owns it.
class TWGiftingSystem : public EngineObject {
public:
    void InitManagerFromTWGame();
    void RefreshGiftData();
    void RefreshAfterSurvey();
    /// Loads the social network's requests of gifts; `force` ignores the cool-down.
    void UpdateAppRequests(bool force);
    /// Refreshes the screens that show gifts.
    void FBRefreshUI(EngineObject* sender);
    /// How many of the default gifts can still be claimed.
    int GetTotalClaimCountForDefaultGift() const;

    /// The type of gift that the configuration marks as the default.
    const std::string& getDefaultGiftType() const { return defaultGiftType; }
    void setDefaultGiftType(const std::string& type) { defaultGiftType = type; }
    /// Seconds that a received gift of the type stays claimable: -1 for ever, 0 for a type without configuration.
    std::int64_t ClaimExpiryTime(const std::string& type) const;
    /// The received requests found expired, by request id.
    EngineDictionary* getExpiredRequests() const { return expiredRequests; }

private:
    std::string defaultGiftType;
    Ref<EngineDictionary> expiredRequests = MakeRef<EngineDictionary>();
};

} // namespace tarnwick
