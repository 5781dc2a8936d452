#pragma once

#include "data/player/TWUserDataUIRefreshDelegate.h"
#include "engine/base/Callback.h"
#include "engine/base/EngineArray.h"
#include "engine/base/EngineDictionary.h"
#include "engine/base/Weak.h"
#include "net/rpc/VLSDataConnectionTarget.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

class EngineString;

namespace velisto {
class VLSHTTPClient;
class VLSTimer;
} // namespace velisto

namespace tarnwick {

class CallsGetThrough;
class TWUserData;

enum class LinkRewardStatus { None, Sent, Answered, Failed };

/// The server's code for how far a partner's player has come through onboarding; 0 for everybody else.
using OnboardedUserStatus = int;

/// The game's client of the player service: it holds the player's ids and record and the server's clock, sends every
/// request about the player, and keeps what the replies said. The game singleton owns it. Main loop only.
///
/// A request that takes a delegate tells it once, under the tag named beside the request. The delegate may be null.
class TWUserDataManager : public velisto::VLSDataConnectionTarget {
public:
    using TWUserDataUIRefreshDelegate = tarnwick::TWUserDataUIRefreshDelegate;
    using Delegate = TWUserDataUIRefreshDelegate;

    // Notifications. All but the last carry a bool string that says whether the request succeeded.
    static constexpr const char* kFullSaveCompleted = "TWGameEvents::SaveModifiedDataCallCompleted";
    static constexpr const char* kDeltaSaveCompleted = "TWGameEvents::SaveOffsetDataCallCompleted";
    static constexpr const char* RefreshUserDataSucess = "TWUserDataManager::RefreshUserDataSucess";
    static constexpr const char* HourlyBonusCollect = "TWUserDataManager::HourlyBonusCollect";
    static constexpr const char* kUserIdFetched = "TWGameEvents::UserIDFetchCompleted";

    static TWUserDataManager* GetInstance();

    TWUserDataManager();
    ~TWUserDataManager() override;

    /// Clears the state of one session, before a reload.
    void ResetLocalVariables();

    /// One delegate waits per tag: a later one replaces it.
    void AddUIRefreshDelegate(const std::string& tag, Delegate* delegate);
    void RemoveUIRefreshDelegate(const std::string& tag, const Delegate* delegate);
    void TriggerUIRefreshDelegate(const std::string& tag, bool success, EngineDictionary* reply);

    // Identity
    TWUserData* getTWUserObject() const { return record; }
    void setTWUserObject(TWUserData* newRecord);
    const std::string& GetTWID() const { return platformId; }
    /// The social-network id if there is one, else the platform id.
    const std::string& GetUserId() const { return facebookId.empty() ? platformId : facebookId; }
    /// The key of the player's record, first parameter of most requests. It is the blob id and has no prefix.
    const std::string& GetUserIdWithPrefix() const { return blobId; }
    const std::string& GetBlobID() const { return blobId; }
    void SetBlobID(const std::string& value) { blobId = value; }
    const std::string& GetSubScribeEmailFlag() const { return subscribeEmailFlag; }
    void SetSubScribeEmailFlag(const std::string& value) { subscribeEmailFlag = value; }
    const std::string& GetLastFBUser() const { return lastFacebookUser; }
    const std::string& getPreFix() const { return prefix; }
    void setPreFix(const std::string& value) { prefix = value; }
    const std::string& getFBSecretKey() const { return secretKey; }
    void setFBSecretKey(const std::string& value) { secretKey = value; }
    const std::string& getCurrentSessionID() const { return sessionId; }
    void setCurrentSessionID(const std::string& value) { sessionId = value; }
    void SetFacebookID(const std::string& id);
    std::string GetFacebookIDWithPrefix() const;
    /// Empty for a guest.
    std::string GetFirstName() const;
    void SetFirstName(const std::string& name);
    int GetAvatarId() const;
    void SetAvatarId(int id);
    void SetCurrentUserLevel(int level);
    void UpdateUserIDFromBackup();
    void DeleteUserData();
    /// The device's identities as JSON, or empty after announcing a stored id that is still valid.
    std::string GetTWUserDetails();
    void TWIDAdvancedFetchCompleted(const std::string& id);
    void GetGameIDFromServer();
    void TWIDFetchCompleted();
    void SetAPNSKeyToServer();
    void UpdateTWIDDetails();
    void SyncWithFb();

