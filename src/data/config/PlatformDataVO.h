/*
 * Collects platform-wide switches, limits, texts and links in one value object that other code
 * reads directly through public members. MapFields ties each member to a key of the same spelling,
 * and the initial values below are what an object holds before it is filled. The one question with
 * logic behind it is ReloadsWhenOutOfCoins, which reads the oocReload array.
 */
#pragma once

#include "data/config/TWBasicVO.h"

#include <cstdint>

namespace tarnwick {

/// Platform-wide tuning: the one row of the sheet "platformDataConfig".
class PlatformDataVO : public TWReadOnlyVO {
public:
    static constexpr const char* kSheet = "platformDataConfig";

    /// Whether a web game of this package type reloads when the coins run out; a type without an entry does.
    bool ReloadsWhenOutOfCoins(int packageType) const;

    // The leading "m" is part of the bound key too, so renaming the key string along with the
    // member would look for different data.
    std::string mGiftingToasterMsg;
    std::string mGiftingToasterLayout;
    int mGiftingToasterPlacement = 0;
    int mGiftingToasterDuration = 0;
    // Switches named "enable" or "Enabled" start false, which means off. Those named "disable"
    // also start false, which leaves their feature on. Check the polarity before testing one.
    bool clearTexturesForMachine = false;
    // A 64-bit count, unlike the int limits further down; keep that width when passing it on.
    std::int64_t spinsForFUEBonus = 0;
    bool enableTimedFUE = false;
    bool enableMachineFUE = false;
    std::string sweepStakesPolicyLink;
    std::string sweepStakesAgePolicy;
    bool disableHandleLMWebviewLoadError = false;
    bool enableSlideMenuInBingo = false;
    // Separate from rouletteEnabled below: this one is about the slide menu, and neither flag is
    // derived from the other here.
    bool enableSlideMenuInRoulette = false;
    bool enableSlideMenuInScratcher = false;
    bool rouletteEnabled = false;
    // Indexed by package type, with 0 for no reload. For example, with entries 1 and 0, type 0
    // reloads, type 1 does not, and type 2 has no entry and so reloads. The Ref may be null until
    // the data is bound.
    Ref<EngineArray> oocReload;
    std::string hourlyBonusAnalytics;
    bool disableFbLogin = false;
    std::string subscriptionToolTipMsg;
    std::string GPtoolTipText;
    std::string loyaltyMallPrivacyPolicy;
    std::string loyaltyMallTermsofService;
    std::string loyaltyMallFBPage;
    std::string loyaltyMallToolTipText;
    bool enablePlayerConnect = false;
    // The key in MapFields has this same spelling, and the two have to be looked up exactly as
    // written.
    bool disablePlayerConnetToggleWidget = false;
    std::string playerConnectHelpshiftKey;
    std::string crossPromoAdsPopupBg;
    // These three limits start at 0 and are stored as given, with no range check here.
    int showIconsTillLevel = 0;
    int showCountForLockedIcons = 0;
    int showCountForHiddenIcons = 0;
    // Text and not a number, so a caller that calculates with it must convert it first.
    std::string rewardpointsOnPurchasePerDollar;
    std::string playerConnectLearnMoreURL;
    std::string playerConnectForgotPinURL;
    std::string playerConnectGBSupportURL;
    bool disablePlayerTutorial = false;

protected:
    // Each member has its own Bind call, in the order of declaration. A new setting needs both a
    // member with an initial value and a line here; without the line it keeps that initial value.
    void MapFields(VOFields& fields) override {
        fields.Bind("mGiftingToasterMsg", mGiftingToasterMsg);
        fields.Bind("mGiftingToasterLayout", mGiftingToasterLayout);
        fields.Bind("mGiftingToasterPlacement", mGiftingToasterPlacement);
        fields.Bind("mGiftingToasterDuration", mGiftingToasterDuration);
        fields.Bind("clearTexturesForMachine", clearTexturesForMachine);
        fields.Bind("spinsForFUEBonus", spinsForFUEBonus);
        fields.Bind("enableTimedFUE", enableTimedFUE);
        fields.Bind("enableMachineFUE", enableMachineFUE);
        fields.Bind("sweepStakesPolicyLink", sweepStakesPolicyLink);
        fields.Bind("sweepStakesAgePolicy", sweepStakesAgePolicy);
        fields.Bind("disableHandleLMWebviewLoadError", disableHandleLMWebviewLoadError);
        fields.Bind("enableSlideMenuInBingo", enableSlideMenuInBingo);
        fields.Bind("enableSlideMenuInRoulette", enableSlideMenuInRoulette);
        fields.Bind("enableSlideMenuInScratcher", enableSlideMenuInScratcher);
        fields.Bind("rouletteEnabled", rouletteEnabled);
        // Bound as a whole array; its entries are interpreted only when ReloadsWhenOutOfCoins is
        // called.
        fields.Bind("oocReload", oocReload);
        fields.Bind("hourlyBonusAnalytics", hourlyBonusAnalytics);
        fields.Bind("disableFbLogin", disableFbLogin);
        fields.Bind("subscriptionToolTipMsg", subscriptionToolTipMsg);
        fields.Bind("GPtoolTipText", GPtoolTipText);
        fields.Bind("loyaltyMallPrivacyPolicy", loyaltyMallPrivacyPolicy);
        fields.Bind("loyaltyMallTermsofService", loyaltyMallTermsofService);
        fields.Bind("loyaltyMallFBPage", loyaltyMallFBPage);
        fields.Bind("loyaltyMallToolTipText", loyaltyMallToolTipText);
        fields.Bind("enablePlayerConnect", enablePlayerConnect);
        fields.Bind("disablePlayerConnetToggleWidget", disablePlayerConnetToggleWidget);
        fields.Bind("playerConnectHelpshiftKey", playerConnectHelpshiftKey);
        fields.Bind("crossPromoAdsPopupBg", crossPromoAdsPopupBg);
        fields.Bind("showIconsTillLevel", showIconsTillLevel);
        fields.Bind("showCountForLockedIcons", showCountForLockedIcons);
        fields.Bind("showCountForHiddenIcons", showCountForHiddenIcons);
        fields.Bind("rewardpointsOnPurchasePerDollar", rewardpointsOnPurchasePerDollar);
        fields.Bind("playerConnectLearnMoreURL", playerConnectLearnMoreURL);
        fields.Bind("playerConnectForgotPinURL", playerConnectForgotPinURL);
        fields.Bind("playerConnectGBSupportURL", playerConnectGBSupportURL);
        fields.Bind("disablePlayerTutorial", disablePlayerTutorial);
    }
};

} // namespace tarnwick
