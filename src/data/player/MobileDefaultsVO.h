/*
 * Gathers the app's remote settings in one typed object. Current asks for the first row, MapFields
 * copies its values into the public members, and callers read those directly or through the
 * getters of TWMobileDefaultsVO. Scalars are a snapshot: an object obtained earlier does not
 * follow a later change of the sheet. A new setting needs both a member and a Bind line.
 */
#pragma once

#include "data/config/TWBasicVO.h"
#include "data/player/TWMobileDefaultsVO.h"

namespace sunnyCove {

/// The app's remote settings: the first row of its sheet.
class MobileDefaultsVO : public tarnwick::TWReadOnlyVO, public tarnwick::TWMobileDefaultsVO {
public:
    // Current looks up the row under this name.
    static constexpr const char* kSheet = "mobileDefaults";

    /// Built afresh from the sheet. Never null: without a row every setting is empty.
    static Ref<MobileDefaultsVO> Current();

    // The spelling is that of the base's virtual method; changing it here alone would break the
    // override and fail to compile.
    float getSpnder() const override { return spender; }
    float getWhaleSpender() const override { return whaleSpender; }

    // The initial values equal what a missing key reads as, so 0 may mean either "set to 0" or
    // "not set".
    int streakValue = 0;
    float betUnlockMonetizationFactor = 0;
    float spender = 0;
    float whaleSpender = 0;
    // Missing reads as 0, not 1, so an absent setting is no neutral factor.
    double xpMultiplier = 0;
    // Shared with the row's data, not copied: entries changed here change there too.
    Ref<EngineDictionary> initialPowerUp;
    Ref<EngineDictionary> tournamentInfoMessage;
    int avatar = 0;
    int tapBlastMultiplier = 0;
    double bonusIncrement = 0;
    // An empty array stands both for an empty list in the row and for a missing one.
    Ref<EngineArray> enabledMachines;
    int forceUpdateReward = 0;
    std::string fbPageUrl;
    float FFOfferDuration = 0;
    int FFOfferPercentage = 0;
    std::string inviteText;
    std::string disabledPurchasesMessage;
    bool consumablePacksPresent = false;
    std::string WebviewOutOfMemoryMessage;
    std::string connectionLostPopupMessage;
    std::string forceReloadText;
    // A switch named for the off state: missing reads as false, which means not disabled. The
    // other "disable" flags below work the same way.
    bool disableHBAdsMonetizer = false;
    int purchaseCancelledFeedbackCount = 0;
    bool shouldSuppressMachineUnlockPopup = false;
    float piggyBankRoundOffFactor = 0;
    float piggyBonusFactor = 0;
    int bingoXPIncrementPercentage = 0;
    bool disableVipSurfacing = false;
    // Named for the on state, unlike its neighbours: missing reads as false, so this one has to be
    // turned on in the sheet.
    bool activateLoyaltyMall = false;
    bool disableGpSurfacing = false;
    std::string GClubErrorMessage;
    std::string GClubTitleMessage;
    std::string GClubTextMessage;
    std::string GClubLastNameText;
    std::string WebviewErrorMessage;
    bool disableZazizeRelaunchCheck = false;
    int clubGThrowCount = 0;
    std::string ClubGHelpshiftKey;
    int numMostPlayedMachines = 0;
    std::string machineNotSupportedText;
    std::string clubgContactUsURL;

protected:
    // The quoted keys must match the sheet's own spelling, which mixes "GClub", "clubG", "ClubG"
    // and "clubg". Renaming a member is harmless as long as its key stays as it is.
    void MapFields(tarnwick::VOFields& fields) override {
        fields.Bind("streakValue", streakValue);
        fields.Bind("betUnlockMonetizationFactor", betUnlockMonetizationFactor);
        fields.Bind("spender", spender);
        fields.Bind("whaleSpender", whaleSpender);
        fields.Bind("xpMultiplier", xpMultiplier);
        // After a read this is never null: a missing or wrongly typed value is replaced by a new
        // empty dictionary.
        fields.Bind("initialPowerUp", initialPowerUp);
        fields.Bind("tournamentInfoMessage", tournamentInfoMessage);
        fields.Bind("avatar", avatar);
        fields.Bind("tapBlastMultiplier", tapBlastMultiplier);
        fields.Bind("bonusIncrement", bonusIncrement);
        fields.Bind("enabledMachines", enabledMachines);
        fields.Bind("forceUpdateReward", forceUpdateReward);
        fields.Bind("fbPageUrl", fbPageUrl);
        fields.Bind("FFOfferDuration", FFOfferDuration);
        fields.Bind("FFOfferPercentage", FFOfferPercentage);
        fields.Bind("inviteText", inviteText);
        fields.Bind("disabledPurchasesMessage", disabledPurchasesMessage);
        fields.Bind("consumablePacksPresent", consumablePacksPresent);
        fields.Bind("WebviewOutOfMemoryMessage", WebviewOutOfMemoryMessage);
        fields.Bind("connectionLostPopupMessage", connectionLostPopupMessage);
        fields.Bind("forceReloadText", forceReloadText);
        fields.Bind("disableHBAdsMonetizer", disableHBAdsMonetizer);
        fields.Bind("purchaseCancelledFeedbackCount", purchaseCancelledFeedbackCount);
        fields.Bind("shouldSuppressMachineUnlockPopup", shouldSuppressMachineUnlockPopup);
        fields.Bind("piggyBankRoundOffFactor", piggyBankRoundOffFactor);
        fields.Bind("piggyBonusFactor", piggyBonusFactor);
        fields.Bind("bingoXPIncrementPercentage", bingoXPIncrementPercentage);
        fields.Bind("disableVipSurfacing", disableVipSurfacing);
        fields.Bind("activateLoyaltyMall", activateLoyaltyMall);
        fields.Bind("disableGpSurfacing", disableGpSurfacing);
        fields.Bind("GClubErrorMessage", GClubErrorMessage);
        fields.Bind("GClubTitleMessage", GClubTitleMessage);
        fields.Bind("GClubTextMessage", GClubTextMessage);
        fields.Bind("GClubLastNameText", GClubLastNameText);
        fields.Bind("WebviewErrorMessage", WebviewErrorMessage);
        fields.Bind("disableZazizeRelaunchCheck", disableZazizeRelaunchCheck);
        fields.Bind("clubGThrowCount", clubGThrowCount);
        fields.Bind("ClubGHelpshiftKey", ClubGHelpshiftKey);
        fields.Bind("numMostPlayedMachines", numMostPlayedMachines);
        fields.Bind("machineNotSupportedText", machineNotSupportedText);
        fields.Bind("clubgContactUsURL", clubgContactUsURL);
        // The one bound field that this class inherits instead of declaring, so it has to be kept
        // in step with the base.
        fields.Bind("isUnsubscribeLinkEnabled", isUnsubscribeLinkEnabled);
    }
};

} // namespace sunnyCove
