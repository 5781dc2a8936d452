/*
 * Keeps a player's state in plain members and ties them to the server's record through one table,
 * Format(), which the overrides for reading, writing and reporting changes hand to the base class.
 * A balance is a current value measured against a baseline: changing the value alone leaves a gap
 * for the next delta save to report, while moving both leaves none. Session records live in a map
 * of their own and enter the record when UpdateLocalSessionData copies them into localSessionData.
 * A derived record can replace the format and fill in the getters and updates that do nothing
 * here.
 */
#pragma once

#include "data/player/TWUserData.h"

#include <map>

namespace whitelabel {

// Declared only, which is why the constructor and destructor are defined in the source file.
class TWUserSessionData;

/// The casino's player record: balances, level data, statistics and one-off flags. A member is named after its key in
/// the server's record.
class WLUserData : public tarnwick::TWUserData {
public:
    WLUserData();
    ~WLUserData() override;

    // Loads a record, first writing the new-player defaults if the source has version 0, and saves
    // it whole if its version is out of date.
    void SetDefaultVariables(EngineDictionary* source) override;
    void SetUserDataVariables(const EngineDictionary* source) override;
    void SetUserDataDictionary(EngineDictionary* target) override;
    // `confirmed` holds amounts by key, not new totals: 50 under "coins" moves the coin baseline
    // by 50.
    void UpdateOffsetUserDataDictionary(const EngineDictionary* confirmed) override;
    void GetModifiedUserDataDictionary() override;
    void GetOffsetUserDataDictionary() override;

    // The base class speaks of a primary and a secondary currency; in this record they are coins
    // and energy.
    std::int64_t GetPrimaryCurrency() const override { return coins; }
    std::int64_t GetSecondaryCurrency() const override { return energy; }
    std::int64_t GetXp() const override { return xp; }
    std::int64_t GetCoins() const { return coins; }

    // Changes that the next delta save reports. Those that return a value return the new one.
    std::int64_t AddCoins(std::int64_t amount);
    // Like the coin methods, this stops at the limits of the 64-bit range instead of wrapping
    // round.
    std::int64_t AddEnergy(std::int64_t amount);
    std::int64_t AddPaidCoins(std::int64_t amount);
    // Goes through the level manager, so the result is the xp found after that call and not simply
    // the old value plus `amount`.
    std::int64_t AddXp(std::int64_t amount);
    // Replaces the value and leaves the baseline alone: with a baseline of 100, forcing 130 leaves
    // a difference of 30 to report.
    std::int64_t ForceSetLocalCoins(std::int64_t value) { return coins = value; }
    void ForceSetLocalXP(std::int64_t value) { xp = value; }
    void ForceSetPaidCoins(std::int64_t value) { paidCoins = value; }

    // Changes that the server has already made: the baseline moves too, so nothing is sent.
    void UpdateAndSyncLocalCoins(std::int64_t amount);
    void UpdateAndSyncLocalEnergy(std::int64_t amount);
    void UpdateAndSyncLocalXp(std::int64_t amount);
    // For an amount that is to show at once without being reported; it takes the path of a
    // confirmed offset.
    void AddCoinOffsetForDisplay(std::int64_t amount);
    void UpdateReimbursement(std::int64_t amount) override { UpdateAndSyncLocalCoins(amount); }

    /// Credits today's subscription reward if it is due, and says whether it did.
    bool UpdateCustomSubscription() override;
    /// Claims a reimbursement if the server has granted one, and says whether it has.
    bool ShowReimbersment();
    // Claims without looking whether anything was granted; ShowReimbersment makes that check
    // first.
    void AddReimbursement();

    std::int64_t GetLevelXpOffset() const override { return levelXPOffset; }
    // Only stores the value, as do the other level setters; working out levels from xp is left to
    // the caller.
    void SetLevelXpOffset(std::int64_t offset) override { levelXPOffset = offset; }
    double GetLevelFactor() const override { return levelFactor; }
    void SetLevelFactor(double factor) override { levelFactor = factor; }
    std::int64_t GetUserLevel() const override { return level; }
    void SetUserLevel(std::int64_t newLevel) override { level = newLevel; }
    // This record keeps no cumulative xp, so the amount is ignored.
    void UpdateCumulativeXp(std::int64_t) override {}

