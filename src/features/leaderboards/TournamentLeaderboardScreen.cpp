/*
 * Shows a tournament's standings in one of two modes, chosen by the manager's top-players flag:
 * the winners' podium, or the full list with its timer. Loading the layout creates the widgets
 * through CreateEntry and collects them in widgetViews; SetViewVisibility then wires the buttons
 * and shows the widgets of the current mode. Podium and list borrow the same rows, which are
 * parsed once from the reply. On the podium the close button clears the flag and turns to the full
 * list; a further click reports the closing and leaves the screen.
 */
#include "features/leaderboards/TournamentLeaderboardScreen.h"

#include "casino/CasinoAccess.h"
#include "core/TWGameDelegate.h"
#include "data/config/TWTournamentLBDataVO.h"
#include "features/leaderboards/DueloraTimingWidget.h"
#include "features/leaderboards/LeaderboardCrownWidget.h"
#include "features/leaderboards/LeaderboardRows.h"
#include "features/leaderboards/TWLeaderboardManager.h"
#include "features/leaderboards/TWLeaderboardWidget.h"
#include "features/leaderboards/TournamentManager.h"
#include "foundation/TreeReaders.h"
#include "services/analytics/TarnwickAnalyticsManager.h"
#include "services/device/TWGenericUtils.h"

#include <cctype>

using velisto::LayoutEntry;
using velisto::TWWidgetView;
using velisto::VLSDrawable;
using namespace whitelabel;

