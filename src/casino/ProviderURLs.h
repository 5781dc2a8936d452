#pragma once

#include <cstdint>
#include <string>

namespace whitelabel {

/// The launch addresses of one outside provider's game inside the lounge. Each is empty when the game configuration
/// lacks the provider's address.
struct ProviderURLs {
    /// A page of the loopback server.
    std::string Connector() const;
    std::string Roc2() const;
    std::string Roc3() const;
    std::string Everi() const;
    std::string KonamiSlot(bool effectsOn) const;
    std::string KonamiKeno() const;
    /// AGS, Wazdan, Oddsworks and High 5: the game, the player, the launch token of the API configuration and the
    /// operator.
    std::string Tokened(const char* urlKey, const char* tokenKey, const char* operatorKey) const;
    /// `serverTime` in seconds goes into the launch token.
    std::string RisingDigital(std::int64_t serverTime, const std::string& mathSet) const;

    std::string machineName;
    std::string sessionToken;
    std::string userId;
    std::string casinoShortName;

private:
    std::string PlayerQuery() const;
};

} // namespace whitelabel