    int GetUserPowerUpCount() const override;
    /// Not virtual: through a casino record the count is always 0.
    int GetPowerUPCountForItem(const std::string&) const { return 0; }
    /// Reports used power-ups; the server's reply brings the new counts.
    void UpdatePowerup(EngineDictionary* used);
    void UpdatePowerupData(const EngineDictionary* reply) override;
    void UpdateAndSyncLocalPowerUps(const EngineDictionary* counts);
    /// "analyticsID:count" for each known power-up, joined by commas.
    static std::string GetPowerAnalyticsList(const EngineDictionary* counts, bool skipZero);
    std::string GetPowerBalanceAnalyticsList() const { return GetPowerAnalyticsList(powerUps, false); }

    bool IsMachineFUECompleted(const std::string& machineId) const;
    // Marks the bonus as given for this machine and the first-bonus flag for the player as a
    // whole.
    void MachineFUEBonusTriggered(const std::string& machineId);
    bool IsCustomLoungePopupTriggered(const std::string& name) const;
    void CustomLoungePopupTriggered(const std::string& name);

    void LoadLocalSessionData();
    // The map keeps ownership of the session. Do not hold the pointer across LoadLocalSessionData,
    // which lets the old sessions go.
    TWUserSessionData* GetSessionDataFor(const std::string& key);
    TWUserSessionData* CreateLocalSessionDataFor(const std::string& key);
    void UpdateLocalSessionData();
    void SaveLocalSessionData();

    std::int64_t getLastAristocratCoinValue() const { return lastAristocratCoinValue; }
    void setLastAristocratCoinValue(std::int64_t value) { lastAristocratCoinValue = value; }
    std::int64_t getLastBetForAristocrat() const { return lastBetForAristocrat; }
    void setLastBetForAristocrat(std::int64_t value) { lastBetForAristocrat = value; }
    std::int64_t getOOCShownForAristocrat() const { return isOOCShownForAristocrat; }
    void setOOCShownForAristocrat(std::int64_t value) { isOOCShownForAristocrat = value; }
    std::int64_t getCoinBalanceForAristocrat() const { return coinBalanceForAristocrat; }
    void setCoinBalanceForAristocrat(std::int64_t value) { coinBalanceForAristocrat = value; }
    bool getSwapBtnVisibility() const { return swapButtonVisible; }
    // The flag has no entry in this class's format, so setting it changes nothing that is saved.
    void setSwapBtnVisibility(bool visible) { swapButtonVisible = visible; }
    // Hands out the record's own dictionary, not a copy: changes made through it alter the record,
    // but do not start a save.
    EngineDictionary* GetSlotMachineLockData() const { return slotMachinesLockStatus; }
    std::string GetLastPlayedTournamentID() const { return lastPlayedTournamentID; }
    bool IsFirstLaunch() const { return welcomeBonusAwarded; }

    // Left to the app's record.
    bool GetFBRewardedStatus() const override { return false; }
    bool GetSSORewardedStatus() const override { return false; }
    void UpdateFBRewardedStatus() override {}
    void UpdateSSORewardedStatus() override {}
    void UpdateFacebookDetails(const EngineDictionary*) override {}
    std::string GetFirstName() const override { return {}; }
    void SetFirstName(const std::string&) override {}
    int GetAvatarId() const override { return 0; }
    void SetAvatarId(int) override {}
    // Null unless a derived record overrides it, so callers have to check the result.
    virtual EngineDictionary* GetCollectibleDictionary() const { return nullptr; }
    // Does not read the daubAlertTime member: the answer is 0 whatever the record holds, until a
    // derived record overrides this.
    virtual std::int64_t GetDaubAlertTime() const { return 0; }

    // Stays 0 until a record with a version has been read or SetDefaultVariables has stamped it.
    int blobVersion = 0;
    std::string firstName;
    std::string middleName;
    std::string lastName;
    std::string email;
    std::int64_t joiningDate = 0;
    std::int64_t lastLogin = 0;
    std::int64_t lastPurchaseTime = 0;

    std::int64_t coins = 0;
    // Counted in addition to `coins`, not apart from it: a paid subscription reward of 100 raises
    // both by 100, so the two must not be summed to get the balance.
    std::int64_t paidCoins = 0;
    std::int64_t energy = 0;
    // Saved as a plain value and not as a difference, unlike the other balances here.
    std::int64_t paidEnergy = 0;
    std::int64_t xp = 0;
    std::int64_t level = 0;
    std::int64_t levelXPOffset = 0;
    std::int64_t xpFraction = 0;
    double levelFactor = 0;
    std::int64_t daubAlertTime = 0;
    // Counts by item, under keys "powerItem1" and up, as SumPowerUps expects. It has no entry in
    // Format(); UpdateAndSyncLocalPowerUps keeps it current.
    Ref<EngineDictionary> powerUps = MakeRef<EngineDictionary>();

