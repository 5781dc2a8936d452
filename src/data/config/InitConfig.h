#pragma once

#include <string>

namespace tarnwick {

/// What the first server reply of a session says about servers, consent and switches. Every reply refreshes it.
struct InitConfig {
    /// Whether a reply was handled since loading last started.
    bool received = false;

    std::string gatewayURL;
    std::string cdnURL;
    std::string sfsURL;
    std::string mobileSupportURL;
    std::string loyaltyMallURL;
    std::string platformAPIURL;

    /// The versions of the data that the server now serves; a cache is used only under the same stamp.
    std::string gameDataTimeStamp;
    std::string machineConfigTimeStamp;

    std::string userGroup;
    std::string lastFbUser;

    bool isGDPR = false;
    bool subjectedToGDPR = false;
    bool dismissibleGDPR = false;
    std::string gdprURL;

    bool isCCPA = false;
    bool dismissibleCCPA = false;
    std::string ccpaTermsURL;
    std::string ccpaPrivacyURL;
    std::string ccpaMessage;

    bool askForIDFAPermission = false;
    bool showPreconsentIDFA = false;
    float idfaMinimumOSVersion = 0;

    bool isMaintenance = false;
    bool forceUpdate = false;
    bool userBanned = false;
    std::string forceUpdateURL;
    std::string unbanURL;

    bool purchaseEnabled = true;
    bool cataboomStatus = false;
    bool trcEnabled = false;

    bool leanplumEnabled = false;
    std::string leanplumGuestName;
    std::string leanplumAppId;
    std::string leanplumDevKey;
    std::string leanplumLiveKey;
};

} // namespace tarnwick