    // Server time
    void GetServerTime();
    /// Asks until it gets a time that analytics accepts.
    void UpdateServerTime();
    void SetServerTime(std::int64_t seconds);
    std::int64_t GetCurrentServerTime() const;
    std::int64_t GetCurrentServerTimeInMilliSeconds() const;

    // Saves. Nothing is sent before the record is initialised, or when nothing has changed.
    void SaveModifiedUserData();
    void SaveUserDataToServer(EngineDictionary* data);
    void SaveOffsetUserData();
    void SaveOffsetUserDataToServer(EngineDictionary* offsets);
    /// Fetches the baseline alone. After a delta in doubt has gone again, the balances keep what is unsent on top of
    /// the server's figures; the other members stay.
    void UserDataParameterDictRefresh();
    void SaveUserDataToLocal();
    /// Takes up the delta save that an earlier run could not get confirmed, which the device kept: it goes again as it
    /// was signed, and what that run had not sent yet follows once it is settled. Called when loading completes.
    void ResumeDeltaOfEarlierRun();
    bool getOffsetSaveCalled() const { return offsetSaveCalled; }
    void setOffsetSaveCalled(bool value) { offsetSaveCalled = value; }
    bool getOffsetServerCallInProgress() const { return offsetServerCallInProgress; }
    void setOffsetServerCallInProgress(bool value) { offsetServerCallInProgress = value; }

    // Fetches. The server's values win over unsaved changes, except for the offsets that no delta save has sent.
    void GetUserDataFromServerInLoading();
    void GetUserDataFromServer();
    /// Sends the offsets not saved yet and waits for a delta save in flight, then fetches the record; delta saves wait
    /// for the fetch meanwhile. A failed delta save fails the refresh. Refreshes asked for together share one fetch.
    void UserDataRefreshServer(const std::string& tag, Delegate* delegate);
    /// Applies any reply that carries the record under "data". False when it was unfit to replace a live record.
    bool GetUserDataFromServerSuccess(EngineDictionary* reply);

    // Bonuses
    void GetDailyBonusStatus();
    /// Collects the hourly bonus, or only asks when it is due. Tag "HourlyBonus". A collect waits for the record's
    /// saves to reach the server first: the server pays the bonus of the level that it holds.
    void SetHourlyBonus(bool collect, std::int64_t amount, int currency, Delegate* delegate);
    /// Tag "WelcomeBonusCollect".
    void CollectWelcomeBonus(EngineDictionary* amounts, Delegate* delegate);
    int getDailyBonusWedgeIndex() const { return dailyBonusWedgeIndex; }
    void setDailyBonusWedgeIndex(int value) { dailyBonusWedgeIndex = value; }
    std::int64_t getHBEndTime() const { return hourlyBonusEndTime; }
    void setHBEndTime(std::int64_t value) { hourlyBonusEndTime = value; }

    /// Seconds until the daily bonus is due; -1 before the first status reply.
    std::int64_t dailyBonusRemainingTime = -1;
    bool isDailyBonusAvailable = false;
    int dailyBonusPickedCount = 0;
    int dailyBonusMultiplier = 0;
    /// Spins of the daily wheel that the player bought and the server has not paid yet.
    int dailyBonusBoughtSpins = 0;

    /// Both are set when loading completes.
    std::int64_t daysSinceJoining = 0;
    int retentionCount = 0;

    // Reward points, reimbursements, power-ups and the loyalty mall
    void AddTarnwickRewardPoints(double points);
    void ResetTarnwickRewardPoints();
    double GetTarnwickRewardPoints() const { return rewardPointsTotal; }
    void AddReimbursement();
    void UpdatePowerup(EngineDictionary* powerUps);
    void RedeemCoinsLoyaltyMall(const std::string& orderJson, const std::string& signingKey);
    /// Tag "GetVIPRewardPoints".
    void GetVIPRewardPoints(bool showSpinner, Delegate* delegate);
    std::int64_t getLoyaltyMallPointsValue() const { return loyaltyMallPointsValue; }
    /// Whether a mall order waits for its outcome; the mall takes no other meanwhile.
    bool IsMallOrderInDoubt() const { return orderInDoubt.has_value(); }
    void setLoyaltyMallPointsValue(std::int64_t value) { loyaltyMallPointsValue = value; }
    EngineDictionary* getLoyaltyMallRewardDict() const { return loyaltyMallRewardDict; }
    void setLoyaltyMallRewardDict(EngineDictionary* value) { loyaltyMallRewardDict = value; }
    const std::string& getLoyaltyMallPrefillText() const { return loyaltyMallPrefillText; }
    void setLoyaltyMallPrefillText(const std::string& value) { loyaltyMallPrefillText = value; }
    bool getReturnFromLoyaltyMall() const { return returnFromLoyaltyMall; }
    void setReturnFromLoyaltyMall(bool value) { returnFromLoyaltyMall = value; }

