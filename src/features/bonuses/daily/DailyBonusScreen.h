#pragma once

#include "features/bonuses/daily/DailyBonusDelegates.h"
#include "services/device/PlatformSoundManager.h"
#include "ui/effects/TWCustomAnimationEmitter.h"
#include "ui/popups/TWInteractiveScreen.h"

#include <map>

class EngineDictionary;

namespace velisto {
class DailyBonusBaseWidgetView;
class DailyBonusConfigVO;
class DailyBonusWheelWidgetView;
class FriendBonusWidgetView;
class RetentionBonusWidgetView;
class TWWidgetController;
class TWWidgetModel;
class VipBonusWidgetView;
class VLSParticleEmitter;
} // namespace velisto

namespace tarnwick {

class DailyBonusDelegate;
class TWAnimationSequenceV2;

/// The daily bonus: the wheel stops on the wedge that the server chose, the VIP, retention and friend bonuses are added
/// up, and the result is reported. The server pays it; the screen only shows the amounts and fetches the new balance.
class DailyBonusScreen : public TWInteractiveScreen,
                         public velisto::DailyBonusWidgetDelegate,
                         public velisto::DailyBonusBaseWidgetViewDelegate,
                         public TWCustomEmitterCallbackDelegate {
public:
    static constexpr const char* kScreenName = "DailyBonus";
    static constexpr const char* _dailyBonusWheelSheet = "dailyBonusSpinWheel";

    /// How many sprite sheets each of the screen's layouts has.
    class DailyBonusLayoutConfig {
    public:
        static constexpr const char* _dailyBonusWidgetLayout = "DailyBonusWheelWidget_layout_widget";
        static constexpr const char* _dailyBonusScreenLayout = "DailyBonusScreen";
        static constexpr const char* _dailyBonusBaseWidgetLayout = "DailyBonusBaseWidget_layout_widget";
        static constexpr const char* _retentionBonusWidgetLayout = "RetentionBonusWidget_layout_widget";
        static constexpr const char* _vipBonusWidgetLayout = "VipBonusWidget_layout_widget";
        static constexpr const char* _friendBonusWidgetLayout = "FriendBonusWidget_layout_widget";
        /// "Sheet/Animation" of the coins that a collect throws up. An app may use its own.
        static inline std::string _coinAnimationSequence = "CoinFallAnimation_00/CoinCollectionAnim";
        static inline std::string _energyAnimationSequence = "CoinFallAnimation_00/EnergyCollectionAnim";
        static inline std::string _powerupAnimationSequence = "CoinFallAnimation_00/PowerupCollectionAnim";
        // The animations of "DailyBonusAnimConfig.json".
        // NOLINTNEXTLINE(bugprone-reserved-identifier): a public name that apps configure, kept as it stands.
        static constexpr const char* _MultiplierCenterSequence = "MultiplierCenterSequence";
        static constexpr const char* _multiplierExitSequence = "MultiplierExitSequence";
        static constexpr const char* _wedgeExitSequence = "WedgeExitSequence";
        static constexpr const char* _wedgeEntrySequence = "WedgeEntrySequence";
        static constexpr const char* _mascotSequence = "MascotSequence";
        static constexpr const char* _mascotExitSequence = "MascotExitSequence";
        static constexpr const char* _confettiSequence = "ConfettiSequence";
        static constexpr const char* _dailyBonusWidgetEntrySequence = "DailyBonusWidgetEntrySequence";
        static constexpr const char* _dailyBonusWidgetExitSequence = "DailyBonusWidgetExitSequence";
        static constexpr const char* _retentionBonusWidgetSequence = "RetentionBonusWidgetSequence";
        static constexpr const char* _vipBonusWidgetSequence = "VipBonusWidgetSequence";
        static constexpr const char* _friendBonusWidgetSequence = "FriendBonusWidgetSequence";

        DailyBonusLayoutConfig() { ResetLayoutConfig(); }
        explicit DailyBonusLayoutConfig(const std::map<std::string, int>& counts);

        /// One sheet for each of the six layouts.
        void ResetLayoutConfig();
        /// 1 unless another count was given.
        int GetAtlasCountForLayout(const std::string& layout) const;

    private:
        std::map<std::string, int> atlasCounts;
    };

    struct DailyBonusSoundConfig {
        static constexpr const char* _coinAnimationSFX = "Coin_Animation.mp3";
    };

    /// Without `stayOnClose`, closing loads the main lobby. The background image may be empty.
    DailyBonusScreen(DailyBonusDelegate* host, std::string fontConfig, int day, std::int64_t daysFromJoining,
                     bool reRun, int vipMultiplier, bool stayOnClose, std::string backgroundImage, float vipPercent,
                     bool vipAsPercent);
    ~DailyBonusScreen() override;

    void SetLayoutConfigurations(const std::map<std::string, int>& atlasCounts);

    void LoadContent() override;
    void UnloadContent() override;
    void Update(std::int64_t milliseconds) override;
    void Draw() override;
    /// The back key is ignored while the bonus is up.
    void HandleBackButton() override {}

    void BonusGameOver(std::int64_t payout, TWCurrencyType currency, bool quickStopped, int wedge) override;
    void CollectBtnPressed(float x, float y) override;
    void CollectAndBuyBtnPressed(float x, float y) override;
    void CollectAndShowAd(float x, float y) override;
    void ShareBtnPressed(float, float) override {}
    void EmitterCompletedCallback() override;
    void AdRequestCompleted();
    void AdRequestFailed();
    void NoAdToldExit();
    void AdEnded(EngineObject* outcome);
    void ClaimAdSpin();
    void AdSpinClaimed(EngineDictionary* reply);
    void AdSpinNotClaimed(EngineObject* failure);
    void TellNoSpinOwed();

    velisto::DailyBonusConfigVO* getConfigVO() const;
    void setConfigVO(velisto::DailyBonusConfigVO* record);
    EngineDictionary* getServerResponse() const;
    void setServerResponse(EngineDictionary* reply);

    // What the screen has worked out, for those who look at it.
    int GetDay() const { return day; }
    std::int64_t GetRetentionBonus() const { return retentionBonus; }
    std::int64_t GetFriendBonus() const { return perFriendReward * friendCount; }
    int GetFriendCount() const { return friendCount; }
    std::int64_t GetRunningTotal() const { return runningTotal; }
    std::int64_t GetShownTotal() const { return shownTotal; }
    int GetWedgeIndex() const { return wedgeIndex; }
    const std::string& GetButtonLabel() const { return buttonLabel; }
    bool IsWatchAd() const { return watchAd; }
    bool IsReportInFlight() const { return reportInFlight; }
    /// Whether a collect's coins are flying.
    bool IsCoinFountainOn() const { return coinEmitter != nullptr; }
    /// The VIP share added to a wheel payout, as the report's analytics count it.
    std::int64_t VipAmountOf(std::int64_t payout) const;
    /// The running total raised by the VIP factor, as the screen shows it.
    std::int64_t WithVipBonus(std::int64_t total) const;
    static int GetLevelMultiplier();

protected:
    velisto::VLSDrawable* CreateEntry(const velisto::LayoutEntry& entry) override;

private:
    /// In the order in which they run. The last one runs again after a second spin.
    enum class State {
        MascotEntry,
        WheelEntry,
        Pause,
        MultiplierReveal,
        SpinStart,
        WheelExit,
        BaseEntry,
        VipBonus,
        RetentionBonus,
        FriendBonus,
        Report
    };

    // Building.
    void FetchWidgetValues();
    void FetchFriendBonus();
    void FetchRetentionBonus();
    void ChooseSecondButton();
    template <class Controller, class View>
    View* AddHolderWidget(const velisto::layoutData& holder, velisto::Owned<View> view,
                          std::unique_ptr<velisto::TWWidgetModel> model, const char* controllerName,
                          Weak<velisto::TWWidgetController>& controller, bool autoRemove);
    velisto::VLSDrawable* AddWheel(const velisto::layoutData& holder);
    velisto::VLSDrawable* AddBase(const velisto::layoutData& holder);
    velisto::VLSDrawable* AddRetentionPanel(const velisto::layoutData& holder);
    velisto::VLSDrawable* AddVipPanel(const velisto::layoutData& holder);
    velisto::VLSDrawable* AddFriendPanel(const velisto::layoutData& holder);
    void ShrinkAtHolder(velisto::TWWidgetView& view, const velisto::layoutData& holder);
    velisto::VLSDrawable* AddCloseButton(const velisto::LayoutEntry& entry);
    void AddConfetti();
    void RefreshWidgets();

    // The show. A state returns the updates until the next one, or 0 when something else moves on.
    static bool HasMultiplier();
    void ProceedToNextState();
    int RunState(State current);
    void Play(const char* sequence, int startDelay, Callback onEnd);
    // The ends of the animations. Those of the panels and the mascot's entrance move the show on.
    void MascotAnimationComplete() { ProceedToNextState(); }
    void DailyBonusWidgetExitAnimationComplete() { ProceedToNextState(); }
    void DailyBonusWidgetExitingAnimationsComplete() {}
    void MascotExitAnimationComplete() {}
    void WedgeExitSequenceComplete();
    void MultiplierExitSequenceComplete();
    void ConfettiAnimationComplete() {}
    int EnterMascot();
    int EnterWheel();
    void DailyBonusWidgetEntryAnimationComplete();
    void WedgeEntrySequenceComplete();
    void MultiplierAnimationComplete();
    int RevealMultiplier();
    int StartMultipliedSpin();
    void StartSpin();
    void ShrinkWheel();
    int ExitWheel();
    int EnterBase();
    int RevealVipBonus();
    int RevealExtraBonus(velisto::TWWidgetView* panel, std::int64_t bonus, const char* sequence);
    int RevealPanel(velisto::TWWidgetView& panel, const char* sequence);
    void ShowTotalOnBase();
    int FinishShow();
    void StopAndExit();
    void ReconfigureDailyBonusOnReRun();
    /// Spins the player bought before that the server has not paid, as the last answer counted them.
    static bool HasSpinOwed();

    // The report.
    void NotifyServer();
    void ServerNotificationSuccess(EngineDictionary* reply);
    void ServerNotificationFailed(EngineObject* failure);
    void ReadBonusStatus(const EngineDictionary* reply);
    void RefreshPlayerRecord();
    void UserDataRefreshCompleted(EngineObject* success);
    void FinishMegaChallenge() const;
    void TrackAnalyticsEventsOnCollection(EngineDictionary* reply, bool forDay) const;

    // Collecting and leaving.
    /// What a press does once the report on its way has been answered or given up.
    enum class AfterReport { Nothing, Buy, WatchAd };
    void RecordCollect(const char* log, const char* label, bool spinAgain);
    void StartCoinFountain(EnginePoint origin);
    bool WaitForReport(AfterReport next);
    void RunAfterReport();
    void TellServicesUnreached();
    void BuyAnotherSpin();
    void StartBoughtSpin();
    void RequestAd();
    void PurchaseSuccess();
    void PurchaseFailed();
    void PurchaseCancelled();
    void StopObservingPurchase();
    void InitExiting();
    void DelayedScreenExit();
    void DailyBonusClose();

    Weak<DailyBonusDelegate> host;
    std::string fontConfig;
    int day;
    std::int64_t daysFromJoining;
    /// A second spin is being paid for, or is running.
    bool reRun;
    int vipMultiplier;
    bool stayOnClose;
    std::string backgroundImage;
    float vipPercent;
    bool vipAsPercent;
    /// Opened for a bought spin alone, whose multiplier is that of the day it was bought on, not the week's prize.
    bool boughtSpinsOnly;

    State state = State::MascotEntry;
    int delay = 0;
    bool animationsLoaded = false;

    std::int64_t runningTotal = 0;
    std::int64_t shownTotal = 0;
    std::int64_t wheelPayout = 0;
    std::int64_t heartBonus = 0;
    TWCurrencyType payoutCurrency = TWCurrencyType::None;
    int wedgeIndex = 0;
    std::int64_t retentionBonus = 0;
    std::int64_t perFriendReward = 0;
    int friendCount = 0;
    std::string buttonLabel;
    bool watchAd = false;

    /// From the report until the new balance has arrived, or the report has been given up.
    bool reportInFlight = false;
    /// Whether a report has been answered, which pays the day: a screen up for a bought spin alone has no day to pay.
    bool dayReported = false;
    /// From a report's first send until it is answered or given up.
    bool answerAwaited = false;
    /// Every send of the last report has failed and none has been answered since: the server may have booked it.
    bool reportGivenUp = false;
    AfterReport afterReport = AfterReport::Nothing;
    /// A spin was paid for while the record fetched after a report was on its way: it starts once that has come.
    bool spinAfterReport = false;
    int reportRetries = 0;
    int adSpinRetries = 0;
    bool collected = false;

    DailyBonusLayoutConfig layoutConfig;
    PlatformSoundManager soundManager;
    Ref<velisto::DailyBonusConfigVO> configVO;
    Ref<EngineDictionary> serverResponse;
    Ref<TWAnimationSequenceV2> sequencer;
    std::unique_ptr<TWCustomAnimationEmitter> coinEmitter;
    Weak<velisto::VLSParticleEmitter> confetti;
    Weak<TWButton> closeButton;
    Weak<velisto::DailyBonusWheelWidgetView> wheel;
    Weak<velisto::DailyBonusBaseWidgetView> base;
    Weak<velisto::RetentionBonusWidgetView> retentionPanel;
    Weak<velisto::VipBonusWidgetView> vipPanel;
    Weak<velisto::FriendBonusWidgetView> friendPanel;
    Weak<velisto::TWWidgetController> wheelController;
    Weak<velisto::TWWidgetController> baseController;
    Weak<velisto::TWWidgetController> retentionController;
    Weak<velisto::TWWidgetController> vipController;
    Weak<velisto::TWWidgetController> friendController;
    /// How far below their places the two start.
    int wheelSlide = 0;
    int baseSlide = 0;
};

} // namespace tarnwick
