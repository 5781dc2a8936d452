#pragma once

#include "engine/base/EngineArray.h"
#include "engine/base/EngineDictionary.h"
#include "engine/base/Weak.h"
#include "features/challenges/TWQuestManager.h"

#include <cstdint>
#include <memory>
#include <string>

namespace tarnwick {

class DailyChallengePopup;
class DCIntroUnlockWidgetView;
class PlatformSoundManager;
class TWBingoAction;
struct TWBlackJackActionTrigger;
class TWDCListButtonCallbackData;
class TWDailyChallengeData;
class TWMegaChallengeData;
class TWQuest;
class TWQuestConfig;
class TWSlotActionTrigger;

/// Told when a challenge popup's close button is tapped.
class TWDailyChallengePopupDelegate {
public:
    virtual ~TWDailyChallengePopupDelegate() = default;
    virtual void CloseButtonClicked(std::string name) = 0;
};

/// The player's daily challenges and the weekly mega challenge. It fetches the day's challenges, feeds the quest
/// engine with the sheets and the player's progress, turns every game result into a quest action, saves and reports
/// each change of progress, builds the rows of the challenge list and carries out their buttons. The game singleton
/// makes a new one for each loading.
class TWDailyChallengeManager : public EngineObject,
                                public TWQuestManagerNotificationDelegate,
                                public TWDailyChallengePopupDelegate {
public:
    static constexpr const char* kFetchMethod = "TimeEventData.getEvents|";
    static constexpr const char* kLoadingFetch = "dailyChallenge";
    static constexpr const char* kRefreshFetch = "dailyChallengeRefresh";
    static constexpr const char* kSkipMethod = "TimeEventData.skipDailyChallenge";
    static constexpr const char* kSkipSpinner = "SkipDailyChallenge";
    static constexpr const char* kSoundConfig = "DailyChallengeSoundConfig.json";
    /// Failed fetches retried before one is reported.
    static constexpr int kFetchRetries = 3;
    /// Progress is reported in quarters of the target; a count far beyond it counts as this many.
    static constexpr int kQuarterBound = 1000;

    TWDailyChallengeManager();
    ~TWDailyChallengeManager() override;

    // Loading and the server.

    /// The loading step: reads the configuration, then fetches the day's challenges.
    void Initialize();
    /// Once the game is initialised after loading.
    void InitializeWithUserData();
    void GetDailyChallengeFromServer(const std::string& suffix);
    void GetDailyChallengeFromServerSuccess(EngineDictionary* reply);
    void GetDailyChallengeFromServerFailure(EngineDictionary* reply);
    void UpdateDailyChallengeFromServerSuccess(EngineDictionary* block);
    void UpdateMegaChallengeFromServerSuccess(EngineDictionary* block);
    /// The player record has been refreshed: feeds the quest engine and, when asked for, shows the list.
    void UserDataRefreshCompleted();
    /// With a block, installs the new day; without one, drops everything and fetches again.
    void RefreshQuestData(EngineDictionary* block);
    /// Swaps one challenge for another.
    void SkipDailyChallenge(const std::string& swapKey, const std::string& questId);
    void SkipDailyChallengeSuccess(EngineDictionary* reply);
    void SkipDailyChallengeFailure(EngineDictionary* reply);
    void TakeQuestCompletedAction(TWQuest* quest);
    void TriggerGenericEventAction(int eventType);
    /// Seconds of server time left; negative once over, 0 without a record.
    std::int64_t GetDailyChallengeRemainingTime() const;
    std::int64_t GetMegaChallengeRemainingTime() const;

    // The list and its buttons.

    /// Rebuilds the rows, and raises the side menu's badge for each new row completed and not collected.
    EngineArray* GetDailyChallengeListData();
    int GetOpenChallengeCount() const { return openChallenges; }
    /// Opens the list, or the popup that stands for it today.
    void ShowDailyChallengeListPopup();
    std::string GetDCListButtonText(const TWQuest* quest) const;
    void DailyChallengeListButtonAction(EngineObject* callbackData);
    bool HaveChallengeToComplete();

    // The results of the games and the casino.

    /// Whether results count now: challenges on and introduced, a mega challenge to play for, and time left.
    bool CanQuestBeTriggered();
    /// An in-house web game's verified message.
    void TriggerActionFromHTMLMachine(std::string eventName, EngineDictionary* message);
    /// One round of a provider's web game; the game type is 0 for slots and 1 for keno.
    void TriggerActionFromSpinMachine(int gameType, const std::string& machineId, std::int64_t bet, std::int64_t win);
    /// Kind 0 is the hourly bonus, 1 the daily one.
    void TriggerBonusAction(int bonusType, std::int64_t amount);
    void TriggerGiftingAction(int giftType, std::int64_t amount);
    void TriggerLevelUpAction(int level);
    void TriggerMachineUnlockAction(const std::string& machineId);
    void TriggerPurchaseAction(const std::string& item, const std::string& price);
    /// Hands on the bingo game held back until the player record was saved and refreshed.
    void TriggerBingoQuestAfterSaveRefresh();

    // Progress, the side menu and the popups.

    void TWQuestObjectiveCountUpdate(TWObjective* objective) override;
    void ObjectiveCountUpdated(EngineObject* object);
    void CloseButtonClicked(std::string) override {}
    /// The day of the week's mega challenge, 1 to 7; empty while there is none.
    std::string GetDayOfQuest() const;
    void TWSlideMenuDailyQuestBtnTap();
    void SideMenuButtonTapped();
    /// Schedules the side menu's one-time toaster about the challenges.
    void ShowMessageBubble();
    void ShowMessageBubbleAfterDelay();
    void ShowToaster();
    void HideToaster() {}
    void ShowMegaChallengeRewardPopup();
    void ShowDailyChallengeWelcomePopup(bool welcome);
    /// The reveal: the curtain raiser, then the unlock sequence and the intro popup.
    void CreateDailyChallengeIntroPopup();
    /// The curtain raiser has ended: the unlock sequence plays on.
    void ShowDailyChallengeIntroPopup();
    bool GetGameDataRefreshCompleted() const { return gameDataRefreshCompleted; }
    bool IsQuestDataLoaded() const { return questDataLoaded; }

    bool getHandleBingoQuestAction() const { return handleBingoQuestAction; }
    void setHandleBingoQuestAction(bool handle) { handleBingoQuestAction = handle; }
    EngineDictionary* getQuestRewards() const { return questRewards; }
    void setQuestRewards(EngineDictionary* rewards) { questRewards = rewards; }
    TWDailyChallengeData* getCurrentDailyChallengeData() const;
    void setCurrentDailyChallengeData(TWDailyChallengeData* data);
    TWMegaChallengeData* getCurrentMegaChallengeData() const;
    void setCurrentMegaChallengeData(TWMegaChallengeData* data);
    bool getPopupActive() const { return popupActive; }
    void setPopupActive(bool active) { popupActive = active; }
    /// Null until the challenges are configured.
    TWQuestConfig* getQuestConfig() const;
    DailyChallengePopup* getDCPopup() const;
    void setDCPopup(DailyChallengePopup* popup);
    PlatformSoundManager* GetSoundManager() const { return soundManager.get(); }

private:
    bool QuestsEnabled() const;
    void InstallQuestRewards();
    void FeedQuestEngine();
    void ShowListAfterRefresh();
    void CloseChallengePopup();
    void CompleteLoadingStep();
    /// The reward of a completed objective, once: coins, mega points, the saves and the prize popup.
    void CollectReward(TWDCListButtonCallbackData& data);
    void OpenScreen(TWDCListButtonCallbackData& data);
    void OpenMachine(TWDCListButtonCallbackData& data);
    void ReportRowButton(const TWDCListButtonCallbackData& data, const std::string& value) const;
    void UpdateRow(EngineArray* rows, TWQuestSet& set, TWQuest& quest, TWObjective& objective);

    void FeedSlot(const std::string& eventName, EngineDictionary* message);
    void FeedSlotResult(EngineDictionary* message);
    void FeedPoker(const std::string& eventName, EngineDictionary* message);
    void FeedBingo(const std::string& eventName, EngineDictionary* message);
    void FeedBlackjack(const std::string& eventName, EngineDictionary* message);
    void FeedKeno(const std::string& eventName, EngineDictionary* message);
    void ReportFeedError(EngineDictionary* shown) const;
    void QuestSetCompleted();

    void SaveProgressStore(EngineDictionary* store, const std::string& setId, EngineDictionary* setEntry,
                           const std::string& objectiveId, EngineDictionary* entry) const;

    Ref<EngineArray> listData = MakeRef<EngineArray>();
    int openChallenges = 0;
    std::unique_ptr<PlatformSoundManager> soundManager;
    bool handleBingoQuestAction = false;
    bool questDataLoaded = false;
    bool gameDataRefreshCompleted = false;
    int fetchRetries = 0;
    std::string fetchSuffix;
    bool showListAfterRefresh = false;
    Ref<EngineDictionary> questRewards;
    Ref<TWDailyChallengeData> currentDailyChallenge;
    Ref<TWMegaChallengeData> currentMegaChallenge;
    bool popupActive = false;
    Ref<TWQuestConfig> questConfig;
    Weak<DailyChallengePopup> challengePopup;
    Weak<DCIntroUnlockWidgetView> introView;

    std::unique_ptr<TWSlotActionTrigger> openSlotTrigger;
    std::unique_ptr<TWSlotActionTrigger> lastSlotResult;
    std::unique_ptr<TWBlackJackActionTrigger> openBlackjackTrigger;
    Ref<TWBingoAction> pendingBingoAction;
};

} // namespace tarnwick