    // Launch links and reward claims
    void NewLaunchEvent();
    void SetNewLinkEventInQueue(bool waiting) { linkWaitsForLoading = waiting; }
    bool HaveNewLinkEventInQueue() const { return linkWaitsForLoading; }
    void GetRewardFromPromotionLink();
    void TriggerDeeplinkAction();
    void GetRewardForLoyaltyMall(const std::string& trackId);
    /// Tag "EmailConnect".
    void SaveEmail(const std::string& email, const std::string& firstName, const std::string& lastName,
                   bool withoutReward, Delegate* delegate);
    bool IsUserEmailConnected() const { return emailConnected; }
    LinkRewardStatus getLinkRewardStatus() const { return linkRewardStatus; }
    void setLinkRewardStatus(LinkRewardStatus value) { linkRewardStatus = value; }

    // Install attribution
    void SetSourceAndCampaign();
    void UpdateSourceAndCampaign();
    velisto::VLSHTTPClient* getSourceCampagine() const { return sourceCampaign; }
    void setSourceCampagine(velisto::VLSHTTPClient* client);
    velisto::VLSHTTPClient* getSourceCampagineUpdate() const { return sourceCampaignUpdate; }
    void setSourceCampagineUpdate(velisto::VLSHTTPClient* client);

    // Logins, of type "facebook", "apple", "google" or "email". Each tag is the request's name. A delegate is told
    // success for a refusal too, and must read the reply's "status".
    void UpdateSocialLogin(const std::string& loginType, const std::string& email, const std::string& loginId,
                           Delegate* delegate);
    /// An extra listener, tag "CustomUpdateSocialLogin", for which a refusal is a failure.
    void AddUpdateSocialLoginCustomDelegate(Delegate* delegate);
    void RemoveUpdateSocialLoginCustomDelegate(const Delegate* delegate);
    void SyncBlobID(const std::string& newBlobId, const std::string& oldBlobId, const std::string& loginId,
                    const std::string& email, const std::string& loginType, Delegate* delegate);
    void EmailSignUp(const std::string& email, const std::string& password, const std::string& signedInEmail,
                     Delegate* delegate);
    void EmailSignIn(const std::string& email, const std::string& password, Delegate* delegate);
    void IsEmailVerified(const std::string& email, Delegate* delegate);
    /// Tag "UnLinkExpiredEmail".
    void UnlinkExpiredEmail(const std::string& email, Delegate* delegate);
    void SendEmail(Delegate* delegate, const std::string& mailKind, bool showSpinner, const std::string& newEmail);
    void ForgotPassword(const std::string& email, Delegate* delegate);
    void Logout(Delegate* delegate, bool showSpinner);
    /// In these two the delegate hears only of an e-mail account's logout.
    void RemoveAllLogins(Delegate* delegate);
    void RemoveLoginOnContinue(const std::string& loginType, Delegate* delegate);
    /// With `accountsName`, as after a fresh link, the profile names the player as the account does;
    /// otherwise it keeps the player's own name.
    void SaveFacebookDetails(const std::string& forBlobId, bool accountsName = false);
    void LeanplumSubscribeEmail();