namespace tarnwick {
namespace {

// Widgets take their ids from the layout's entry names, so both constants must match those names
// for the rules on showing and hiding to find them.
constexpr char kCrown[] = "LeaderboardCrownWidget";
constexpr char kPrizes[] = "PostitionPrizes";
/// The inset behind the full list; the podium brings its own.
constexpr char kListWell[] = "ListWell";

void ReportTournamentGUI(const std::string& action, const std::string& label) {
    TrackGUIAction(action, label, "", GameDelegate().getActiveScreenName(), Leaderboards().getTournamentID());
}

// The place the board was opened from is read from the manager, so it must still be set when this
// runs.
void ReportPlayerAction(const std::string& label) {
    TarnwickAnalyticsManager::GetInstance()->TrackInhousePlayerAction(
        "leaderboard_duelora", label, "open_from_" + Leaderboards().getDueloraLBOpenFrom(),
        Leaderboards().getLastTRMachine(), CoinsText(), XpText(), "", TrackingTarget::All,
        Leaderboards().getTournamentID());
}

} // namespace

Ref<TWPopupScreen> TournamentLeaderboardScreen::Create(EngineDictionary* reply, bool openedAfterRankUp) {
    // A null reply gives the caller null instead of a screen.
    if (!reply) return nullptr;
    return MakeRef<TournamentLeaderboardScreen>(reply, openedAfterRankUp);
}

// The weekly screen's own loading is not run: the weekly board's open flag and close notice are not the tournament's.
void TournamentLeaderboardScreen::LoadContent() {
    TWPopupScreen::LoadContent(); // NOLINT(bugprone-parent-virtual-call): as said above.
    // The layout has to come first: it creates the objects that are hidden below and fills
    // widgetViews, which SetViewVisibility walks.
    LoadLayout("TournamentLeaderboardScreen", 2);
    SetObjectVisible("Shade", false);
    SetObjectVisible("Shade1", false);
    velisto::TWGenericUtils::HideCustomLoader();
    Casino().SetVisibleHTMLViews(false);
    SetViewVisibility();
    // Opening on the podium sends no click report.
    if (!Leaderboards().getIsTournamentTopPlayers()) ReportPlayerAction("click");
}

std::vector<LBDataInterface*> TournamentLeaderboardScreen::Rows() {
    // A flag marks the reading as done, not the size of the rows, so empty standings are not
    // parsed a second time.
    if (rowsRead) return rows;
    rowsRead = true;
    const EngineDictionary* standings =
        tree::Dictionary(tree::Dictionary(leaderboardData, "data"), "rankList_internal");
    // These references hold the parsed rows until KeepRows takes them over. What comes back are
    // plain pointers, which the widgets borrow.
    std::vector<Ref<EngineObject>> read;
    for (const Ref<TWTournamentLBDataVO>& row :
         TWBasicVO::GetVOVector<TWTournamentLBDataVO>(tree::Array(standings, "rank_list"))) {
        read.emplace_back(row.Get());
    }
    rows = KeepRows(std::move(read));
    return rows;
}

VLSDrawable* TournamentLeaderboardScreen::CreateEntry(const LayoutEntry& entry) {
    // Entry types not named here are left to the weekly screen's handling.
    if (entry.type == "CustomWidget") return AddCrown(entry);
    if (entry.type == "TimerHolder") return AddTimer(entry);
    if (entry.type == "Holder") return AddList(entry);
    if (entry.type == "Button") return addDisplayChild(entry.Make<TWButton>(Callback()));
    return LeaderboardScreen::CreateEntry(entry);
}

VLSDrawable* TournamentLeaderboardScreen::AddCrown(const LayoutEntry& entry) {
    const std::vector<LBDataInterface*> standings = Rows();
    // Without standings no podium is built, and widgetViews gets no entry for it.
    if (standings.empty()) return nullptr;
    const EngineDictionary* data = tree::Dictionary(leaderboardData, "data");
    auto model = std::make_unique<LeaderboardCrownWidgetModel>("data", standings);
    // The end time lies beside the ranking in "rankList_internal", while the status text is one
    // level up in "data".
    model->setTournamentEndedTime(tree::Int64(tree::Dictionary(data, "rankList_internal"), "endTime"));
    model->setTournamentStatusMsg(tree::Text(data, "TournamentStatusMsg"));
    model->AddLayout("LeaderboardCrownWidget_layout_widget", 2);
    auto crown = velisto::MakeOwned<LeaderboardCrownWidget>(entry.name);
    crown->LoadFontConfig(kFontConfig);
    crown->initWithModel(std::move(model));
    TWWidgetView* added = AddWidgetAt(entry, std::move(crown));
    widgetViews.emplace_back(added);
    return added;
}

// The timer depends on no rows, so it is built even when the standings are empty.
VLSDrawable* TournamentLeaderboardScreen::AddTimer(const LayoutEntry& entry) {
    auto timer = velisto::MakeOwned<DueloraTimingWidget>(entry.name);
    timer->LoadFontConfig(kFontConfig);
    timer->initWithModel(velisto::MakeModel<DueloraTimingWidgetModel>("TournamentTimingWidget_layout_widget"));
    // The screen can serve as the timer's parent because it is also a TWWidgetViewParent.
    timer->SetParent(this);
    TWWidgetView* added = AddWidgetAt(entry, std::move(timer));
    widgetViews.emplace_back(added);
    return added;
}

VLSDrawable* TournamentLeaderboardScreen::AddList(const LayoutEntry& entry) {
    const std::vector<LBDataInterface*> standings = Rows();
    TWWidgetView* added = nullptr;
    if (!standings.empty()) {
        // What remains of the entry's name is the leaderboard key, under which the model looks for
        // the prize table and the player's level bucket.
        const std::string key = leaderboard_rows::LowerWithout(entry.name, "Holder");
        const EngineDictionary* data = tree::Dictionary(leaderboardData, "data");
        // Constructing the model already writes prizes into the rows, and the podium's model was
        // given the same row objects.
        auto model =
            velisto::MakeModel<TWLeaderboardWidgetModel>("DueloraLeaderboardWidget_layout_widget", key, standings);
        model->setTournamentEndedTime(tree::Int64(tree::Dictionary(data, "rankList_internal"), "endTime"));
        model->setTournamentStatusMsg(tree::Text(data, "TournamentStatusMsg"));
        auto list = velisto::MakeOwned<TWLeaderboardWidgetView>(entry.name);
        list->LoadFontConfig(kFontConfig);
        list->initWithModel(std::move(model));
        added = AddWidgetAt(entry, std::move(list));
    }
    // Added even when null: empty standings leave an empty reference here, which the loops over
    // widgetViews test for and skip.
    widgetViews.emplace_back(added);
    return added;
}

void TournamentLeaderboardScreen::SetViewVisibility() {
    WireCloseButton({this, &TournamentLeaderboardScreen::CloseBtnClick});
    WireButton("HallofFameBtn", {this, &LeaderboardScreen::HallOfFameBtnClick});
    WireButton("InfoBtn", {this, &TournamentLeaderboardScreen::InfoBtnClicked});
    const bool topPlayers = Leaderboards().getIsTournamentTopPlayers();
    // The list's well would show round the edges of the podium.
    SetObjectVisible(kListWell, !topPlayers);
    for (const Weak<TWWidgetView>& view : widgetViews) {
        if (!view) continue;
        const std::string& id = view->GetWidgetId();
        // The prizes widget is hidden in both modes. The podium shows in the winners' view, and
        // the others, such as the timer and the list, show outside it.
        if (id == kPrizes) {
            view->SetVisibility(false);
        } else if (id == kCrown) {
            view->SetVisibility(topPlayers);
        } else {
            view->SetVisibility(!topPlayers);
        }
    }
}

void TournamentLeaderboardScreen::Update(std::int64_t time) {
    // NOLINTNEXTLINE(bugprone-parent-virtual-call): its own widget views take the place of the weekly screen's tabs.
    TWPopupScreen::Update(time);
    const bool topPlayers = Leaderboards().getIsTournamentTopPlayers();
    for (const Weak<TWWidgetView>& view : widgetViews) {
        // In the winners' view the podium alone is updated. Once the full list is up, each live
        // widget is, the hidden podium included.
        if (view && (!topPlayers || view->GetWidgetId() == kCrown)) view->UpdateWidgets();
    }
}

void TournamentLeaderboardScreen::ShowFullList() {
    for (const Weak<TWWidgetView>& view : widgetViews) {
        if (!view) continue;
        const std::string& id = view->GetWidgetId();
        const bool podium = id == kCrown || id == kPrizes;
        view->SetVisibility(!podium);
        // Both reports are sent from the podium's own turn in the loop, so a screen that has no
        // podium sends neither: first the summary closes, then the full board opens.
        if (id == kCrown) {
            ReportTournamentGUI("duelora_summary", "close");
            ReportTournamentGUI("leaderboard_duelora", "trigger");
        }
    }
    SetObjectVisible(kListWell, true);
    // With the flag cleared, Update runs the list and the timer as well, and the next click on the
    // close button leaves the screen.
    Leaderboards().setIsTournamentTopPlayers(false);
}

void TournamentLeaderboardScreen::ReportClose() {
    // An empty opening place selects the plain GUI report. Otherwise the player action is sent
    // first and the place emptied afterwards, because the report itself reads it.
    if (Leaderboards().getDueloraLBOpenFrom().empty()) return ReportTournamentGUI("leaderboard_duelora", "close");
    ReportPlayerAction("close");
    Leaderboards().setDueloraLBOpenFrom("");
}

// In the winners' view the button shows the whole list; from a running tournament's machine it leaves the machine.
void TournamentLeaderboardScreen::CloseBtnClick() {
    // The first click on the podium ends here; the tournament flag stays set, since the full list
    // still belongs to the tournament.
    if (Leaderboards().getIsTournamentTopPlayers()) return ShowFullList();
    Leaderboards().setIsTournamentTopPlayers(false);
    // The list widget reads this flag as well: while it is set, the weekly countdown does not run
    // and podium prizes come from the tournament's prize list.
    Leaderboards().setIsTournamentLeaderboard(false);
    ReportClose();
    const TournamentManager* tournaments = TWGame::GetTournamentManager();
    // With a tournament active for the machine and the back button enabled, the HUD's back action
    // takes over and ClosePopUp is not called from here. Without a tournament manager the screen
    // just closes.
    if (tournaments && tournaments->getIsTournamentActiveForMachineName() && tournaments->getActivateBackButton()) {
        return GameDelegate().HandleHudButtons(TWGameDelegate::kBackButton);
    }
    LeaderboardScreen::ClosePopUp();
}

void TournamentLeaderboardScreen::InfoBtnClicked() {
    TWGame::GetInstance()->LoadPopup("DueloraInfoPopup", true, false, nullptr);
}

} // namespace tarnwick
