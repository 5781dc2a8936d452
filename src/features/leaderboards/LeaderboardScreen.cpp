/*
 * Shows the leaderboard popup from one reply of the server data. While the layout loads, each
 * holder entry picks a section of the reply and turns its rows into a list widget, and each tab
 * entry adds a button. Tabs and lists are paired only by their order in the layout, so
 * tabButtons[1] switches tabViews[1]. The screen keeps the row objects in keptRows because the
 * widgets merely borrow them. LoadContent sets the open flag and hides the HTML views, and
 * UnloadContent undoes both. Refreshing closes this screen and asks the manager for another.
 */
#include "features/leaderboards/LeaderboardScreen.h"

#include "casino/CasinoAccess.h"
#include "data/config/TWLeaderboardDataVO.h"
#include "display/screens/VLSScreenManager.h"
#include "features/leaderboards/DummyLeaderboardScreen.h"
#include "features/leaderboards/LeaderboardRows.h"
#include "features/leaderboards/TWLeaderboardManager.h"
#include "features/leaderboards/TWLeaderboardPayTable.h"
#include "features/leaderboards/TWLeaderboardWidget.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSNotificationCenter.h"
#include "lobby/side_menu/TWSideMenuManager.h"
#include "services/analytics/TarnwickAnalyticsManager.h"
#include "services/device/TWGenericUtils.h"

#include <cctype>
#include <cstdlib>

using velisto::LayoutEntry;
using velisto::TWWidgetView;
using velisto::VLSDrawable;
using namespace whitelabel;