    // Account and privacy. Each tag is the request's name.
    /// Tag "DeleteMyAccount".
    void DeleteAccount(Delegate* delegate);
    void CheckHollowmereEmailVerificationStatus(Delegate* delegate, bool showSpinner);
    void UpdateGDPRStatus(Delegate* delegate, const std::string& choice);
    void ValidateBadWord(const std::string& name, Delegate* delegate, bool showSpinner);
    void ValidateUser(const std::string& account, Delegate* delegate);
    int getIsAnyLoginExist() const { return isAnyLoginExist; }
    void setIsAnyLoginExist(int value) { isAnyLoginExist = value; }
    int getVerifyEmailTimer() const { return verifyEmailTimer; }
    void setVerifyEmailTimer(int value) { verifyEmailTimer = value; }
    bool getIsImmediateVerification() const { return isImmediateVerification; }
    void setIsImmediateVerification(bool value) { isImmediateVerification = value; }
    bool getTriggerImmediateVerification() const { return triggerImmediateVerification; }
    void setTriggerImmediateVerification(bool value) { triggerImmediateVerification = value; }
    bool getIsVerified() const { return isVerified; }
    void setIsVerified(bool value) { isVerified = value; }
    bool getIsEmailLinked() const { return isEmailLinked; }
    void setIsEmailLinked(bool value) { isEmailLinked = value; }
    bool getRestoreClickedOnce() const { return restoreClickedOnce; }
    void setRestoreClickedOnce(bool value) { restoreClickedOnce = value; }
    const std::string& getRewardValue() const { return rewardValue; }
    void setRewardValue(const std::string& value) { rewardValue = value; }
    const std::string& getOnboardingEmailId() const { return onboardingEmailId; }
    void setOnboardingEmailId(const std::string& value) { onboardingEmailId = value; }
    OnboardedUserStatus getOnboardedUserStatus() const { return onboardedUserStatus; }
    void setOnboardedUserStatus(OnboardedUserStatus value) { onboardedUserStatus = value; }
    bool getIsHollowmereUser() const { return isHollowmereUser; }
    void setIsHollowmereUser(bool value) { isHollowmereUser = value; }
    bool getIsOnboardinCappedUser() const { return isOnboardingCappedUser; }
    void setIsOnboardinCappedUser(bool value) { isOnboardingCappedUser = value; }
    std::int64_t getLoyaltyPoints() const { return loyaltyPoints; }
    void setLoyaltyPoints(std::int64_t value) { loyaltyPoints = value; }
    bool getOnboardingEmailStatus() const { return onboardingEmailStatus; }
    void setOnboardingEmailStatus(bool value) { onboardingEmailStatus = value; }
    bool getAddStatusPoint() const { return addStatusPoint; }
    void setAddStatusPoint(bool value) { addStatusPoint = value; }
    bool getTriggerRestorePointsToolTip() const { return triggerRestorePointsToolTip; }
    void setTriggerRestorePointsToolTip(bool value) { triggerRestorePointsToolTip = value; }

    // Sweepstakes
    /// Asks for the status, and signs the player up when `signUp` is set. Tag "SweepStakes".
    void GetSweepStakeStatus(const std::string& firstName, const std::string& lastName, const std::string& email,
                             bool signUp, Delegate* delegate, bool showSpinner);
    void DeleteSweepStakesInfo();
    /// Tag "SweepStakesLeaderboard".
    void GetSweepStakesWinners(Delegate* delegate);
    /// Shows the popup that fits the stored status. Always 0.
    int UpdateSweepStakeStatus();
    void CheckAndShowSweepStakeWinner();
    bool GetIsSweepStakesEnabled() const { return sweepstakes.enabled; }
    void SetIsSweepStakesEnabled(bool value) { sweepstakes.enabled = value; }
    const std::string& GetSweepStakeMessage() const { return sweepstakes.message; }
    void SetSweepStakeMessage(const std::string& value) { sweepstakes.message = value; }
    std::int64_t GetSweepStakesRewardTime() const { return sweepstakes.cooldownEndTime; }
    void SetSweepStakesRewardTime(std::int64_t value) { sweepstakes.cooldownEndTime = value; }
    std::int64_t GetSweepStakesRemainingTime() const { return sweepstakes.drawEndTime; }
    void SetSweepStakesRemainingTime(std::int64_t value) { sweepstakes.drawEndTime = value; }
    int GetIsSweepStakesEnabledConnectSuccess() const { return sweepstakes.entryState; }
    void SetIsSweepStakesEnabledConnectSuccess(int value) { sweepstakes.entryState = value; }
    bool GetIsSweepStakesCooldownEnabled() const { return sweepstakes.inCooldown; }
    void SetIsSweepStakesCooldownEnabled(bool value) { sweepstakes.inCooldown = value; }
    bool GetIsSweepStakesPopupShown() const { return sweepstakes.resultDue; }
    void SetIsSweepStakesPopupShown(bool value) { sweepstakes.resultDue = value; }
    bool GetIsSweepStakesWinner() const { return sweepstakes.won; }
    void SetIsSweepStakesWinner(bool value) { sweepstakes.won = value; }
    int GetIsRewardHistoryEnabled() const { return sweepstakes.rewardHistory; }
    void SetIsRewardHistoryEnabled(int value) { sweepstakes.rewardHistory = value; }
    bool GetIsSweepstakesNextWeekEnabled() const { return sweepstakes.nextWeekOpen; }
    void SetIsSweepstakesNextWeekEnabled(bool value) { sweepstakes.nextWeekOpen = value; }
    const std::string& GetSweepStakesWinnerUserName() const { return sweepstakes.winnerName; }
    void SetSweepStakesWinnerUserName(const std::string& value) { sweepstakes.winnerName = value; }
    const std::string& GetSweepStakesWinnerUserId() const { return sweepstakes.winnerId; }
    void SetSweepStakesWinnerUserId(const std::string& value) { sweepstakes.winnerId = value; }
    EngineArray* getSweepStakesWinnerArray() const { return sweepstakes.winners; }
    void setSweepStakesWinnerArray(EngineArray* value) { sweepstakes.winners = value; }

