// The daily bonus screen's construction, layout and show: the states from the mascot's entrance to the report.

#include "features/bonuses/daily/DailyBonusScreen.h"

#include "casino/CasinoAccess.h"
#include "casino/TWCasinoManager.h"
#include "core/FeatureDelegates.h"
#include "core/TWGame.h"
#include "data/config/TWGameDataManager.h"
#include "data/player/TWUserDataManager.h"
#include "display/sprites/VLSParticleEmitter.h"
#include "display/sprites/VLSTextureCache.h"
#include "display/tween/Tweener.h"
#include "engine/base/Log.h"
#include "features/bonuses/daily/DailyBonusAdSpin.h"
#include "features/bonuses/daily/DailyBonusBaseWidget.h"
#include "features/bonuses/daily/DailyBonusRecords.h"
#include "features/bonuses/daily/DailyBonusSideWidgets.h"
#include "features/bonuses/daily/DailyBonusWheelWidget.h"
#include "foundation/VLSFileSaverAdapter.h"
#include "lobby/side_menu/TWSideMenuManager.h"
#include "services/analytics/PlayerReports.h"
#include "services/analytics/TarnwickAnalyticsManager.h"
#include "ui/animation/TWAnimationSequenceV2.h"
#include "ui/widgets/ScreenArea.h"
#include "ui/widgets/TWWidgetsManager.h"