namespace tarnwick {
namespace {

constexpr char kCloseBoard[] = "CLOSE_LEADERBOARD_POPUP";
constexpr char kRankUpCompleted[] = "LEADERBOARD_RANK_UP_COMPLETED";

} // namespace

// Without a reply there is no screen, so callers have to be ready for null.
Ref<TWPopupScreen> LeaderboardScreen::Create(EngineDictionary* reply, bool openedAfterRankUp) {
    if (!reply) return nullptr;
    return MakeRef<LeaderboardScreen>(reply, openedAfterRankUp);
}

LeaderboardScreen::LeaderboardScreen(EngineDictionary* reply, bool openedAfterRankUp)
    : TWPopupScreen(false), leaderboardData(reply), openedAfterRankUp(openedAfterRankUp) {}

LeaderboardScreen::~LeaderboardScreen() { setLeaderboardData(nullptr); }

void LeaderboardScreen::LoadContent() {
    Leaderboards().setIsLeaderboardOpen(true);
    TWPopupScreen::LoadContent();
    Casino().SetVisibleHTMLViews(false);
    LoadLayout("LeaderboardScreen", 2);
    // Has to follow LoadLayout, since it looks up buttons by name and chooses among the lists that
    // the layout entries have created.
    ArrangeLayoutObjects();
    ReportOpening();
    velisto::Observe(kCloseBoard, this, &LeaderboardScreen::ClosePopUp);
    velisto::TWGenericUtils::HideCustomLoader();
    TWGame::GetSideMenuManager()->HideSideMenu();
}

void LeaderboardScreen::UnloadContent() {
    Leaderboards().setIsLeaderboardOpen(false);
    TWPopupScreen::UnloadContent();
    Casino().SetVisibleHTMLViews(true);
    // Ends the observation begun in LoadContent, so that a later close notice is not aimed at a
    // screen already unloaded.
    velisto::StopObserving(kCloseBoard, this);
}

VLSDrawable* LeaderboardScreen::CreateEntry(const LayoutEntry& entry) {
    if (entry.type == "Tab") return AddTab(entry);
    if (entry.type == "PayTableHolder") return AddPayTable(entry);
    if (entry.type == "Holder") return AddHolder(entry);
    if (entry.type == "Button") return addDisplayChild(entry.Make<TWButton>(Callback()));
    return nullptr;
}

VLSDrawable* LeaderboardScreen::AddTab(const LayoutEntry& entry) {
    auto* tab = AddButton(entry, {this, &LeaderboardScreen::TabButtonClicked});
    // The button carries its own index as text, taken before the button is added, so the first tab
    // holds "0". TabButtonClicked parses it back.
    tab->setCallbackValue(EngineString::Create(std::to_string(tabButtons.size())));
    // Disabled until SelectTab finds a list for the tab.
    tab->SetButtonState(TWButtonStates::Disabled);
    tabButtons.emplace_back(tab);
    return tab;
}

VLSDrawable* LeaderboardScreen::AddPayTable(const LayoutEntry& entry) {
    auto view = velisto::MakeOwned<TWLeaderboardPayTableView>(entry.name);
    view->LoadFontConfig(kFontConfig);
    view->initWithModel(velisto::MakeModel<TWLeaderboardPayTableModel>("LeaderboardPaytable_layout_widget"));
    TWWidgetView* added = AddWidgetAt(entry, std::move(view));
    widgetViews.emplace_back(added);
    return added;
}

// Moves the rows into keptRows and returns plain pointers to them. The pointers stay good when
// keptRows grows, because they point to the objects and not to the references, but they must not
// outlive keptRows. An object of another type is kept but not lent out.
std::vector<LBDataInterface*> LeaderboardScreen::KeepRows(std::vector<Ref<EngineObject>> rows) {
    std::vector<LBDataInterface*> borrowed;
    for (Ref<EngineObject>& row : rows) {
        if (auto* data = dynamic_cast<LBDataInterface*>(row.Get())) borrowed.push_back(data);
        keptRows.push_back(std::move(row));
    }
    return borrowed;
}

// The player's own row follows the ranked rows when the player has no place among them.
VLSDrawable* LeaderboardScreen::AddHolder(const LayoutEntry& entry) {
    const std::string key = leaderboard_rows::LowerWithout(entry.name, "Holder");
    const EngineDictionary* board = tree::Dictionary(leaderboardData, key);
    std::vector<Ref<EngineObject>> rows;
    for (const Ref<TWLeaderboardDataVO>& row :
         TWBasicVO::GetVOVector<TWLeaderboardDataVO>(tree::Array(board, "data"))) {
        rows.emplace_back(row.Get());
    }
    // Text that is no number gives 0, and a negative rank becomes a huge unsigned value; both
    // count as having no place in the list.
    const auto rank = static_cast<unsigned long>(std::strtol(Leaderboards().getUserRank().c_str(), nullptr, 10));
    EngineDictionary* own = tree::Dictionary(board, "userData");
    // With 50 ranked rows, rank 50 is already among them and nothing is added, while rank 51 or 0
    // appends the player's row as the 51st.
    if (board && own && (rank == 0 || rank > rows.size())) {
        rows.emplace_back(TWBasicVO::Build<TWLeaderboardDataVO>(own).Get());
    }
    TWWidgetView* view = nullptr;
    if (!rows.empty()) {
        auto list = velisto::MakeOwned<TWLeaderboardWidgetView>(entry.name);
        list->LoadFontConfig(kFontConfig);
        list->initWithModel(velisto::MakeModel<TWLeaderboardWidgetModel>("LeaderboardWidget_layout_widget", key,
                                                                         KeepRows(std::move(rows))));
        view = AddWidgetAt(entry, std::move(list));
    }
    // Null is stored as well when the section has no rows. Skipping it would shift the later lists
    // against their tabs: with an empty first holder, the second list would answer to the first
    // tab.
    tabViews.emplace_back(view);
    widgetViews.emplace_back(view);
    return view;
}

void LeaderboardScreen::WireCloseButton(Callback onTap) {
    // Widens the touch area by the button's own width and height, so a larger button gets a larger
    // margin.
    if (auto* close = GetLayoutObjectByName<TWButton>("CloseBtn")) {
        close->SetTouchExtraOffsetX(close->GetWidth());
        close->SetTouchExtraOffsetY(close->GetHeight());
    }
    WireButton("CloseBtn", std::move(onTap));
}

// A layout that lacks the button is accepted, and nothing is wired.
void LeaderboardScreen::WireButton(const char* name, Callback onTap) {
    if (auto* button = GetLayoutObjectByName<TWButton>(name)) {
        AddToInteractiveList(button);
        button->SetCallback(std::move(onTap));
    }
}

void LeaderboardScreen::ArrangeLayoutObjects() {
    WireCloseButton(Callback(this, [this] { CloseBtnClick(false); }));
    WireButton("RefreshBtn", {this, &LeaderboardScreen::RefreshBtnClick});
    WireButton("HallofFameBtn", {this, &LeaderboardScreen::HallOfFameBtnClick});
    WireButton("InfoBtn", Callback(this, [this] { InfoBtnClicked(); }));
    // Opens on the first tab that has a list: if the first holder is empty and the second is not,
    // tab 1 is chosen. If no holder has rows, nothing is selected and the tabs all stay disabled.
    for (std::size_t tab = 0; tab < tabViews.size(); ++tab) {
        if (tabViews[tab]) return SelectTab(tab);
    }
}

void LeaderboardScreen::TabButtonClicked(EngineObject* index) {
    SelectTab(static_cast<std::size_t>(std::strtoul(tree::Text(index).c_str(), nullptr, 10)));
}

// A tab without standings stays disabled, so that it can never be chosen.
void LeaderboardScreen::SelectTab(std::size_t index) {
    for (std::size_t tab = 0; tab < tabButtons.size() && tab < tabViews.size(); ++tab) {
        TWWidgetView* view = tabViews[tab].Get();
        if (!view || !tabButtons[tab]) continue;
        // The chosen tab's button is disabled while its list shows, and the other tabs with lists
        // become pressable. This is also what first enables them after loading.
        tabButtons[tab]->SetButtonState(tab == index ? TWButtonStates::Disabled : TWButtonStates::Normal);
        view->SetVisibility(tab == index);
    }
}

void LeaderboardScreen::Update(std::int64_t time) {
    TWPopupScreen::Update(time);
    for (const Weak<TWWidgetView>& view : tabViews) {
        // Hidden lists are updated too, not just the chosen one. Tabs without a list hold null and
        // are passed over.
        if (view) view->UpdateWidgets();
    }
}

void LeaderboardScreen::ReportBoard(const std::string& action) const {
    TWCasinoManager& casino = Casino();
    TarnwickAnalyticsManager::GetInstance()->TrackInhousePlayerAction(
        "leaderboard", action, "open_from_" + GameDelegate().getActiveScreenName(), Leaderboards().getUserRank(),
        std::to_string(casino.GetPrimaryCurrency()), std::to_string(casino.GetXP()),
        std::to_string(casino.GetSecondaryCurrency()), TrackingTarget::All, "");
}

// A refresh reports neither the old screen's close nor the new one's opening.
void LeaderboardScreen::ReportOpening() const {
    // Each flag is cleared as it is used, so it describes a single opening. A click is tested
    // before a refresh, and "open" is reported only when neither flag is set.
    if (Leaderboards().getTriggeredWithClick()) {
        ReportBoard("click");
        Leaderboards().setTriggeredWithClick(false);
    } else if (Leaderboards().getRefreshBtnClicked()) {
        Leaderboards().setRefreshBtnClicked(false);
    } else {
        ReportBoard("open");
    }
}

// The close button and the refresh come through here, while the CLOSE_LEADERBOARD_POPUP notice
// goes straight to ClosePopUp and so neither posts the rank-up completion nor reports a close.
void LeaderboardScreen::CloseBtnClick(bool silent) {
    if (Leaderboards().getLeaderboardAfterRankUp()) velisto::Post(kRankUpCompleted);
    if (!silent) ReportBoard("close");
    LeaderboardScreen::ClosePopUp();
}

void LeaderboardScreen::ClosePopUp() {
    // The ordinary case leaves everything to the base class. After a rank-up, its ClosePopUp is
    // not called, and the two calls below take its place.
    if (!openedAfterRankUp) return TWPopupScreen::ClosePopUp();
    // Leaving first, so that the menu does not count the board among the popups that stay open.
    ExitScreen();
    TWGame::GetSideMenuManager()->TWPopupClosed();
}

void LeaderboardScreen::RefreshBtnClick() {
    DummyLeaderboardScreen::Show();
    // Set before ShowLeaderboard, because ReportOpening of the new screen reads this flag to leave
    // out its "open" report. The silent close on the next line leaves out "close" in the same way.
    Leaderboards().setRefreshBtnClicked(true);
    CloseBtnClick(true);
    TWGame::GetSideMenuManager()->TWPopupOpened();
    Leaderboards().ShowLeaderboard(false);
}

void LeaderboardScreen::InfoBtnClicked() { Leaderboards().ShowLeaderboardInfoPopup(); }

} // namespace tarnwick