    // Subscription
    /// Tag "Subscription.getCollectedDates|withDelegate" and the suffix, which lets several screens ask at once.
    void GetCalendarData(Delegate* delegate, const std::string& suffix);
    void CheckAndGetCalendarData();
    void RemoveGetCalendarDataDelegate(const Delegate* delegate, const std::string& suffix);
    /// Tag "SetCalendarData". Opens the calendar unless the delegate sets "CalendarReloaded" in its dictionary. The
    /// flag has no effect.
    void SetCalendarDataForDate(const std::string& date, bool flag, Delegate* delegate);
    void RemoveSetCalendarDataForDateDelegate(const Delegate* delegate);
    void SubscriptionSaleUpdateAutoRenewalFlag();
    void SubscriptionSaleUnsetMessageFlag();
    void SubscriptionSaleUpdateInteruptedFlag(bool shown);
    /// Whether it opened the interrupted-renewal popup.
    bool CheckAndTriggerInteruptedPopup();
    /// Moves the calendar on to a day that the daily collect popup has collected, whose replies carry no calendar: left
    /// saying the day is unclaimed, it would have the lobby's button offer the day again.
    void MarkSubscriptionDayCollected(int day);
    bool GetSubscriptionActive() const { return subscription.active; }
    std::int64_t GetSubscriptionSaleTimer() const { return subscription.endTime; }
    std::int64_t GetSubscriptionAmount() const { return subscription.amount; }
    const std::string& GetSubscriptionSaleCurrentDate() const { return subscription.currentDate; }
    int GetSubscriptionSaleCurrentDay() const { return subscription.currentDay; }
    bool GetSubscriptionSaleClaimedForCurrentDay() const { return subscription.claimedToday; }
    const std::string& GetSubscriptionSalePackName() const { return subscription.packName; }
    bool GetSubscriptionSaleTrialPeriod() const { return subscription.inTrial; }
    int GetSubscriptionTrialDays() const { return subscription.trialDays; }
    bool GetSubscriptionSaleEligibleForReward() const { return subscription.eligible; }
    void SetSubscriptionSaleEligibleForReward(bool value) { subscription.eligible = value; }
    /// A day that the server has paid and that the app has not counted yet takes the balance of the player's record.
    void SettleSubscriptionDayWithRecord();
    /// Fetches the player's record, and shows on the HUD the balance of the first one read.
    void ShowBalanceOfNextRecord();
    bool GetSubscriptionNewUserStatus() const { return subscription.newUser; }
    void SetSubscriptionNewUserStatus(bool value) { subscription.newUser = value; }
    EngineArray* getSubscriptionSaleCalendarArray() const { return subscription.days; }
    void setSubscriptionSaleCalendarArray(EngineArray* value) { subscription.days = value; }
    bool getIsSubscriptionEnabled() const { return subscription.enabled; }
    void setIsSubscriptionEnabled(bool value) { subscription.enabled = value; }
    bool getIsTempDictionarySet() const { return subscription.temporaryRecord; }
    void setIsTempDictionarySet(bool value) { subscription.temporaryRecord = value; }
    bool getDismissCalendarPopup() const { return subscription.dismissCalendar; }
    void setDismissCalendarPopup(bool value) { subscription.dismissCalendar = value; }
    bool getReturnedFromSubscriptionCalendar() const { return subscription.returnedFromCalendar; }
    void setReturnedFromSubscriptionCalendar(bool value) { subscription.returnedFromCalendar = value; }

private:
    using Parameters = std::vector<std::string>;

    struct Sweepstakes {
        bool enabled = false;
        std::string message;
        // Both in server seconds.
        std::int64_t cooldownEndTime = 0;
        std::int64_t drawEndTime = 0;
        // 1 while the player may still sign up.
        int entryState = 0;
        bool inCooldown = false;
        bool resultDue = false;
        bool won = false;
        int rewardHistory = 0;
        bool nextWeekOpen = false;
        std::string winnerName;
        std::string winnerId;
        Ref<EngineArray> winners;
    };

