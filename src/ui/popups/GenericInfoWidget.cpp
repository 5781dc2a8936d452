/*
 * Builds a notice with buttons, labels and a coin from layout entries, taking its words from a
 * model and sending taps through a table of button names. Making a notice's model hides the
 * casino's web views and unloading it shows them again, so the two must stay paired. Every button
 * handler but the reconnect one closes the parent popup. A bet-unlock notice also reports its
 * trigger, click and close to analytics, and sends game events when the player takes the maximum
 * bet or the parent closes.
 */
#include "ui/popups/GenericInfoWidget.h"

#include "casino/CasinoAccess.h"
#include "casino/TWCasinoManager.h"
#include "core/TWGame.h"
#include "core/TWGameDelegate.h"
#include "engine/base/Log.h"
#include "features/accounts/TWSocialLoginAdapter.h"
#include "foundation/VLSUtils.h"
#include "lobby/catalogue/BlackjackMachineVO.h"
#include "lobby/catalogue/KenoMachineVO.h"
#include "lobby/catalogue/PokerMachineVO.h"
#include "lobby/catalogue/RouletteMachineVO.h"
#include "lobby/catalogue/SlotMachineVO.h"
#include "services/analytics/TarnwickAnalyticsManager.h"
#include "ui/widgets/TWButton.h"

#include <utility>

