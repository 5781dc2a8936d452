/*
 * Fills the tournament panel's labels while its layout is built, keeps the countdown current and
 * links the player's Facebook account. The link runs as a chain of callbacks: the connect button
 * opens the login with this widget as its delegate, LoggedIn takes the outcome and sends the
 * account request with this widget as receiver, and UpdateUIAfterFetchingData reads the reply and
 * swaps the two buttons or closes the host. The countdown needs OnInitcompleted first, since that
 * finds the label which OnViewUpdate writes to.
 */
#include "features/leaderboards/DueloraTimingWidget.h"

#include "casino/CasinoAccess.h"
#include "core/TWGameEvents.h"
#include "engine/base/Log.h"
#include "features/accounts/TWSocialLoginAdapter.h"
#include "features/leaderboards/LeaderboardRows.h"
#include "features/leaderboards/TournamentManager.h"
#include "features/social/TWFacebookAdapter.h"
#include "foundation/TWTimeUtils.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSJSONParser.h"
#include "foundation/VLSUserDefaults.h"
#include "services/analytics/PlayerReports.h"
#include "services/analytics/TarnwickAnalyticsManager.h"
#include "ui/popups/TWPopupTextsManager.h"

using velisto::LayoutEntry;
using velisto::VLSDrawable;
using namespace whitelabel;

namespace tarnwick {
namespace {

constexpr int kFramesPerRefresh = 60;

// A missing adapter counts as logged out, so the connect button is the one shown then.
bool SocialNetworkLoggedIn() {
    TWFacebookAdapter* social = TWFacebookAdapter::GetInstance();
    return social && social->IsLoggedIn();
}

} // namespace

DueloraTimingWidget::DueloraTimingWidget(std::string name)
    : TWWidgetView(std::move(name)), startsInText(PopupTextOr("TournamentStartsIn", "STARTS IN: ")) {}

VLSDrawable* DueloraTimingWidget::CreateEntry(const LayoutEntry& entry) {
    using Widget = DueloraTimingWidget;
    // Both buttons are built hidden, and OnInitcompleted then reveals the one that fits the login
    // state.
    return Build(entry, {
                            {"Label", "*", [this](const LayoutEntry& label) { return AddTitleLabel(label); }},
                            {"Button", "InviteFriendsBtn", AsButton({this, &Widget::OnInviteFrindsBtnClick}).Hidden()},
                            {"Button", "FBConnectBtn", AsButton({this, &Widget::OnFBConnectBtnClick}).Hidden()},
                        });
}

// An unreadable title leaves its three lines empty; the countdown still follows the start.
VLSDrawable* DueloraTimingWidget::AddTitleLabel(const LayoutEntry& entry) {
    EngineDictionary* schedule = whitelabel::Tournaments().getTournamentData();
    engine::Log("tournamentTitle %s", velisto::VLSJSONParser::GetJsonString(schedule).c_str());
    // Without a schedule no label is made, the timer's included, so OnInitcompleted finds no
    // RemainingTimeTimer and OnViewUpdate stops at its check.
    if (!schedule) return nullptr;
    // The title is itself JSON text held in a string of the schedule, so it takes a second parse
    // to reach its three keys.
    const Ref<EngineObject> title = velisto::VLSJSONParser::ParseData(tree::Text(schedule, "tournamentTitle"));
    const std::pair<const char*, std::string> texts[] = {
        {"PlayLiveOnText", tree::Text(title, "titleKey1")},
        {"LiveDatesText", tree::Text(title, "titleKey2")},
        {"LiveTimeText", tree::Text(title, "titleKey3")},
        {"TournamentStartsIn", startsInText},
        {"RemainingTimeTimer", TWTimeUtils::FormatTimeToHMS(whitelabel::Tournaments().getDueloraStartTime())},
    };
    for (const auto& [name, text] : texts) {
        if (entry.name == name) return AddLabel(entry, text);
    }
    return nullptr;
}

void DueloraTimingWidget::OnInitcompleted() {
    SetObjectVisible(SocialNetworkLoggedIn() ? "InviteFriendsBtn" : "FBConnectBtn", true);
    remainingTimeLabel = GetLayoutObjectByName<velisto::TWBMFontLabel>("RemainingTimeTimer");
}

void DueloraTimingWidget::OnViewUpdate() {
    // The counter starts at 60, so the first 59 calls return here and the 60th refreshes.
    if (--updateCounter > 0) return;
    updateCounter = kFramesPerRefresh;
    if (!remainingTimeLabel) return;
    secondsToStart = whitelabel::Tournaments().getDueloraStartTime();
    // "00:00:00" once the start has come: while the tournament runs, and after its end until the next schedule comes.
    remainingTimeLabel->SetText(leaderboard_rows::TimeLeftText(secondsToStart));
}

void DueloraTimingWidget::OnInviteFrindsBtnClick() {
    TWFacebookAdapter::GetInstance()->InviteFriends(PopupTextOr("GiftingCenterInviteMessage", "Invite your friends!"));
}

void DueloraTimingWidget::TrackLink(const std::string& outcome) { ReportPlayerAction("duelora", "link_fb", outcome); }

void DueloraTimingWidget::OnFBConnectBtnClick() {
    TWCasinoManager& casino = Casino();
    TarnwickAnalyticsManager::GetInstance()->TrackInhousePlayerAction(
        "fb_connect", "click", "open_from_duelora", "", std::to_string(casino.GetPrimaryCurrency()),
        std::to_string(casino.GetXP()), "", TrackingTarget::All, "");
    // Reported before the login opens, so an attempt counts even when no answer comes.
    TrackLink("initiate");
    TWGame::GetInstance()->setFbSyncPopupName("duelora");
    TWSocialLoginAdapter::GetInstance()->ShowFacebookLogin(this, "");
}

void DueloraTimingWidget::LoggedIn(const std::string&, bool success) {
    if (!success) {
        TWGame::GetInstance()->HandleEvent(TWGameEvents::UserDeclinedFBLogin);
        return TrackLink("fail");
    }
    // A reported success is not enough: the adapter must also be logged in, or the attempt counts
    // as failed and no account request goes out.
    if (!TWFacebookAdapter::GetInstance()->IsLoggedIn()) return TrackLink("fail");
    velisto::UserDefaults().setString("facebook", "INCOMPLETE_SWITCHACCOUNT");
    velisto::UserDefaults().synchronize();
    TWSocialLoginAdapter& social = *TWSocialLoginAdapter::GetInstance();
    PlayerService().UpdateSocialLogin("facebook", social.GetFacebookLoginEmail(), social.GetFacebookId(), this);
}

void DueloraTimingWidget::UpdateUIAfterFetchingData(const std::string& tag, bool success, EngineDictionary* reply) {
    if (!success || tag != "UpdateSocialLogin" || tree::Int(reply, "status") != 200) return;
    // The inner status decides: an outer 200 with an inner 1 shows the invite button, while an
    // outer 200 with an inner 2 closes the host.
    if (tree::Int(tree::Child(reply, "data"), "status") == 1) {
        SetObjectVisible("InviteFriendsBtn", true);
        SetObjectVisible("FBConnectBtn", false);
    } else if (velisto::TWWidgetViewParent* host = parent.Get()) {
        host->TriggerClose();
    }
}

} // namespace tarnwick