    struct Subscription {
        bool enabled = false;
        bool active = false;
        std::int64_t endTime = 0;
        std::int64_t amount = 0;
        std::string currentDate;
        int currentDay = 0;
        bool claimedToday = false;
        bool eligible = false;
        std::string packName;
        bool inTrial = false;
        int trialDays = 0;
        bool temporaryRecord = false;
        bool newUser = false;
        bool dismissCalendar = false;
        bool returnedFromCalendar = false;
        int fetchRetries = 0;
        Ref<EngineArray> days;
        /// The date whose request failed: the server may have paid it, and the balance on show is the record's since.
        std::string dateInDoubt;
    };

    /// Signs with the app secret and the server time.
    void CallSigned(const std::string& method, const Parameters& parameters, Callback onSuccess, Callback onFailure);
    /// Signs with the app secret and the given server time, in seconds.
    void CallSignedAt(std::int64_t time, const std::string& method, const Parameters& parameters, Callback onSuccess,
                      Callback onFailure);
    /// MD5 of the texts and the app secret, joined by bars.
    std::string Digest(const Parameters& texts) const;
    /// Hides the tag's spinner and tells its delegate.
    void FinishRequest(const std::string& tag, bool success, EngineDictionary* reply = nullptr);
    /// Handlers that do just that: with the reply, and without one.
    Callback ForwardReply(const std::string& tag);
    Callback ForwardOutcome(const std::string& tag, bool success);
    /// A handler that is skipped when a reload has replaced the record meanwhile; `stale` runs in its place.
    Callback ForThisRecord(void (TWUserDataManager::*handler)(EngineDictionary*),
                           void (TWUserDataManager::*stale)() = nullptr);
    Callback ForThisRecord(void (TWUserDataManager::*handler)(), void (TWUserDataManager::*stale)());
    /// A delta save or baseline fetch answered for a record that a reload replaced holds nothing of the new one up, and
    /// tells it nothing: each clears only its own flag.
    void ForgetDeltaForReplacedRecord();
    void ForgetFetchForReplacedRecord();
    /// The record's baseline, or null without a record.
    EngineDictionary* Baseline() const;

    void GetGameIDFromServerSuccess(EngineDictionary* reply);
    void GetGameIDFromServerFailed(EngineObject* failure);
    void AnnouncePlayerToServices();
    void StoreReportedIdentifiers();
    bool AreReportedIdentifiersCurrent() const;
    void UpdateTWIDDetailsSucess();
    void SyncWithFbSuccess();

    void GetServerTimeSucess(EngineDictionary* reply);
    void UpdateServerTimeSucess(EngineDictionary* reply);
    bool AdoptServerTime(EngineDictionary* reply);

    std::string EncodeSave(EngineDictionary* data) const;
    void SaveUserDataToServerSuccess(EngineDictionary* reply);
    void SaveUserDataToServerFailed();
    /// Sends the delta save's text signed at that time, and keeps both until it is answered.
    void SendDelta(const std::string& text, std::int64_t signedAt);
    /// Sends the delta in doubt again as it was signed, which the server books once however often it comes; one too
    /// old for the server to take again is settled by the baseline alone.
    void SettleDeltaInDoubt();
    /// Sends the delta save asked for while another request held it back.
    void SendHeldDelta();
    void SaveOffsetUserDataToServerSuccess(EngineDictionary* reply);
    void SaveOffsetUserDataToServerFailed();
    /// Keeps the delta in doubt and every offset not yet confirmed in the user defaults, for the next start.
    void KeepDeltaOnDevice();
    void UserDataParameterDictRefreshSuccess(EngineDictionary* reply);
    void UserDataParameterDictRefreshFailed();
    void SetPlatform(EngineDictionary* data) const;
    void SetVersion(EngineDictionary* data) const;
    void SetDeviceModel(EngineDictionary* data);
    void SetNetworkInfo(EngineDictionary* data);
    void SetDeviceInfo(EngineDictionary* data);

