#include "features/leaderboards/DueloraTimingWidget.h"

#include "casino/CasinoAccess.h"
#include "engine/base/Log.h"
#include "features/leaderboards/LeaderboardRows.h"
#include "features/leaderboards/TournamentManager.h"
#include "features/social/TWFacebookAdapter.h"
#include "foundation/NotBuiltYet.h"
#include "foundation/TWTimeUtils.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSJSONParser.h"
#include "services/analytics/TarnwickAnalyticsManager.h"
#include "ui/popups/TWPopupTextsManager.h"

using velisto::LayoutEntry;
using velisto::VLSDrawable;
using namespace whitelabel;

namespace tarnwick {
namespace {

constexpr int kFramesPerRefresh = 60;

TournamentManager& Tournaments() { return *TWGame::GetTournamentManager(); }

std::string TextOr(const std::string& key, const char* fallback) {
    const std::string text = PopupText(key);
    return text.empty() ? fallback : text;
}

bool LoggedIn() {
    TWFacebookAdapter* social = TWFacebookAdapter::GetInstance();
    return social && social->IsLoggedIn();
}

} // namespace

DueloraTimingWidget::DueloraTimingWidget(std::string name)
    : TWWidgetView(std::move(name)), startsInText(TextOr("TournamentStartsIn", "STARTS IN: ")) {}

VLSDrawable* DueloraTimingWidget::CreateEntry(const LayoutEntry& entry) {
    using Widget = DueloraTimingWidget;
    return Build(entry, {
                            {"Label", "*", [this](const LayoutEntry& label) { return AddTitleLabel(label); }},
                            {"Button", "InviteFriendsBtn", AsButton({this, &Widget::OnInviteFrindsBtnClick}).Hidden()},
                            {"Button", "FBConnectBtn", AsButton({this, &Widget::OnFBConnectBtnClick}).Hidden()},
                        });
}

// An unreadable title leaves its three lines empty; the countdown still follows the start.
VLSDrawable* DueloraTimingWidget::AddTitleLabel(const LayoutEntry& entry) {
    EngineDictionary* schedule = Tournaments().getTournamentData();
    engine::Log("tournamentTitle %s", velisto::VLSJSONParser::GetJsonString(schedule).c_str());
    if (!schedule) return nullptr;
    const Ref<EngineObject> title = velisto::VLSJSONParser::ParseData(tree::Text(schedule, "tournamentTitle"));
    const std::pair<const char*, std::string> texts[] = {
        {"PlayLiveOnText", tree::Text(title, "titleKey1")},
        {"LiveDatesText", tree::Text(title, "titleKey2")},
        {"LiveTimeText", tree::Text(title, "titleKey3")},
        {"TournamentStartsIn", startsInText},
        {"RemainingTimeTimer", leaderboard_rows::TimeLeftText(Tournaments().getDueloraStartTime())},
    };
    for (const auto& [name, text] : texts) {
        if (entry.name == name) return AddLabel(entry, text);
    }
    return nullptr;
}

void DueloraTimingWidget::OnInitcompleted() {
    SetObjectVisible(LoggedIn() ? "InviteFriendsBtn" : "FBConnectBtn", true);
    remainingTimeLabel = GetLayoutObjectByName<velisto::TWBMFontLabel>("RemainingTimeTimer");
}

void DueloraTimingWidget::OnViewUpdate() {
    if (--updateCounter > 0) return;
    updateCounter = kFramesPerRefresh;
    if (!remainingTimeLabel) return;
    secondsToStart = Tournaments().getDueloraStartTime();
    remainingTimeLabel->SetText(leaderboard_rows::TimeLeftText(secondsToStart));
}

void DueloraTimingWidget::OnInviteFrindsBtnClick() {
    TWFacebookAdapter::GetInstance()->InviteFriends(TextOr("GiftingCenterInviteMessage", "Invite your friends!"));
}

void DueloraTimingWidget::OnFBConnectBtnClick() {
    TWCasinoManager& casino = Casino();
    const std::string coins = std::to_string(casino.GetPrimaryCurrency());
    const std::string xp = std::to_string(casino.GetXP());
    TarnwickAnalyticsManager& analytics = *TarnwickAnalyticsManager::GetInstance();
    analytics.TrackInhousePlayerAction("fb_connect", "click", "open_from_duelora", "", coins, xp, "",
                                       TrackingTarget::All, "");
    analytics.TrackAnalyticsEvent("player_action", "duelora", "link_fb", "initiate", "", "", coins, xp,
                                  std::to_string(casino.GetSecondaryCurrency()), TrackingTarget::All);
    TWGame::GetInstance()->setFbSyncPopupName("duelora");
    // The login, its answer and the link of the accounts belong to the social network's login.
    NOT_BUILT_YET("DueloraTimingWidget::OnFBConnectBtnClick");
}

} // namespace tarnwick
