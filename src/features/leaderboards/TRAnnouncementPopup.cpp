/*
 * Drives the tournament popups through their countdown: the shared base builds the layout, finds
 * its objects by name and switches timer, markers and buttons as the tournament manager's status
 * and times change. Loading runs in a fixed order, the layout, then the base screen's LoadContent,
 * then BindObjects, because the setters act only on objects that have been bound. From then on
 * Update polls the manager through ReEvaluate, so a new phase shows up without any notification.
 * The announcement adds its first view, its analytics reports and the way to the last winners.
 */
#include "features/leaderboards/TRAnnouncementPopup.h"

#include "casino/CasinoAccess.h"
#include "features/leaderboards/DueloraDataVO.h"
#include "features/leaderboards/LeaderboardRows.h"
#include "features/leaderboards/TWLeaderboardManager.h"
#include "features/leaderboards/TournamentManager.h"
#include "foundation/TWTimeUtils.h"
#include "foundation/VLSNotificationCenter.h"
#include "net/assets/PlatformFontAssetManager.h"
#include "services/analytics/TarnwickAnalyticsManager.h"
#include "ui/animation/TWAnimationSequenceV2.h"
#include "ui/popups/TWPopupManager.h"
#include "ui/popups/TWPopupTextsManager.h"

using velisto::LayoutEntry;
using velisto::VLSBasicObject;
using velisto::VLSDrawable;
using namespace whitelabel;