    bool CanApplyRecord(const EngineDictionary* fetched) const;
    void GetUserDataFromServerFailed(EngineObject* failure);
    void GetUserDataFromServerInloadingSuccess(EngineDictionary* reply);
    void GetUserDataFromServerInloadingFailed(EngineObject* failure);
    void FinishRefresh(const std::string& tag, bool success);
    /// Fetches for the waiting refreshes once no delta save is unsent, in flight or in doubt.
    void SendRefreshWhenSettled();
    void FetchForRefresh();
    /// Tells the refreshes of the list, then sends a delta save held back by their fetch.
    void EndRefreshes(std::vector<std::string>& tags, bool success);

    void GetDailyBonusStatusCallSuccess(EngineDictionary* reply);
    void GetDailyBonusStatusCallFailed(EngineObject* failure);
    void SendHourlyBonus(bool collect, std::int64_t amount, int currency);
    bool SavesUnsettled();
    void HourlyBonusCollectSuccess(EngineDictionary* reply);
    void HourlyBonusCollectFail();
    void HourlyBonusUserDataRefresh();
    void FetchHourlyBonusBalance(EngineDictionary* reply);
    void AnnounceHourlyBonus(bool collected);
    void CollectWelcomeBonusSuccess(EngineDictionary* reply);

    void ConfirmRewardPoints(EngineDictionary* reply);
    void StoreRewardPointsOffset() const;
    void AddReimbursementSucess(EngineDictionary* reply);
    void UpdatePowerupSuccess(EngineDictionary* reply);
    void RedeemCoinsLoyaltyMallSuccess(EngineDictionary* reply);
    void RedeemCoinsLoyaltyMallFailed(EngineObject* failure);
    void SendOrder();
    void AskOrderAgain();
    void SettleOrderFromPoints();
    void SettleOrder();
    void FetchPointsForOrder();
    void TellOrder(const char* popup);
    void GetVIPRewardPointsSuccess(EngineDictionary* reply);
    void GetVIPRewardPointsFailed(EngineObject* failure);

    void OfferSubscription();
    void ClaimUrlReward(const std::string& trackId);
    void PromotionLinkUpdateRewardSuccess(EngineDictionary* answer);
    void PromotionLinkUpdateRewardFail(EngineObject* failure);
    void ValidateEmailConnectSuccess();

    void SetSourceAndCampaignListener(EngineString* response);
    void UpdateSourceAndCampaignListener(EngineString* response);

    void UpdateSocialLoginSuccess(EngineDictionary* reply);
    void UpdateSocialLoginFailure();
    /// Whether the login reward is to be shown.
    bool ApplyAcceptedLogin(const EngineDictionary* data);
    void StoreAcceptedLogin(const EngineDictionary* data);
    void RecordLink(const std::string& linkedBlobId);
    void RecordFacebookLink(const std::string& linkedBlobId);
    void ShareEmailWithMarketing(const std::string& email);
    void ReportLink(const std::string& linkedBlobId) const;
    void OfferAccountSwitch(const EngineDictionary* data);
    bool ContinueAsLinkedPlayer();
    void SyncBlobIDSuccess(EngineDictionary* reply);
    void RecordSwitch(const std::string& newBlobId);
    void LogoutSuccess(EngineDictionary* reply);
    void SignOut(const std::string& loginType);
    void SignOutOfFacebook();
    void SaveFacebookDetailsSuccess(EngineDictionary* reply);
    std::string EmailOptOut() const;
    void SendAccountRequest(const char* tag, const char* method, const Parameters& parameters, Delegate* delegate,
                            bool showSpinner = true);
    void CheckHollowmereEmailVerificationStatusSuccess(EngineDictionary* reply);

    void RequestSweepstakesStatus(EngineDictionary* signUp, Callback onSuccess, Callback onFailure);
    void StoreSweepstakesStatus(const EngineDictionary* data);
    void GetSweepStakesStatusSuccess(EngineDictionary* reply);
    void CheckAndShowSweepStakeWinnerSuccess(EngineDictionary* reply);
    void GetSweepStakesWinnersSuccess(EngineDictionary* reply);

    void StoreCalendar(const EngineDictionary* reply);
    void ReportAutoRenewal(const EngineDictionary* reply);
    void GetCalendarDataSuccess(const std::string& tag, EngineDictionary* reply);
    void GetCalendarDataFailed(const std::string& tag, EngineObject* failure);
    void SetCalendarDataForDateSuccess(EngineDictionary* reply);
    void SendSubscriptionFlag(const char* tag, const char* method, const Parameters& extraParameters,
                              void (TWUserDataManager::*followUp)(bool success));
    void OnAutoRenewalFlagAnswered(bool success);
    void OnMessageFlagAnswered(bool success);
    void OnInterruptedFlagAnswered(bool success);

