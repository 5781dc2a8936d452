#pragma once

#include "data/player/WLUserData.h"

#include <array>
#include <utility>

namespace sunnyCove {

/// This app's player record. It shares the casino record's members but has its own format and versioned migration:
/// coins, XP and level data travel only in the delta save.
class SunnyUserData : public whitelabel::WLUserData {
public:
    /// The installed record, or null.
    static SunnyUserData* GetInstance();

    SunnyUserData();

    void SetDefaultVariables(EngineDictionary* source) override;
    void UpdateOffsetUserDataDictionary(const EngineDictionary* confirmed) override;

    /// Asks for a full save.
    void SaveUserDataToServer();
    /// Asks for a delta save.
    void SaveOffsetDataToServer();
    /// A reload replaces the whole record, so there is nothing to reset.
    void OnReload() {}

    std::int64_t GetSecondaryCurrency() const override { return 0; }
    /// For a purchase that the server has already booked.
    void AddCoinAfterPurchase(std::int64_t amount);
    std::pair<std::int64_t, std::int64_t> GetFreeAndPaidCoins() const;
    std::pair<std::int64_t, std::int64_t> GetCoinAndXP() const { return {coins, xp}; }
    std::int64_t& GetBingoCoins() { return coins; }
    std::int64_t& GetBingoXp() { return xp; }

    void UpdateCumulativeXp(std::int64_t gain) override;
    std::int64_t GetXpFraction() const override { return xpFraction; }
    void SetXpFraction(std::int64_t fraction) override { xpFraction = fraction; }
    std::int64_t GetPiggyBankBonus() const override { return piggyBankCoin; }
    void SetPiggyBankBonus(std::int64_t bonus) override { piggyBankCoin = bonus; }
    bool IsPiggyBonusAvailable() const override { return true; }

    int GetUserPowerUpCount() const override;
    int GetPowerUPCountForItem(const std::string& item) const;
    std::int64_t GetDaubAlertTime() const override { return daubAlertTime; }

    /// The word that holds the machine's bit; the first word for an index out of range.
    std::int64_t GetMachineUnlockValueFor(int index) const;
    bool IsMachineUnlocked(int index) const;
    void SetMachineUnlock(int index);
    void ResetMachineUnlockValues() { machineUnlocks.fill(0); }

    /// Success posts "COLLECT_WELCOME_BONUS_SUCCESS" with the reply; nothing is credited here.
    void CollectWelcomeBonus(double amount);

    bool GetFBRewardedStatus() const override { return isFBLoginBonusAwarded; }
    bool GetSSORewardedStatus() const override { return isSSOLoginBonusAwarded; }
    void UpdateFBRewardedStatus() override { isFBLoginBonusAwarded = isSSOLoginBonusAwarded = true; }
    void UpdateSSORewardedStatus() override { isSSOLoginBonusAwarded = true; }
    void UpdateFacebookDetails(const EngineDictionary* profile) override;
    std::string GetFirstName() const override { return firstName; }
    /// The name that the player chose, kept and saved with the record like the one the social account brought.
    void SetFirstName(const std::string& name) override { firstName = name; }

    /// A counter of this run, apart from the saved `monetizationCount`.
    std::int64_t GetMonetizationCount() const { return monetizationCountOfRun; }
    void SetMonetizationCount(std::int64_t count) { monetizationCountOfRun = count; }

    // Unsent changes, kept in the user defaults and replayed by `SyncLocalData`.
    void SaveModifiedDataLocally();
    void SaveOffsetDataLocally();
    void ClearLocalModifiedData();
    void ClearLocalOffsetData();
    void SyncLocalData();

    /// The level that the "levels" sheet gives for the XP, which is also stored, and the fraction of the way to the
    /// next. Assumes that XP never falls between calls.
    std::pair<unsigned, double> GetCurrentLevelAndProgression();
    /// The power, rounded to four decimals at every step.
    static long double RoundedPow(double base, int exponent);

    std::string id;
    std::string lastPurchasedPack;
    std::string clubGLastName;
    std::int64_t clubGNumber = 0;
    std::int64_t levelUnlocks = 0;
    std::int64_t rewardedLevel = 0;
    std::int64_t lastMachineUnlockedLevel = 0;
    std::int64_t piggyBankCoin = 0;
    std::int64_t aristocratLastBetAmount = 0;
    std::int64_t fandfBonus = 0;
    std::int64_t previousPurchaseDate = 0;
    int exitCount = 0;
    double hourlyBonusPickedTime = 0;
    double dailyBonusPickedTime = 0;
    bool isCommonWelcomeBonusAwarded = false;
    bool isFBLoginBonusAwarded = false;
    bool isSSOLoginBonusAwarded = false;
    Ref<EngineDictionary> unlockedGifts = MakeRef<EngineDictionary>();
    Ref<EngineDictionary> giftData = MakeRef<EngineDictionary>();
    Ref<EngineDictionary> bingoquests = MakeRef<EngineDictionary>();

private:
    /// Where the last search of the "levels" sheet ended.
    struct LevelSearch {
        int row = 0;
        std::int64_t lowerXp = 0;
        std::int64_t upperXp = 0;
    };

    tarnwick::RecordFormat Format() override;
    /// Copies of the baseline's values that the server books itself.
    EngineDictionary* BookedByServer();
    void OnCollectWelcomeBonusSuccess(EngineDictionary* reply);
    void OnCollectWelcomeBonusFail(EngineDictionary* reply);
    void ReplayModifiedData(const EngineDictionary* stored);
    void ReplayOffsets(const EngineDictionary* stored);
    void RejectLocalOffsets(const char* reasonBanner, const std::string& message);
    bool FindLevelInSheet(const EngineArray* rows);
    bool ExtrapolateLevel(const EngineArray* rows);

    /// Only the low 32 bits of each word are used.
    std::array<std::int64_t, 7> machineUnlocks{};
    std::int64_t monetizationCountOfRun = 0;
    LevelSearch levelSearch;
};

} // namespace sunnyCove