namespace tarnwick {
namespace {

// The leaderboard manager posts this same text when the standings arrive or fail, so the two
// strings must stay equal for the popup to close.
constexpr char kAnnouncementClose[] = "AnnouncementPopup";
// Counted in calls of Update, not in measured time.
constexpr int kAnnouncementFramesPerRefresh = 60;
constexpr std::int64_t kRedSeconds = 10;

std::string Hms(std::int64_t seconds) { return TWTimeUtils::FormatTimeToHMS(seconds); }

} // namespace

// The base screen is handed a raw pointer while fontManager keeps the ownership, so the manager
// must not be replaced while the screen still uses it.
TournamentPopupBase::TournamentPopupBase(const std::string& fontConfigFile)
    : TWPopupScreen(true), fontManager(std::make_unique<velisto::PlatformFontAssetManager>()) {
    fontManager->LoadFontConfigFile(fontConfigFile);
    SetPlatformFontAssetManager(fontManager.get());
    animationSequence = MakeRef<TWAnimationSequenceV2>(this);
    animationSequence->PreLoadAnimations("DueloraIntroPopupAnimV2Config.json");
}

// Defined here because the header only declares PlatformFontAssetManager, and the unique_ptr needs
// the full type to delete it.
TournamentPopupBase::~TournamentPopupBase() = default;

// Without a tournament row the answer is false, so callers then take the branch that offers the
// last winners.
bool TournamentPopupBase::BeforeFirstStart() {
    const DueloraDataVO* row = whitelabel::Tournaments().getDueloraDataVO();
    return row && PlayerService().GetCurrentServerTime() < row->firstTournamentStartTime;
}

void TournamentPopupBase::LoadPopupLayout() { LoadLayout("DueloraIntroPopup", 1); }

// Keeps the three action buttons in weak members for later switching. A button with an unknown
// name, or an entry of another type, yields null.
VLSDrawable* TournamentPopupBase::CreateEntry(const LayoutEntry& entry) {
    using Popup = TournamentPopupBase;
    if (entry.type == "Button") {
        TWButton* button = nullptr;
        if (entry.name == "CloseBtn") {
            button = AddButton(entry, Callback(this, [this] { ClosePopUp(); }));
            // The offsets equal the button's own size, so the touch area grows with whatever size
            // the layout gives it.
            button->SetTouchExtraOffsetX(button->GetWidth());
            button->SetTouchExtraOffsetY(button->GetHeight());
        } else if (entry.name == "Lets'GoBtn") {
            letsGoButton = button = AddButton(entry, {this, &Popup::LetsGoBtnAction});
        } else if (entry.name == "PreviousWinnersBtn") {
            previousWinnersButton = button = AddButton(entry, Callback(this, [this] { PreviousWinnersClicked(); }));
        } else if (entry.name == "OKBtn") {
            okButton = button = AddButton(entry, {this, &Popup::OKBtnClicked});
        }
        // The action buttons start hidden, and the code for the current phase reveals the fitting
        // ones; the close button stays visible throughout.
        if (button && entry.name != "CloseBtn") button->SetVisible(false);
        // The intro sets this flag so that its buttons cannot be used before its animation ends.
        if (button && disableButtonsWhenMade) button->SetButtonState(TWButtonStates::Disabled);
        return button;
    }
    if (entry.type == "Label") {
        std::string text;
        // The name's fixed part of 11 characters is cut out and the rest is put behind the
        // subclass's prefix: "DueloraRule2" leaves "2", which becomes "DueloraRuleAnnouncement2"
        // in the announcement and "DueloraRule2" in the intro.
        if (entry.NameContains("DueloraRule")) {
            std::string number = entry.name;
            number.erase(number.find("DueloraRule"), 11);
            text = PopupText(RuleKeyPrefix() + number);
        } else if (entry.NameContains("TimerText")) {
            text = PopupText(entry.name);
        }
        // Other labels, such as "Timer", start empty; SetTime fills that one later.
        return AddLabel(entry, text);
    }
    if (entry.type == "Animation") return AddSprite(entry);
    return nullptr;
}

// The lookups need the loaded layout. Show, ShowButton, SetCaption and SetTime skip a null object,
// so a layout may lack some of these names.
void TournamentPopupBase::BindObjects() {
    timerTextLabel = GetLayoutObjectByName<velisto::TWBMFontLabel>("TimerText");
    timerLabel = GetLayoutObjectByName<velisto::TWBMFontLabel>("Timer");
    timerBGRed = GetLayoutObjectByName<VLSBasicObject>("TimerBGRed");
    timerBGPurple = GetLayoutObjectByName<VLSBasicObject>("TimerBGPurple");
    timerBase = GetLayoutObjectByName<VLSBasicObject>("TimerBase");
    liveObject = GetLayoutObjectByName<VLSBasicObject>("Live");
    liveSignal = GetLayoutObjectByName<VLSBasicObject>("LiveSignal");
    startsIn = GetLayoutObjectByName<VLSBasicObject>("StartsIn");
}

void TournamentPopupBase::SetCaption(const std::string& key) {
    if (timerTextLabel) timerTextLabel->SetText(PopupText(key));
}

void TournamentPopupBase::SetTime(const std::string& text) {
    if (timerLabel) timerLabel->SetText(text);
}

void TournamentPopupBase::Show(VLSBasicObject* object, bool visible) {
    if (object) object->SetVisible(visible);
}

void TournamentPopupBase::ShowButton(TWButton* button, bool visible) {
    if (button) button->SetVisible(visible);
}

// Sets both views completely, so it can be called again in either direction. OK is hidden in the
// ended view and, unless the subclass keeps it, in the live one too.
void TournamentPopupBase::TournamentEnded(bool ended) {
    SetCaption(ended ? "EndTimerText" : "LiveTimerText");
    ShowButton(letsGoButton.Get(), !ended);
    ShowButton(previousWinnersButton.Get(), ended);
    if (ended || !KeepsOkButtonWhenLive()) ShowButton(okButton.Get(), false);
    for (VLSBasicObject* object : {liveObject.Get(), liveSignal.Get(), timerBase.Get(), timerBGPurple.Get()}) {
        Show(object, !ended);
    }
    // Red is switched off even in the live view; ReEvaluate turns it on afterwards for the last
    // seconds.
    Show(timerBGRed.Get(), false);
    Show(startsIn.Get(), false);
    if (ended) SetTime("");
}

// The countdown starts at 60, so the first refresh comes with the 60th call; until then the view
// is the one LoadContent has set.
void TournamentPopupBase::Update(std::int64_t time) {
    TWPopupScreen::Update(time);
    if (--refreshCountdown > 0) return;
    refreshCountdown = kAnnouncementFramesPerRefresh;
    ReEvaluate(true);
}

// With changeView false only the time text changes, apart from the ended view, which is applied
// regardless. A start or end time of exactly 0 does not count as past here and goes on to the
// status switch.
void TournamentPopupBase::ReEvaluate(bool changeView) {
    const TournamentManager& tournaments = whitelabel::Tournaments();
    const std::int64_t toStart = tournaments.getDueloraStartTime();
    const std::int64_t toEnd = tournaments.getDueloraEndTime();
    // The ended view does not wait for an intro's animation.
    if (toStart < 0 && toEnd < 0) {
        TournamentEnded(true);
        // Has to follow TournamentEnded(true), which has just shown the last winners and hidden
        // OK; this swaps the two.
        if (RestoresOkBeforeFirstStart() && BeforeFirstStart()) {
            ShowButton(previousWinnersButton.Get(), false);
            ShowButton(okButton.Get(), true);
        }
        return;
    }
    switch (tournaments.getCurrentTournamentStatus()) {
    case DUELORA_STATUS_SECOND_TOGGLE:
    case DUELORA_STATUS_FIXED_TIMER:
        if (changeView) {
            SetCaption("LiveTimerText");
            ShowButton(okButton.Get(), false);
            ShowButton(previousWinnersButton.Get(), false);
            ShowButton(letsGoButton.Get(), true);
        }
        return SetTime(Hms(toStart));
    case DUELORA_STATUS_LAST_SECONDS:
        if (changeView) {
            SetCaption("LiveTimerText");
            Show(timerBGPurple.Get(), false);
            Show(timerBGRed.Get(), true);
            ShowButton(letsGoButton.Get(), true);
        }
        // Zero and negative values show as a plain zero time, because the status may lag behind
        // the clock.
        return SetTime(toStart >= 1 ? Hms(toStart) : "00:00:00");
    case DUELORA_STATUS_RUNNING_IN_MACHINE:
    case DUELORA_STATUS_RUNNING:
        if (changeView) {
            TournamentEnded(false);
            // Has to come after TournamentEnded(false), which shows purple and hides red. With 10
            // seconds left the red background appears, with 11 the purple one stays.
            if (0 <= toEnd && toEnd <= kRedSeconds) {
                Show(timerBGPurple.Get(), false);
                Show(timerBGRed.Get(), true);
            }
        }
        return SetTime(toEnd >= 1 ? Hms(toEnd) : "00:00:00");
    // The remaining statuses count down to a start. Before the first tournament there are no
    // winners to show, so OK takes that button's place.
    default:
        if (changeView) {
            SetCaption("TimerText");
            for (VLSBasicObject* object : {timerBase.Get(), timerBGPurple.Get(), startsIn.Get()}) Show(object, true);
            for (VLSBasicObject* object : {liveSignal.Get(), liveObject.Get(), timerBGRed.Get()}) Show(object, false);
            const bool beforeFirst = BeforeFirstStart();
            ShowButton(previousWinnersButton.Get(), !beforeFirst);
            ShowButton(okButton.Get(), beforeFirst);
        }
        return SetTime(Hms(toStart));
    }
}

void TournamentPopupBase::LetsGoBtnAction() { whitelabel::Tournaments().LoadTournamentMachine(); }

Ref<TWPopupScreen> TRAnnouncementPopup::Create(const std::string& fontConfigFile, bool openedByTrigger,
                                               const std::string& source) {
    return MakeRef<TRAnnouncementPopup>(fontConfigFile, openedByTrigger, source);
}

TRAnnouncementPopup::TRAnnouncementPopup(const std::string& fontConfigFile, bool openedByTrigger, std::string source)
    : TournamentPopupBase(fontConfigFile), isTriggered(openedByTrigger), openedFrom(std::move(source)) {}

// Opening is counted with the popup manager and the HTML views are hidden here; UnloadContent
// undoes both, so the two methods must change together.
void TRAnnouncementPopup::LoadContent() {
    velisto::Observe(kAnnouncementClose, this, &TRAnnouncementPopup::ClosePopUp);
    TWPopupManager::GetInstance()->TWPopupOpened();
    Casino().SetVisibleHTMLViews(false);
    LoadPopupLayout();
    TWPopupScreen::LoadContent();
    BindObjects();
    for (VLSBasicObject* object : {timerBGRed.Get(), liveObject.Get(), liveSignal.Get()}) Show(object, false);
    if (auto* flag = GetLayoutObjectByName<VLSBasicObject>("FlagAnimRight")) flag->SetFlipHorizontal(true);
    if (auto* title = GetLayoutObjectByName<VLSBasicObject>("TitleAnim")) title->SetScaleFromCenter(2);

    const TournamentManager& tournaments = whitelabel::Tournaments();
    // A start still ahead takes precedence over a running end, and the ended caption is left for
    // when both are below 1.
    if (tournaments.getDueloraStartTime() >= 1) {
        SetCaption("TimerText");
        SetTime(Hms(tournaments.getDueloraStartTime()));
    } else if (tournaments.getDueloraEndTime() >= 1) {
        SetCaption("LiveTimerText");
        SetTime(Hms(tournaments.getDueloraEndTime()));
    } else {
        SetCaption("EndTimerText");
        for (VLSBasicObject* object : {timerBase.Get(), timerBGPurple.Get(), startsIn.Get()}) Show(object, false);
    }
    const int status = tournaments.getCurrentTournamentStatus();
    if (BeforeFirstStart()) {
        // The range test relies on the order of the status constants: a status placed between
        // these two would count as starting soon.
        const bool startsSoon = status >= DUELORA_STATUS_SECOND_TOGGLE && status <= DUELORA_STATUS_LAST_SECONDS;
        ShowButton(okButton.Get(), !startsSoon);
        ShowButton(letsGoButton.Get(), startsSoon);
    } else {
        ShowButton(previousWinnersButton.Get(), true);
    }
    Report(isTriggered ? "trigger" : "click");
}

// The close report goes out here rather than in ClosePopUp, so it covers every way in which the
// popup unloads.
void TRAnnouncementPopup::UnloadContent() {
    Report("close");
    velisto::StopObserving(kAnnouncementClose, this);
    TWPopupManager::GetInstance()->TWPopupClosed();
    Casino().SetVisibleHTMLViews(true);
    TWPopupScreen::UnloadContent();
}

// Does not close the popup itself. The manager posts the close notification once the reply is
// there, and the observer set in LoadContent then calls ClosePopUp.
void TRAnnouncementPopup::PreviousWinnersBtnClick() {
    TWLeaderboardManager& board = *TWGame::GetLeaderboardManager();
    board.setDueloraLBOpenFrom("duelora_announcement");
    board.ShowTournamentLeaderboard();
}

// A triggered popup is tracked as a GUI event with the active screen as its origin; one the player
// opened is tracked as a player action with the source given to the constructor.
void TRAnnouncementPopup::Report(const std::string& action) const {
    TWCasinoManager& casino = Casino();
    const std::string coins = std::to_string(casino.GetPrimaryCurrency());
    const std::string xp = std::to_string(casino.GetXP());
    TarnwickAnalyticsManager& analytics = *TarnwickAnalyticsManager::GetInstance();
    if (isTriggered) {
        return analytics.TrackGUI("duelora_announcement", action, "open_from_" + GameDelegate().getActiveScreenName(),
                                  coins, xp, "", TrackingTarget::All, "", "");
    }
    analytics.TrackInhousePlayerAction("duelora_announcement", action, "open_from_" + openedFrom, "", coins, xp, "",
                                       TrackingTarget::All, "");
}

} // namespace tarnwick
