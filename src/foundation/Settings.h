#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace velisto {

/// The hosts, secrets and owner tags of a deployment. Each field has the key of the same name in "settings.json".
struct Settings {
    // Services. A base address has no trailing slash; the others are complete.
    std::string playerServiceUrl;
    std::string rewardsClubUrl;
    std::string rewardsClubStagingUrl;
    /// Signs the writes to the rewards club, with the club's own server.
    std::string rewardsClubIntegrityKey;
    std::string analyticsTrackerUrl;
    std::string saleTrackerUrl;
    std::string errorTrackerUrl;
    std::string attributionConfirmUrl;
    std::string attributionUpdateUrl;
    std::string platformBaseUrl;
    std::string tokenServiceBaseUrl;
    std::string socialGraphBaseUrl;
    std::string supportTicketUrl;
    std::string supportPageUrl;
    std::string advancedAnalyticsBaseUrl;
    std::string advancedAnalyticsStagingBaseUrl;
    std::string companionStoreUrl;

    // Shared with the servers and the web games. A credential is the Base64 of "user:password".
    std::string socialAppSecret;
    std::string analyticsSalt;
    std::string webMessageSalt;
    std::string platformCredential;
    std::string tokenServiceCredential;

    // The attribution SDK.
    std::string attributionAppToken;
    std::string attributionPurchaseToken;
    /// The secret's id, then its four numbers.
    std::array<std::int64_t, 5> attributionSecret{};

    // The trivia provider.
    std::string triviaUserServerUrl;
    std::string triviaGameServerUrl;
    std::string triviaRealtimeKey;
    std::string triviaAppId;
    std::string triviaAppKey;

    // Players.
    std::string userIdPrefix;
    std::string guestEmail;

    // Who looks after the error reports of an area.
    std::string errorOwner;
    std::string rpcErrorOwner;
    std::string webGameErrorOwner;
    /// Of the signed web-game messages that fail their checks.
    std::string verificationErrorOwner;
    /// Of the loyalty mall's messages that fail their checks, and of what its page reports.
    std::string mallMessageErrorOwner;
    std::string mallPageErrorOwner;
    /// Of what the social network's Java layer reports.
    std::string socialErrorOwner;
    /// The ad network's application and ad units; an empty unit plays no network ad of its kind.
    std::string adApplicationId;
    std::string rewardedAdUnitId;
    std::string interstitialAdUnitId;
    std::string staticInterstitialAdUnitId;
    std::string houseAdsAdUnitId;

    /// What the text lacks stays empty.
    static Settings Parse(const std::string& json);
};

/// The package's settings, read on first use. Any thread.
const Settings& GetSettings();

} // namespace velisto