namespace tarnwick {

using namespace velisto;

namespace {

using Config = DailyBonusScreen::DailyBonusLayoutConfig;

constexpr const char* kAnimationFile = "DailyBonusAnimConfig.json";
constexpr const char* kSoundConfig = "DailyBonusSoundConfig.json";
constexpr const char* kLaunchSound = "TW_DAILY_BONUS_LAUNCH_SOUND";
constexpr const char* kWinSound = "TW_DAILY_BONUS_WIN_SOUND";
constexpr const char* kWidgetsSound = "TW_DAILY_BONUS_WIDGETS_SOUND";
constexpr const char* kConfetti = "Confetti";
constexpr const char* kDailyBonusAction = "daily_bonus";

// Delays are counted in updates, not milliseconds. This one stands in for an animation's end
// callback when the animation file did not load, and is also the plain wait of the Pause and
// BaseEntry states.
constexpr int kFallbackFrames = 30;
constexpr int kWheelEntryFrames = 30;
constexpr int kBaseEntryFrames = 20;
constexpr int kScaleFrames = 20;
constexpr int kFirstSpinFrames = 400;
constexpr int kFramesAfterGameOver = 90;
constexpr float kParticleStep = 1.0f / 60;

/// A state that another event moves on has no delay; one that waits by itself has its frames.
constexpr int kMovedOnByEvent = 0;

} // namespace

// The defaults are filled in first and the given counts laid over them, so a map that names one
// layout changes that one and leaves the rest at 1. Names outside the six are kept as well.
DailyBonusScreen::DailyBonusLayoutConfig::DailyBonusLayoutConfig(const std::map<std::string, int>& counts) {
    ResetLayoutConfig();
    for (const auto& [layout, count] : counts) atlasCounts[layout] = count;
}

void DailyBonusScreen::DailyBonusLayoutConfig::ResetLayoutConfig() {
    atlasCounts.clear();
    for (const char* layout : {_dailyBonusWidgetLayout, _dailyBonusScreenLayout, _dailyBonusBaseWidgetLayout,
                               _retentionBonusWidgetLayout, _vipBonusWidgetLayout, _friendBonusWidgetLayout})
        atlasCounts[layout] = 1;
}

int DailyBonusScreen::DailyBonusLayoutConfig::GetAtlasCountForLayout(const std::string& layout) const {
    const auto found = atlasCounts.find(layout);
    return found != atlasCounts.end() ? found->second : 1;
}

// The one flag seeds three members. reRun tells whether a bought spin is under way and can become
// true later in the screen's life, while boughtSpinsOnly keeps how the screen was opened.
// dayReported starts true for such a screen because it has no day left to pay.
DailyBonusScreen::DailyBonusScreen(DailyBonusDelegate* host, std::string fontConfig, int day,
                                   std::int64_t daysFromJoining, bool reRun, int vipMultiplier, bool stayOnClose,
                                   std::string backgroundImage, float vipPercent, bool vipAsPercent)
    : host(host), fontConfig(std::move(fontConfig)), day(day), daysFromJoining(daysFromJoining), reRun(reRun),
      vipMultiplier(vipMultiplier), stayOnClose(stayOnClose), backgroundImage(std::move(backgroundImage)),
      vipPercent(vipPercent), vipAsPercent(vipAsPercent), boughtSpinsOnly(reRun), dayReported(reRun) {}

// Tweens and delays hold callbacks into this screen, such as the one EnterWheel sets when there
// are no animations. They must go before the object does, or one could fire on a destroyed screen.
DailyBonusScreen::~DailyBonusScreen() { Tweener::RemoveTweensInAScreen(this); }

// Replaces the whole configuration, so counts from an earlier call are dropped. The builders read
// it while LoadContent lays out the screen, so a call after that no longer affects the widgets.
void DailyBonusScreen::SetLayoutConfigurations(const std::map<std::string, int>& atlasCounts) {
    layoutConfig = DailyBonusLayoutConfig(atlasCounts);
}

// The screen keeps its own reference to the record and to the server's reply; the getters hand out
// plain pointers that the caller does not own.
DailyBonusConfigVO* DailyBonusScreen::getConfigVO() const { return configVO; }
void DailyBonusScreen::setConfigVO(DailyBonusConfigVO* record) { configVO = record; }
EngineDictionary* DailyBonusScreen::getServerResponse() const { return serverResponse; }
void DailyBonusScreen::setServerResponse(EngineDictionary* reply) { serverResponse = reply; }

// Loading

void DailyBonusScreen::LoadContent() {
    TWInteractiveScreen::LoadContent();
    TWGame::GetSideMenuManager()->setEnableManualMode(true);
    TWGame::GetSideMenuManager()->HoldHidden();
    whitelabel::SetCasinoHudVisible(false);
    if (TWGame::GetUserDataManager()->daysSinceJoining == 1)
        TarnwickAnalyticsManager::GetInstance()->TrackAdjustEvent("event2", "");
    soundManager.LoadSoundConfigFile(kSoundConfig);
    // Must come before LoadLayout: the builders that it reaches through CreateEntry copy the
    // button label, the ad choice, the retention bonus and the friend figures into their models as
    // they run.
    FetchWidgetValues();
    if (!backgroundImage.empty()) VLSTextureCache::LoadTexture(backgroundImage);

    LoadLayout(DailyBonusLayoutConfig::_dailyBonusScreenLayout,
               layoutConfig.GetAtlasCountForLayout(DailyBonusLayoutConfig::_dailyBonusScreenLayout));
    RevealScreen();
    ReportGUI(kDailyBonusAction, "trigger");
    if (reRun && base) base->DisableWidget();

    // Play uses the sequencer without a null check, so it has to exist, and animationsLoaded has
    // to be settled, before ProceedToNextState runs the first state below.
    sequencer = MakeRef<TWAnimationSequenceV2>(this);
    animationsLoaded = sequencer->PreLoadAnimations(kAnimationFile);
    sequencer->InitObjectStates();
    ProceedToNextState();
    AddConfetti();
}

// Confetti is optional. Without its plist in the bundle the weak pointer stays null, and Update
// and BonusGameOver pass over it. Otherwise the emitter waits at the middle of the top edge,
// hidden and inactive, until the wheel stops.
void DailyBonusScreen::AddConfetti() {
    if (!VLSFileSaverAdapter::FileExistAtPath(VLSFileSaverAdapter::GetFilePathInBundle(kConfetti, "plist"))) return;
    auto* emitter = AddChild<VLSParticleEmitter>(kConfetti);
    const EngineRect screen = DesignArea();
    emitter->SetCenter(screen.size.width / 2, screen.size.height);
    emitter->SetVisible(false);
    emitter->setActive(false);
    confetti = emitter;
}

// Holder names are tested before entry types, so a holder gets its widget whatever type the layout
// gives it. Null is returned for an entry that this screen does not build itself.
VLSDrawable* DailyBonusScreen::CreateEntry(const LayoutEntry& entry) {
    if (entry.name == "DailyBonusHolder") return AddWheel(entry);
    if (entry.name == "DailyBonusBaseHolder") return AddBase(entry);
    if (entry.name == "RetentionBonusHolder") return AddRetentionPanel(entry);
    if (entry.name == "VipBonusHolder") return AddVipPanel(entry);
    if (entry.name == "FriendBonusHolder") return AddFriendPanel(entry);
    if (entry.type == "Animation" || entry.type == "Wedge") {
        VLSBasicObject* object = AddSprite(entry);
        object->SetVisible(false);
        return object;
    }
    if (entry.type == "Button" && entry.NameContains("CloseBtn")) return AddCloseButton(entry);
    return nullptr;
}

// Shared by the five widgets. The font configuration is loaded and the model handed over before
// the view joins the screen. Ownership of the view passes to AddWidgetAt, so the returned pointer
// and the controller are plain observers, which the screen keeps in weak members.
template <class Controller, class View>
View* DailyBonusScreen::AddHolderWidget(const layoutData& holder, Owned<View> view,
                                        std::unique_ptr<TWWidgetModel> model, const char* controllerName,
                                        Weak<TWWidgetController>& controller, bool autoRemove) {
    view->LoadFontConfig(fontConfig);
    view->initWithModel(std::move(model));
    View* added = AddWidgetAt(holder, std::move(view));
    controller = TWWidgetsManager::Register<Controller>(added, controllerName, autoRemove);
    return added;
}

VLSDrawable* DailyBonusScreen::AddWheel(const layoutData& holder) {
    auto model = std::make_unique<DailyBonusWheelWidgetModel>(GetLevelMultiplier());
    model->AddLayout(DailyBonusLayoutConfig::_dailyBonusWidgetLayout,
                     layoutConfig.GetAtlasCountForLayout(DailyBonusLayoutConfig::_dailyBonusWidgetLayout));
    model->SetWheelDataFromSheet(TWGame::GetGameDataManager()->getSheetData(_dailyBonusWheelSheet));
    auto* view = AddHolderWidget<DailyBonusWheelWidgetController>(
        holder, MakeOwned<DailyBonusWheelWidgetView>(this, "DailyBonusWheelWidget"), std::move(model),
        "DailyBonusWheelWidgetController", wheelController, false);
    view->SetWidgetScale(static_cast<int>(2 * holder.x), static_cast<int>(2 * holder.y), 1.0f, 1.0f);
    // The distance takes the wheel from its resting place to well below the screen. With an origin
    // y of 300, a holder 400 high and a screen 768 high it is 300 + 200 + 768 = 1268, so the wheel
    // starts at 300 - 1268 = -968, and EnterWheel adds the same 1268 to bring it back to 300.
    wheelSlide = static_cast<int>(view->GetOrigin().y + holder.h / 2 + DesignArea().size.height);
    view->SetOrigin(static_cast<int>(view->GetOrigin().x), static_cast<int>(view->GetOrigin().y) - wheelSlide);
    wheel = view;
    return view;
}

VLSDrawable* DailyBonusScreen::AddBase(const layoutData& holder) {
    auto model = std::make_unique<DailyBonusBaseWidgetModel>(buttonLabel, watchAd);
    model->AddLayout(DailyBonusLayoutConfig::_dailyBonusBaseWidgetLayout,
                     layoutConfig.GetAtlasCountForLayout(DailyBonusLayoutConfig::_dailyBonusBaseWidgetLayout));
    // The total starts at zero; the real figure arrives from ShowTotalOnBase and RevealExtraBonus.
    model->ConfigureDailyBonusBase(0);
    auto* view = AddHolderWidget<DailyBonusBaseWidgetController>(
        holder, MakeOwned<DailyBonusBaseWidgetView>(this, "DailyBonusBaseWidget"), std::move(model),
        "DailyBonusBaseWidgetController", baseController, true);
    // The buttons stay disabled through the whole show, since a collect makes sense only once the
    // total is complete. FinishShow enables them, or BonusGameOver for a bought spin.
    view->DisableWidget();
    // Half the holder's height is enough here, without the screen's height as for the wheel. An
    // origin y of 80 and a holder 120 high give 80 + 60 = 140: the base starts at -60 and
    // EnterBase lifts it to 80.
    baseSlide = static_cast<int>(view->GetOrigin().y + holder.h / 2);
    view->SetOrigin(static_cast<int>(view->GetOrigin().x), static_cast<int>(view->GetOrigin().y) - baseSlide);
    base = view;
    return view;
}

// At scale zero the panel is in place but invisible, and RevealPanel later grows it from 0 to 1
// about its scale point.
void DailyBonusScreen::ShrinkAtHolder(TWWidgetView& view, const layoutData& holder) {
    view.SetWidgetScale(static_cast<int>(2 * holder.x), static_cast<int>(2 * holder.y), 0.0f, 0.0f);
}

VLSDrawable* DailyBonusScreen::AddRetentionPanel(const layoutData& holder) {
    auto model = std::make_unique<RetentionBonusWidgetModel>();
    model->AddLayout(DailyBonusLayoutConfig::_retentionBonusWidgetLayout,
                     layoutConfig.GetAtlasCountForLayout(DailyBonusLayoutConfig::_retentionBonusWidgetLayout));
    model->ConfigureRetentionBonus(retentionBonus, day);
    auto* view = AddHolderWidget<RetentionBonusWidgetController>(
        holder, MakeOwned<RetentionBonusWidgetView>("RetentionBonusWidget"), std::move(model),
        "RetentionBonusWidgetController", retentionController, true);
    ShrinkAtHolder(*view, holder);
    if (reRun) view->DisableWidget();
    retentionPanel = view;
    return view;
}

VLSDrawable* DailyBonusScreen::AddVipPanel(const layoutData& holder) {
    auto model = std::make_unique<VipBonusWidgetModel>();
    model->AddLayout(DailyBonusLayoutConfig::_vipBonusWidgetLayout,
                     layoutConfig.GetAtlasCountForLayout(DailyBonusLayoutConfig::_vipBonusWidgetLayout));
    // The wheel has not stopped yet, so the amount is 0 for now. RevealVipBonus configures the
    // model again with the payout.
    model->ConfigureVipBonus(0, vipMultiplier, vipPercent);
    auto* view =
        AddHolderWidget<VipBonusWidgetController>(holder, MakeOwned<VipBonusWidgetView>("VipBonusWidget"),
                                                  std::move(model), "VipBonusWidgetController", vipController, true);
    ShrinkAtHolder(*view, holder);
    // Opened for a bought spin, to which the VIP share does not add: greyed as the retention and friend panels are.
    if (reRun) view->DisableWidget();
    vipPanel = view;
    return view;
}

VLSDrawable* DailyBonusScreen::AddFriendPanel(const layoutData& holder) {
    auto model = std::make_unique<FriendBonusWidgetModel>();
    model->AddLayout(DailyBonusLayoutConfig::_friendBonusWidgetLayout,
                     layoutConfig.GetAtlasCountForLayout(DailyBonusLayoutConfig::_friendBonusWidgetLayout));
    model->ConfigureFriendBonus(perFriendReward, friendCount);
    auto* view = AddHolderWidget<FriendBonusWidgetController>(
        holder, MakeOwned<FriendBonusWidgetView>("FriendBonusWidget"), std::move(model), "FriendBonusWidgetController",
        friendController, true);
    ShrinkAtHolder(*view, holder);
    // Opened for a bought spin, which pays no friend bonus, the panel would show one, as the retention panel would.
    if (reRun) view->DisableWidget();
    friendPanel = view;
    return view;
}

VLSDrawable* DailyBonusScreen::AddCloseButton(const LayoutEntry& entry) {
    TWButton* button = AddButton(entry, {this, &DailyBonusScreen::StopAndExit});
    // The touch area is widened by the button's own width and height, which makes a small button
    // easier to hit.
    button->SetTouchExtraOffsetX(button->GetWidth());
    button->SetTouchExtraOffsetY(button->GetHeight());
    // Shown by StartSpin and hidden again by BonusGameOver, so it is on screen only while there is
    // a spin to stop.
    button->SetVisible(false);
    closeButton = button;
    return button;
}

// The frame

void DailyBonusScreen::Update(std::int64_t milliseconds) {
    TWInteractiveScreen::Update(milliseconds);
    RefreshWidgets();
    // A delay of 0 means that no countdown runs. A delay of 1 is used up by the next update, which
    // is how a skipped state passes on almost at once.
    if (delay != 0 && --delay == 0) ProceedToNextState();
    // The confetti advances by a fixed sixtieth of a second per update, whatever time has really
    // passed, in step with the delays that count updates.
    if (confetti) confetti->updateWithDelta(kParticleStep);
    soundManager.Update();
    // The wheel reports the end of its own steps through a status that is polled here. It is reset
    // after it has been acted on, or the next update would move the show on again. The weak
    // pointer is tested a second time because the state just run may have cost the screen its
    // wheel.
    if (wheel && wheel->GetStatus() != TWSpinWheelView::kStatusNone) {
        ProceedToNextState();
        if (wheel) wheel->SetStatus();
    }
}

void DailyBonusScreen::RefreshWidgets() {
    if (wheelController) wheelController->RefreshUI();
    if (baseController) baseController->RefreshUI();
    for (TWWidgetController* panel : {retentionController.Get(), vipController.Get(), friendController.Get()}) {
        if (panel) panel->RefreshUIOnUpdate(0);
    }
}

void DailyBonusScreen::Draw() {
    TWInteractiveScreen::Draw();
    // Drawn after everything else, so that the coins fly over the widgets.
    if (coinEmitter) coinEmitter->Draw();
}

// The show

bool DailyBonusScreen::HasMultiplier() { return TWGame::GetUserDataManager()->dailyBonusMultiplier >= 2; }

// Runs the pending state, then stores its delay and steps to the next in enum order. The step
// comes after the run, so whatever a state starts must call back later: a callback from inside
// RunState would run the same state again. Report does not step on, so a call after a second spin
// reports once more.
void DailyBonusScreen::ProceedToNextState() {
    const State current = state;
    const int next = RunState(current);
    if (current == State::Report) return;
    delay = next;
    state = static_cast<State>(static_cast<int>(current) + 1);
}

int DailyBonusScreen::RunState(State current) {
    switch (current) {
    case State::MascotEntry: return EnterMascot();
    case State::WheelEntry: return EnterWheel();
    case State::Pause: return kFallbackFrames;
    case State::MultiplierReveal: return RevealMultiplier();
    case State::SpinStart: return StartMultipliedSpin();
    case State::WheelExit: return ExitWheel();
    case State::BaseEntry: return EnterBase();
    case State::VipBonus: return RevealVipBonus();
    case State::RetentionBonus:
        return RevealExtraBonus(retentionPanel.Get(), retentionBonus, Config::_retentionBonusWidgetSequence);
    case State::FriendBonus:
        return RevealExtraBonus(friendPanel.Get(), GetFriendBonus(), Config::_friendBonusWidgetSequence);
    case State::Report: return FinishShow();
    }
    return kMovedOnByEvent;
}

// The sequencer has one end callback, and each call replaces it. The callback is set before the
// animation starts so that its end is reported to the right method.
void DailyBonusScreen::Play(const char* sequence, int startDelay, Callback onEnd) {
    sequencer->SetAnimationEndCallback(std::move(onEnd));
    sequencer->PlayAnimationWithoutInit(sequence, startDelay);
}

int DailyBonusScreen::EnterMascot() {
    if (!animationsLoaded) return kFallbackFrames;
    Play(Config::_mascotSequence, 1, {this, &DailyBonusScreen::MascotAnimationComplete});
    return kMovedOnByEvent;
}

int DailyBonusScreen::EnterWheel() {
    if (animationsLoaded) {
        // Both branches end in the same method, which decides between an immediate spin and the
        // multiplier's entrance. The wheel's slide below runs alongside and does not itself move
        // the show on.
        Play(Config::_dailyBonusWidgetEntrySequence, 0,
             {this, &DailyBonusScreen::DailyBonusWidgetEntryAnimationComplete});
    } else {
        // Without the animation file nothing would start the spin: the slide's length stands in for the sequence.
        Tweener::AddDelay(kWheelEntryFrames, {this, &DailyBonusScreen::DailyBonusWidgetEntryAnimationComplete});
    }
    if (wheel) {
        const EnginePoint origin = wheel->GetOrigin();
        wheel->TweenWidgetViewTo(kTweenEaseInCubic, kWheelEntryFrames, origin,
                                 {origin.x, origin.y + static_cast<float>(wheelSlide)});
    }
    soundManager.PlaySound(kLaunchSound);
    return kMovedOnByEvent;
}

// Without a multiplier the wheel spins at once, while Pause is still the pending state, and the
// states for the multiplier are passed over after the spin. With one, the wedge enters first and
// the spin waits for the SpinStart state.
void DailyBonusScreen::DailyBonusWidgetEntryAnimationComplete() {
    if (!HasMultiplier()) return StartSpin();
    if (animationsLoaded) {
        Play(Config::_wedgeEntrySequence, 1, {this, &DailyBonusScreen::WedgeEntrySequenceComplete});
    } else {
        WedgeEntrySequenceComplete();
    }
}

void DailyBonusScreen::WedgeEntrySequenceComplete() {
    if (!wheel) return;
    wheel->SetTitleAnimation();
    wheel->ResetLabelAnimation();
    wheel->TriggerMultiplierTransition(TWGame::GetUserDataManager()->dailyBonusMultiplier);
}

// Returns 1 when there is nothing to reveal, so that SpinStart follows on the next update. With an
// animation it returns 0, and its end callback only starts the label's animation; the show goes on
// when the wheel's status changes.
int DailyBonusScreen::RevealMultiplier() {
    if (!HasMultiplier()) return 1;
    if (!animationsLoaded) return kFallbackFrames;
    Play(Config::_MultiplierCenterSequence, 0, {this, &DailyBonusScreen::MultiplierAnimationComplete});
    return kMovedOnByEvent;
}

void DailyBonusScreen::MultiplierAnimationComplete() {
    if (wheel) wheel->SetLabelAnimation();
}

int DailyBonusScreen::StartMultipliedSpin() {
    if (!HasMultiplier()) return 1;
    StartSpin();
    return kMovedOnByEvent;
}

void DailyBonusScreen::StartSpin() {
    if (wheel) wheel->StartSpinIn(0, kFirstSpinFrames);
    if (closeButton) closeButton->SetVisible(true);
}

void DailyBonusScreen::StopAndExit() {
    if (wheel) wheel->StopSpinAbruptly();
}

void DailyBonusScreen::BonusGameOver(std::int64_t payout, TWCurrencyType currency, bool, int wedge) {
    // The total starts again from this wedge, so a second spin does not build on the first one's
    // sum.
    runningTotal = wheelPayout = payout;
    wedgeIndex = wedge;
    if (currency == TWCurrencyType::Hearts) {
        heartBonus = payout;
        if (vipPanel) vipPanel->SetVisibilityForVipBadge();
    }
    if (closeButton) closeButton->SetVisible(false);
    if (confetti) {
        confetti->SetVisible(true);
        confetti->setActive(true);
    }
    if (animationsLoaded) {
        // One sequencer plays one animation at a time, so the exits of a multiplied spin run one after another.
        if (HasMultiplier()) {
            Play(Config::_wedgeExitSequence, 1, {this, &DailyBonusScreen::WedgeExitSequenceComplete});
        } else {
            Play(Config::_confettiSequence, 1, {this, &DailyBonusScreen::ConfettiAnimationComplete});
        }
    }
    payoutCurrency = currency;
    // This delay moves the show on; the confetti and exit callbacks do not. After a plain spin the
    // 90 updates lead to Pause, then 30 more to MultiplierReveal and 1 each to SpinStart and
    // WheelExit: 122 in all. After a multiplied spin WheelExit comes after the 90, and after a
    // second spin on the same screen Report does.
    delay = kFramesAfterGameOver;
    if (!reRun) return;
    // A second spin: the collect button comes back now, and the report must be awaited from here on. The wheel grew
    // back over the panel for it and leaves as it stops, or it would hide the total and the collect that answers.
    ShrinkWheel();
    reportInFlight = true;
    shownTotal = runningTotal;
    if (base) {
        // The bought spin's wedge is a payout of its own: counted down from the day's total to it, the figure read as
        // coins taken back. It counts up from nothing.
        base->CountFromZero();
        base->GetModel<DailyBonusBaseWidgetModel>()->ConfigureDailyBonusBase(shownTotal);
        base->EnableButtonsForReRun();
    }
}

void DailyBonusScreen::WedgeExitSequenceComplete() {
    Play(Config::_multiplierExitSequence, 1, {this, &DailyBonusScreen::MultiplierExitSequenceComplete});
}

void DailyBonusScreen::MultiplierExitSequenceComplete() {
    Play(Config::_confettiSequence, 1, {this, &DailyBonusScreen::ConfettiAnimationComplete});
}

// The wheel is scaled to nothing but kept as a widget, which lets ReconfigureDailyBonusOnReRun
// grow it back for another spin.
void DailyBonusScreen::ShrinkWheel() {
    if (!wheel) return;
    const EnginePoint pivot = wheel->GetScalePoint();
    wheel->TweenProportionalScaleTo(static_cast<int>(pivot.x), static_cast<int>(pivot.y), kTweenEaseInCubic,
                                    kScaleFrames, 1, 0);
}

int DailyBonusScreen::ExitWheel() {
    ShrinkWheel();
    Play(HasMultiplier() ? "WheelExitAnimations2X" : "WheelExitAnimations", 0,
         {this, &DailyBonusScreen::DailyBonusWidgetExitingAnimationsComplete});
    if (!animationsLoaded) return kFallbackFrames;
    // The end of this sequence brings in the base, so 0 is returned. Without animations the
    // fallback delay above does it.
    Play(Config::_dailyBonusWidgetExitSequence, 1, {this, &DailyBonusScreen::DailyBonusWidgetExitAnimationComplete});
    return kMovedOnByEvent;
}

int DailyBonusScreen::EnterBase() {
    if (animationsLoaded) Play(Config::_mascotExitSequence, 1, {this, &DailyBonusScreen::MascotExitAnimationComplete});
    if (base) {
        // Set before the states that follow put a total on the base, so that the amount appears in
        // the currency the wheel paid.
        base->GetModel<DailyBonusBaseWidgetModel>()->SetBonusPayoutCurrency(payoutCurrency);
        const EnginePoint origin = base->GetOrigin();
        base->TweenWidgetViewTo(kTweenEaseNone, kBaseEntryFrames, origin,
                                {origin.x, origin.y + static_cast<float>(baseSlide)});
    }
    soundManager.PlaySound(kWinSound);
    // The wait is the same with or without animations, because the mascot's exit callback does
    // nothing. At 30 it outlasts the base's slide of 20 frames.
    return kFallbackFrames;
}

// Grows the panel and plays its sequence side by side. The callback carries the mascot's name but
// simply moves the show on, so each of the three bonus states ends with its own sequence, or after
// 30 updates without animations.
int DailyBonusScreen::RevealPanel(TWWidgetView& panel, const char* sequence) {
    if (animationsLoaded) Play(sequence, 0, {this, &DailyBonusScreen::MascotAnimationComplete});
    const EnginePoint pivot = panel.GetScalePoint();
    panel.TweenProportionalScaleTo(static_cast<int>(pivot.x), static_cast<int>(pivot.y), kTweenEaseInCubic,
                                   kScaleFrames, 0, 1);
    soundManager.PlaySound(kWidgetsSound);
    return animationsLoaded ? kMovedOnByEvent : kFallbackFrames;
}

int DailyBonusScreen::RevealVipBonus() {
    int next = 1;
    // A bought spin pays its wedge alone: with the VIP share added, a screen up for one would show coins that nobody
    // pays.
    if (vipPanel && !reRun) {
        auto* model = vipPanel->GetModel<VipBonusWidgetModel>();
        // The panel gets the total as it stood before the VIP share; the line below then raises
        // it. In the other order the share would be worked out on an amount that already holds it.
        model->ConfigureVipBonus(runningTotal, vipMultiplier, vipPercent);
        runningTotal = WithVipBonus(runningTotal);
        if (heartBonus < 1) {
            shownTotal = runningTotal;
        } else {
            // Hearts are kept in heartBonus and shown by themselves. The total falls to 0 so that
            // the retention and friend bonuses, which are coins, are not added to a number of
            // hearts. A wedge of 3 hearts, a retention bonus of 500 and a friend bonus of 100 give
            // a running total of 600, not 603.
            runningTotal = 0;
        }
        model->SetBonusPayoutCurrency(TWCurrencyType::None);
        next = RevealPanel(*vipPanel, Config::_vipBonusWidgetSequence);
    } else {
        shownTotal = runningTotal;
        // Greyed, the panel still takes its place between the other two.
        if (vipPanel) next = RevealPanel(*vipPanel, Config::_vipBonusWidgetSequence);
    }
    ShowTotalOnBase();
    return next;
}

void DailyBonusScreen::ShowTotalOnBase() {
    auto* model = base ? base->GetModel<DailyBonusBaseWidgetModel>() : nullptr;
    if (heartBonus < 1) {
        if (model) model->ConfigureDailyBonusBase(shownTotal);
        return;
    }
    runningTotal = 0;
    if (model) model->ConfigureHeartBonus(heartBonus);
}

// Serves both the retention and the friend bonus. A wheel total of 1200 with a retention bonus of
// 300 and 5 friends at 50 each goes to 1500 and then 1750. For a bought spin the panel is revealed
// but adds nothing. If the layout has no such panel, its bonus is left out of the shown total and
// the next state follows one update later.
int DailyBonusScreen::RevealExtraBonus(TWWidgetView* panel, std::int64_t bonus, const char* sequence) {
    if (!panel) {
        shownTotal = runningTotal;
        return 1;
    }
    if (!reRun) runningTotal += bonus;
    shownTotal = runningTotal;
    const int next = RevealPanel(*panel, sequence);
    // The panel's model has to derive from SideBonusWidgetModel, as this method sees the panel
    // only as a TWWidgetView.
    panel->GetModel<SideBonusWidgetModel>()->SetBonusPayoutCurrency(payoutCurrency);
    if (base) base->GetModel<DailyBonusBaseWidgetModel>()->ConfigureDailyBonusBase(shownTotal);
    return next;
}

// Runs at the end of the show and again after a second spin, as Report stays the pending state.
// The buttons come alive before the report is sent, so a press may arrive while the answer is
// still awaited. The returned delay is not used, because ProceedToNextState leaves early for this
// state.
int DailyBonusScreen::FinishShow() {
    engine::Log("Tween Completed");
    if (base) {
        base->StartTotalValueCountUp();
        // The server owes one ad spin a day: offered again once it is used, WATCH AD played a video that paid
        // nothing. The second button then stays disabled, as for a re-run.
        if (watchAd && daily_bonus_ad_spin::UsedToday()) {
            base->EnableButtonsForReRun();
        } else {
            base->EnableWidget();
        }
    }
    TWGame::GetInstance()->HandleEvent("DailyBonusBaseWidgetTweenCompleted");
    NotifyServer();
    return delay;
}

bool DailyBonusScreen::HasSpinOwed() { return TWGame::GetUserDataManager()->dailyBonusBoughtSpins > 0; }

// Prepares the same screen for another spin without turning the state back: Report is still
// pending, so when this spin ends, BonusGameOver's delay leads straight to a new report and the
// entrances and bonus panels are not played again.
void DailyBonusScreen::ReconfigureDailyBonusOnReRun() {
    if (retentionPanel) retentionPanel->DisableWidget();
    if (friendPanel) friendPanel->DisableWidget();
    // Nor does the VIP share add to a second spin, whose total is its wedge alone: left as it was, the VIP panel would
    // show the first spin's figures beside the second's total, amounts that the second spin does not pay.
    if (vipPanel) vipPanel->DisableWidget();
    if (!wheel) return;
    // The wheel left the screen by shrinking: it grows back for the second spin.
    const EnginePoint pivot = wheel->GetScalePoint();
    wheel->TweenProportionalScaleTo(static_cast<int>(pivot.x), static_cast<int>(pivot.y), kTweenEaseInCubic,
                                    kScaleFrames, 0, 1);
    // The spin is longer than the first one, which is started with 400 frames.
    wheel->StartSpinIn(30, 600);
}

} // namespace tarnwick