    std::map<std::string, Weak<Delegate>> delegates;
    Ref<TWUserData> record;
    std::string platformId;
    std::string blobId;
    std::string facebookId;
    std::string lastFacebookUser;
    std::string prefix;
    std::string secretKey;
    std::string sessionId;

    std::int64_t serverTime = 0;
    std::int64_t serverTimeReceivedAt = 0;

    bool fullSaveDone = false;
    // Until the server confirms the format's version it takes the player for a new one, so every full save carries it.
    bool blobVersionUnsaved = false;
    // A delta save failed but may have been applied: fetch the baseline before sending another.
    bool baselineInDoubt = false;
    bool offsetSaveCalled = false;
    bool offsetServerCallInProgress = false;
    // The baseline fetch that settles a delta in doubt.
    bool baselineFetchInProgress = false;
    // One delta save or baseline fetch goes at a time; a delta save asked for meanwhile follows its reply.
    bool deltaHeldForReply = false;
    // The delta save last sent, as its text and signing time, until the server confirms it: after a failure it is the
    // delta in doubt, which goes again exactly as it went.
    std::string unconfirmedDelta;
    std::int64_t unconfirmedDeltaSignedAt = 0;
    // The tags of the refreshes that wait for a delta save, and of those whose fetch is in flight.
    std::vector<std::string> refreshesWaiting;
    std::vector<std::string> refreshesFetching;
    bool deltaHeldForRefresh = false;
    std::string cachedDeviceModel;
    std::string cachedNetwork;

    int dailyBonusWedgeIndex = 0;
    std::int64_t hourlyBonusEndTime = 0;
    double rewardPointsTotal = 0;
    // Points sent but not yet confirmed.
    double rewardPointsOffset = 0;
    std::int64_t loyaltyMallPointsValue = 0;
    Ref<EngineDictionary> loyaltyMallRewardDict;
    /// A mall order as it was signed, kept until an answer, or the points of the record, tell its outcome.
    struct SignedOrder {
        std::string player;
        std::string json;
        std::string signingKey;
        std::int64_t time = 0;
        /// Its price in points, and the points held when it was placed.
        std::int64_t price = 0;
        std::int64_t pointsBefore = 0;
        /// How often it has been sent again.
        int asks = 0;
        /// Sent again as often as it may be: the points that the server holds tell its outcome now.
        bool settling = false;
    };
    std::optional<SignedOrder> orderInDoubt;
    Ref<velisto::VLSTimer> orderAskTimer;
    Ref<CallsGetThrough> orderPointsRetry;
    std::string loyaltyMallPrefillText;
    bool returnFromLoyaltyMall = false;

    std::string lastLinkTrackingId;
    LinkRewardStatus linkRewardStatus = LinkRewardStatus::None;
    bool linkWaitsForLoading = false;
    Ref<velisto::VLSHTTPClient> sourceCampaign;
    Ref<velisto::VLSHTTPClient> sourceCampaignUpdate;

    std::string currentLoginType;
    std::int64_t linkRequestTime = 0;
    std::string subscribeEmailFlag;
    bool emailConnected = false;
    int isAnyLoginExist = 0;
    int verifyEmailTimer = 0;
    bool isImmediateVerification = false;
    bool triggerImmediateVerification = false;
    bool isVerified = false;
    bool isEmailLinked = false;
    bool restoreClickedOnce = false;
    std::string rewardValue;
    std::string onboardingEmailId;
    bool isHollowmereUser = false;
    bool isOnboardingCappedUser = false;
    std::int64_t loyaltyPoints = 0;
    bool onboardingEmailStatus = false;
    bool addStatusPoint = false;
    OnboardedUserStatus onboardedUserStatus = 0;
    bool triggerRestorePointsToolTip = true;

    Sweepstakes sweepstakes;
    Subscription subscription;
    /// Shows on the HUD the balance of the first record read after a paid day was settled with the record.
    struct SettledDayHud final : CallbackTarget {
        void Show(EngineObject* fetched);
    };
    SettledDayHud settledDayHud;
    /// An hourly collect that waits for the record's saves to be confirmed.
    struct HourlyBonusAfterSaves final : TWUserDataUIRefreshDelegate {
        void UpdateUIAfterFetchingData(const std::string& tag, bool success, EngineDictionary* reply) override;
        std::int64_t amount = 0;
        int currency = 0;
    };
    HourlyBonusAfterSaves hourlyBonusAfterSaves;
};

} // namespace tarnwick