    // UserSegmentation raises these six: a factor grows by the rule's weights, a count by 1 for
    // each rule applied. The counts differ in width, so code that handles them by pointer has to
    // allow for both types.
    float monetizationFactor = 0;
    int monetizationCount = 0;
    float viralityFactor = 0;
    std::int64_t viralityCount = 0;
    double activityFactor = 0;
    std::int64_t activityCount = 0;

    // Created with the object, like the other dictionaries and arrays, so they are empty rather
    // than null before a record is loaded.
    Ref<EngineDictionary> slotsStats = MakeRef<EngineDictionary>();
    Ref<EngineDictionary> blackjackStats = MakeRef<EngineDictionary>();
    Ref<EngineDictionary> bingoStats = MakeRef<EngineDictionary>();
    Ref<EngineDictionary> pokerStats = MakeRef<EngineDictionary>();
    Ref<EngineDictionary> kenoStats = MakeRef<EngineDictionary>();
    Ref<EngineDictionary> triviaStats = MakeRef<EngineDictionary>();
    Ref<EngineDictionary> rouletteStats = MakeRef<EngineDictionary>();
    Ref<EngineDictionary> scratcherStats = MakeRef<EngineDictionary>();
    Ref<EngineDictionary> slotMachinesLockStatus = MakeRef<EngineDictionary>();
    Ref<EngineDictionary> lastPlayedMachineDetails = MakeRef<EngineDictionary>();
    Ref<EngineDictionary> scoreboxResultsDisplayed = MakeRef<EngineDictionary>();
    // The saved form of the sessions. It lags behind the session objects until
    // UpdateLocalSessionData runs.
    Ref<EngineDictionary> localSessionData = MakeRef<EngineDictionary>();
    std::string lastPlayedTournamentID;

    bool welcomeBonusAwarded = false;
    bool isJackpotWelcomeBonusAwarded = false;
    bool isJackpotProbabilityBoosted = false;
    bool DCInfoPopupShown = false;
    bool vipMachineUnlockedShown = false;
    bool vipLoungeShown = false;
    bool isVipSurfacingShown = false;
    bool triggerVipSurfacing = false;
    bool isGpSurfacingShown = false;
    bool triggerGpSurfacing = false;
    bool dueloraSurfacingShown = false;
    bool isLoyaltyEligiblePopupShown = false;
    bool triggerLmSurfacing = false;
    bool isLMAnnouncementShown = false;
    bool clubGUpdateStatus = false;
    bool isSubscriptionToolTipShown = false;
    bool isSubscriptionAfterFirstPurchaseShown = false;
    bool completedFUEBonus = false;
    bool completedMachineFUE = false;
    std::int64_t cumulativeSpinsForFUE = 0;
    // Used as a set of machine ids: an id is looked up before it is added, so repeats do not pile
    // up. customLoungePopupShown works the same way with names.
    Ref<EngineArray> machineFUEBonusShown = MakeRef<EngineArray>();
    Ref<EngineArray> blackjackTutorialsShown = MakeRef<EngineArray>();
    Ref<EngineArray> customLoungePopupShown = MakeRef<EngineArray>();

    // Never saved.
    bool playerTutorialShown = false;
    bool onBoardingSurfacingShown = false;
    bool restorePointsPopupShown = false;
    bool isRewardRestoredAnimShown = false;
    int restorePointsTooltipCount = 0;
    int surveyCount = 0;

protected:
    /// The sum of the counts of "powerItem1" to "powerItem<lastItem>".
    int SumPowerUps(int lastItem) const;
    void MoveBalancesSince(const EngineDictionary* before) override;
    void MoveBalanceBaselinesBy(const EngineDictionary* amounts) override;

private:
    /// The app's record replaces the format as a whole.
    virtual tarnwick::RecordFormat Format();

    // Live session objects by the same keys as in localSessionData. Each reference keeps its
    // session alive while it is in the map.
    std::map<std::string, Ref<TWUserSessionData>> sessions;
    // The coin value, the bet and the coin balance are marked kRead | kFull in Format(), not
    // kSaved as the main balances are.
    std::int64_t lastAristocratCoinValue = 0;
    std::int64_t lastBetForAristocrat = 0;
    std::int64_t isOOCShownForAristocrat = 0;
    std::int64_t coinBalanceForAristocrat = 0;
    bool swapButtonVisible = false;
};

} // namespace whitelabel