namespace tarnwick {

using namespace velisto;

namespace {

constexpr const char* kCloseBetUnlock = "BETUNLOCK_CLOSEPOPUP";
constexpr const char* kPlayMaxBet = "BETUNLOCK_CLOSE_PLAYMAXBET";
constexpr const char* kMaxBetAction = "max_bet";

// Null without a game delegate or while no machine is active; both tracking methods allow for
// that.
TWMachineVO* ActiveMachine() {
    TWGameDelegate* delegate = TWGame::GetTWGameDelegate();
    return delegate ? delegate->getActiveMachine() : nullptr;
}

using Handler = void (GenericInfoWidget::*)(TWButton*);

// CreateEntry looks layout buttons up here by exact name, and a button that is not listed is not
// built. Two names may share a handler, as ContinueBtn and TryAgainBtn do. A new button needs a
// row here as well as a layout entry.
const std::pair<std::string_view, Handler> kButtons[] = {
    {"FBConnectBtn", &GenericInfoWidget::OnFBConnectButtonClicked},
    {"ContinueBtn", &GenericInfoWidget::OnContinueButtonClicked},
    {"TryAgainBtn", &GenericInfoWidget::OnContinueButtonClicked},
    {"ContactUs", &GenericInfoWidget::OnContactUsButtonClicked},
    {"PlayBtn", &GenericInfoWidget::OnPlayButtonClicked},
    {"ReconnectBtn", &GenericInfoWidget::OnReconnectBtnClicked},
};

} // namespace

GenericInfoWidgetModel::GenericInfoWidgetModel(EngineDictionary* data) : data(data), hidesWebViews(true) {
    // Takes effect as soon as the model is made, before a view exists. The flag set above records
    // that this model owes the web views their return.
    TWCasinoManager::GetInstance()->SetVisibleHTMLViews(false);
}

void GenericInfoWidgetModel::OnModelUnload() {
    // The flag is cleared as it is read, so a repeated unload does not show the web views a second
    // time, when another notice may have hidden them.
    if (std::exchange(hidesWebViews, false)) TWCasinoManager::GetInstance()->SetVisibleHTMLViews(true);
}

GenericInfoWidget::GenericInfoWidget(std::string widgetType)
    : TWWidgetView(kWidgetId), widgetType(std::move(widgetType)) {
    // Can run this early because TrackBetUnlock reads the active machine and not the model's
    // texts.
    if (IsBetUnlock()) TrackBetUnlock("trigger");
}

const GenericInfoWidgetModel& GenericInfoWidget::Texts() const {
    // Made once and never unloaded: had it hidden the web views as a notice's texts do, the page of the machine that
    // the first notice was shown over stayed hidden after every way off it, and the HUD over the page with it.
    static const GenericInfoWidgetModel kNone;
    const auto* texts = GetModel<GenericInfoWidgetModel>();
    // The blank model stands in when none is attached, so callers read the fields without a test
    // of their own.
    return texts ? *texts : kNone;
}

VLSDrawable* GenericInfoWidget::CreateEntry(const LayoutEntry& entry) {
    if (entry.type == "Button") {
        for (const auto& [name, handler] : kButtons)
            if (entry.name == name) return AddHandledButton(entry, handler);
        return nullptr;
    }
    if (entry.type == "Label") {
        const GenericInfoWidgetModel& texts = Texts();
        if (entry.name == "Title") return AddLabel(entry, texts.title);
        if (entry.name == "Message") return AddLabel(entry, texts.message);
        if (entry.name == "BetValue") return AddLabel(entry, VLSUtils::FormatWithCommas(texts.betValue));
        return nullptr;
    }
    if (entry.Is("Icon", "Coin")) {
        VLSBasicObject* coin = AddSprite(entry);
        coin->SetVisible(true);
        return coin;
    }
    return nullptr;
}

TWButton* GenericInfoWidget::AddHandledButton(const LayoutEntry& entry, Handler handler) {
    TWButton* button = AddButton(entry, Callback(this, handler));
    button->ReturnSelf();
    return button;
}

void GenericInfoWidget::CloseParent() {
    // Without a parent the close is skipped, and the rest of a handler still runs.
    if (parent) parent->TriggerClose();
}

void GenericInfoWidget::OnContinueButtonClicked(TWButton*) {
    engine::Log("On continue now button clicked");
    // Closing may destroy this view, so the event is taken first.
    const std::string event = Texts().continueEvent;
    CloseParent();
    if (!event.empty()) TWGame::GetInstance()->HandleEvent(event);
}

void GenericInfoWidget::OnContactUsButtonClicked(TWButton*) {
    engine::Log("On contact now button clicked");
    CloseParent();
}

void GenericInfoWidget::OnFBConnectButtonClicked(TWButton*) {
    TWSocialLoginAdapter::GetInstance()->ShowFacebookLogin("", "", nullptr);
    CloseParent();
}

void GenericInfoWidget::OnPlayButtonClicked(TWButton*) {
    engine::Log("On play now button clicked");
    // For other widget types this button merely closes the popup.
    if (IsBetUnlock()) {
        TrackBetUnlock("click");
        // The click is reported first, then the game is told to play, and the bet is tracked after
        // that.
        TWGame::GetInstance()->HandleEvent(kPlayMaxBet);
        TrackMaxBetPlayed();
    }
    // Comes last because closing may destroy this view, while the tracking above still reads its
    // type and texts.
    CloseParent();
}

void GenericInfoWidget::OnReconnectBtnClicked(TWButton*) {
    // The reload replaces every screen, this popup's too.
    TWGame::GetInstance()->InitiateReLoading();
}

void GenericInfoWidget::ClosingParent() {
    if (!IsBetUnlock()) return;
    TrackBetUnlock("close");
    TWGame::GetInstance()->HandleEvent(kCloseBetUnlock);
}

void GenericInfoWidget::OnViewUnload() {
    // Tied to the unload and not to a button, unlike continueEvent, which is sent only after a tap
    // on the continue or try-again button.
    const std::string& event = Texts().unloadEvent;
    if (!event.empty()) TWGame::GetInstance()->HandleEvent(event);
}

void GenericInfoWidget::TrackBetUnlock(const std::string& action) const {
    const TWMachineVO* machine = ActiveMachine();
    // A machine with the identifier "m7" gives "open_from_m7"; without a machine the source is
    // just "open_from_", and the event is still sent.
    const std::string source = "open_from_" + (machine ? machine->identifier : std::string());
    TarnwickAnalyticsManager::GetInstance()->TrackGUI("max_bet_unlocked", action, source, whitelabel::CoinsText(),
                                                      whitelabel::XpText(), "", TrackingTarget::All, "", "");
}

// Each kind of game has its own event; every one carries the machine and the new bet.
void GenericInfoWidget::TrackMaxBetPlayed() const {
    const TWMachineVO* machine = ActiveMachine();
    // The event is about a machine, so without one nothing is sent, unlike in TrackBetUnlock.
    if (!machine) return;
    TarnwickAnalyticsManager& analytics = *TarnwickAnalyticsManager::GetInstance();
    const std::string& id = machine->identifier;
    const std::string& bet = Texts().betValue;
    const TrackingTarget all = TrackingTarget::All;
    // The class of the machine picks the call, and a class not listed sends nothing. Mind the
    // argument order: poker and roulette take the bet just before the identifier, while slots,
    // blackjack and keno take it last.
    if (dynamic_cast<const PokerMachineVO*>(machine)) {
        analytics.TrackPokerGameAction(kMaxBetAction, "", bet, id, "", whitelabel::CoinsText(), whitelabel::XpText(),
                                       "", all);
    } else if (dynamic_cast<const SlotMachineVO*>(machine)) {
        analytics.TrackSlotsGameAction(kMaxBetAction, "", id, whitelabel::CoinsText(), whitelabel::XpText(), "", all,
                                       bet);
    } else if (dynamic_cast<const RouletteMachineVO*>(machine)) {
        analytics.TrackRouletteGameAction(kMaxBetAction, "", bet, id, whitelabel::CoinsText(), whitelabel::XpText(), "",
                                          all, "");
    } else if (dynamic_cast<const BlackjackMachineVO*>(machine)) {
        analytics.TrackBlackJackGameAction(kMaxBetAction, id, whitelabel::CoinsText(), whitelabel::XpText(), "", all,
                                           bet);
    } else if (dynamic_cast<const KenoMachineVO*>(machine)) {
        analytics.TrackKenoGameAction(kMaxBetAction, "", id, whitelabel::CoinsText(), whitelabel::XpText(), "", all,
                                      bet);
    }
}

Owned<GenericInfoWidget> MakeGenericInfoWidget(GenericInfoNotice notice) {
    // From here on the web views are hidden, until OnModelUnload runs on this model.
    auto texts = std::make_unique<GenericInfoWidgetModel>(nullptr);
    texts->fontConfigFile = std::move(notice.fontConfig);
    texts->AddLayout(std::move(notice.layout), 1);
    texts->title = std::move(notice.title);
    texts->message = std::move(notice.message);
    texts->betValue = std::move(notice.betValue);
    // The texts are complete before the widget is made, since CreateEntry copies them into labels
    // as it goes through the layout. The widget takes over the model.
    return MakeWidget<GenericInfoWidget>(std::move(texts), std::move(notice.widgetType));
}

} // namespace tarnwick
