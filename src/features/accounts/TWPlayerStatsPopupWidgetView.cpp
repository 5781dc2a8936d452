/*
 * Builds the player's profile popup from its layout and switches between the statistics tabs of
 * the game families. While the layout is read, CreateEntry makes the player card, a button for a
 * tab entry it recognises and a content view that is parked, not yet placed. OnInitcompleted then
 * gives the parked views their models, places them over one another and shows the one of the
 * initial machine type. A tapped button calls TabSwitch with its entry name, and the same word
 * search that built the tab finds the content to show. FamilyIndex ties the rows, buttons and
 * views together.
 */
#include "features/accounts/TWPlayerStatsPopupWidgetView.h"

#include "casino/CasinoAccess.h"
#include "data/config/PlatformDataVO.h"
#include "features/accounts/AccountForms.h"
#include "features/accounts/TWPlayerInfoWidgetView.h"
#include "features/accounts/TWStatsContentInfoWidgetModel.h"
#include "features/accounts/TWStatsContentInfoWidgetView.h"
#include "foundation/VLSString.h"
#include "services/analytics/TarnwickAnalyticsManager.h"
#include "ui/popups/TWGenericPopup.h"
#include "ui/widgets/TWButton.h"

#include <cmath>

namespace tarnwick {

using namespace velisto;
using Stats = TWStatsContentInfoWidgetModel;

namespace {

// Applied to the first three colour components while the fourth stays 1, so a greyed button gets
// darker but not see-through.
constexpr float kGreyedOut = 0.5F;

// One row per family of games: how its tab is recognised, which content view it gets and which
// model fills that view.
struct Family {
    /// Found in a tab entry's name, case and all: the video poker word is lower case.
    const char* word;
    // Handed to the content view as its widget id when the tab's entry is built.
    const char* contentId;
    Stats::TWMachineType type;
};

// Each value is a position in kFamilyRows and also in tabButtons, contentViews and unplacedViews,
// so the order here must match the order of the rows.
enum FamilyIndex : std::size_t {
    kSlots,
    kPoker,
    kBingo,
    kBlackjack,
    kKeno,
    kRoulette,
    kKenoBingo,
    kScratchers,
    kTable
};

// A new family needs a row here, an index above, a larger kFamilies and a place in all three
// orders. An order left one short still compiles: its last place becomes 0, which is kSlots again.
const std::array<Family, TWPlayerStatsPopupWidgetView::kFamilies> kFamilyRows = {{
    {"Slot", "PlayerStatsSlot", Stats::kSlots},
    {"poker", "PlayerStatsPoker", Stats::kVideoPoker},
    {"Bingo", "PlayerStatsBingo", Stats::kBingo},
    {"Blackjack", "PlayerStatsBlackjack", Stats::kBlackjack},
    {"Keno", "PlayerStatsKeno", Stats::kKeno},
    {"Roulette", "PlayerStatsRoulette", Stats::kRoulette},
    {"KenoBingo", "PlayerStatsBingoKeno", Stats::kKenoBingo},
    {"Scratchers", "PlayerStatsScratchers", Stats::kScratchers},
    {"TableGames", "PlayerStatsTableGames", Stats::kTableGames},
}};

using Order = std::array<FamilyIndex, TWPlayerStatsPopupWidgetView::kFamilies>;

// The words are tried in these orders, so "KenoBingo" is found before "Bingo" and "Keno".
constexpr Order kTabEntryOrder = {kSlots, kPoker,    kKenoBingo,  kBingo, kBlackjack,
                                  kKeno,  kRoulette, kScratchers, kTable};
// Differs from the entry order only in trying poker before slots and keno before blackjack, which
// changes nothing for a name that holds just one word of each pair.
constexpr Order kTabSwitchOrder = {kPoker,     kSlots,    kKenoBingo,  kBingo, kKeno,
                                   kBlackjack, kRoulette, kScratchers, kTable};
// No names are searched in this order. It is the order in which the content views are added to the
// popup, so "KenoBingo" may stand after "Bingo" here.
constexpr Order kInitialisingOrder = {kPoker,    kSlots,     kBingo,      kKeno, kBlackjack,
                                      kRoulette, kKenoBingo, kScratchers, kTable};

// The first word contained anywhere in the name wins. With kTabEntryOrder "KenoBingoTab" gives
// kKenoBingo, though "Bingo" and "Keno" are in it too; a name with none of the words gives no
// family.
std::optional<FamilyIndex> FindFamily(const std::string& name, const Order& order) {
    for (FamilyIndex index : order) {
        if (name.find(kFamilyRows[index].word) != std::string::npos) return index;
    }
    return std::nullopt;
}

// Without platform data roulette counts as enabled; only data that says otherwise turns it off.
bool IsRouletteEnabled() {
    const Ref<PlatformDataVO> platform = whitelabel::PlatformData();
    return !platform || platform->rouletteEnabled;
}

/// A layout entry's lower-left corner: its centre less half its size, whose pixels are two to a point.
EnginePoint LowerLeft(const EngineRect& box) {
    // A centre of (160, 240) with a size of 100 by 50 gives 160 - 25 = 135 and 240 - 12.5 = 227.5,
    // cut to 227. The cut is towards zero, so -3.5 becomes -3.
    return {std::trunc(box.origin.x - box.size.width / 4), std::trunc(box.origin.y - box.size.height / 4)};
}

} // namespace

// Two parameters share their names with members. In the body sourceScreen would mean the
// parameter, which has already been moved from, so read the member through this.
TWPlayerStatsPopupWidgetView::TWPlayerStatsPopupWidgetView(const std::string& widgetId, std::string sourceScreen,
                                                           int initialTab, int favouritesCount)
    : TWGenericPopupContainerView(widgetId), sourceScreen(std::move(sourceScreen)), initialTabType(initialTab),
      favouritesCount(favouritesCount) {
    LoadFontConfig(TWPlayerStatsPopupWidgetModel::_fontConfigFile);
}

// Defined here because unplacedViews owns objects of a class that the header only declares, and
// destroying them needs the full class.
TWPlayerStatsPopupWidgetView::~TWPlayerStatsPopupWidgetView() = default;

// Building.

VLSDrawable* TWPlayerStatsPopupWidgetView::CreateEntry(const LayoutEntry& entry) {
    return Build(entry, {
                            {"title", "Title", AsLabel("Player Profile")},
                            {"Button", "CloseBtn", AsButton({this, &TWPlayerStatsPopupWidgetView::CloseAction})},
                            {"widget", "PlayerStats", [this](const LayoutEntry& card) { return AddPlayerCard(card); }},
                            {"widget", "PlayerStatsTabs",
                             [this](const LayoutEntry& area) {
                                 // Only remembered here and read when the tabs are initialised, so
                                 // the area may come before or after the tab entries in the
                                 // layout.
                                 tabsArea = EngineRect{{area.x, area.y}, {area.w, area.h}};
                                 BBBJTab(*tabsArea);
                                 return nullptr;
                             }},
                            {"Tab", "*", [this](const LayoutEntry& tab) { return AddTab(tab); }},
                        });
}

VLSDrawable* TWPlayerStatsPopupWidgetView::AddPlayerCard(const LayoutEntry& entry) {
    // The card joins the popup as a touchable widget that takes it over, so its origin is set
    // before the move and there is no drawable to return.
    auto card = MakeWidget<TWPlayerInfoWidgetView>(MakeModel<TWPlayerInfoWidgetModel>("TWPlayerInfo"), "PlayerInfo");
    const EnginePoint origin = LowerLeft({{entry.x, entry.y}, {entry.w, entry.h}});
    card->SetOrigin(static_cast<int>(origin.x), static_cast<int>(origin.y));
    AddTouchableWidget(std::move(card));
    return nullptr;
}

// An entry whose name holds no family's word makes neither a button nor a content view. A second
// entry of the same family replaces the parked view and the remembered button.
VLSDrawable* TWPlayerStatsPopupWidgetView::AddTab(const LayoutEntry& entry) {
    const std::optional<FamilyIndex> family = FindFamily(entry.name, kTabEntryOrder);
    if (!family) return nullptr;
    unplacedViews[*family] = MakeOwned<TWStatsContentInfoWidgetView>(kFamilyRows[*family].contentId);
    auto* button = addDisplayChild(entry.Make<TWButton>(Callback(this, &TWPlayerStatsPopupWidgetView::TabSwitch),
                                                        VLSString::createWithString(entry.name)));
    // TabSwitch receives this same text from the callback and compares it with the button ids, so
    // the two must stay equal.
    button->setButtonID(entry.name);
    tabButtons[*family] = button;
    if (*family == kRoulette && !IsRouletteEnabled()) {
        // On show, but out of the touch and tab lists for good.
        button->DisableButton();
        button->SetFrame(0);
        button->SetColor(kGreyedOut, kGreyedOut, kGreyedOut, 1);
        return button;
    }
    // DisableInactiveTabs enables the buttons in tabList that are not selected. A disabled
    // roulette button must return before this point, or the next switch would bring it back to
    // life.
    AddToInteractiveList(button);
    tabList.emplace_back(button);
    return button;
}

// The tabs.

void TWPlayerStatsPopupWidgetView::OnInitcompleted() {
    // The tab entries must have been built by now, since initialiseTabs places only the views that
    // AddTab has parked.
    TWGenericPopupContainerView::OnInitcompleted();
    ReportGUI("click", " ");
    // Closing through the popup itself then runs the same CloseAction as the layout's own close
    // button, and is reported in the same way.
    if (TWGenericPopup* popup = GetPopup()) popup->SetCloseAction({this, &TWPlayerStatsPopupWidgetView::CloseAction});
    initialiseTabs();
    if (const TWButton* slots = tabButtons[kSlots].Get()) DisableInactiveTabs(slots->getButtonID());
    CreateNewTab(Stats::kSlots);
}

EnginePoint TWPlayerStatsPopupWidgetView::ContentOrigin() const {
    // Without a tabs area the contents stand at the popup content's own origin.
    return tabsArea ? LowerLeft(*tabsArea) : EnginePoint{};
}

// Takes the views out of unplacedViews, so a family without a tab entry is skipped and its
// contentViews place stays null.
void TWPlayerStatsPopupWidgetView::initialiseTabs() {
    const EnginePoint origin = ContentOrigin();
    for (FamilyIndex family : kInitialisingOrder) {
        Owned<TWStatsContentInfoWidgetView> view = std::move(unplacedViews[family]);
        if (!view) continue;
        std::unique_ptr<Stats> model = Stats::createMachineModel(kFamilyRows[family].type, favouritesCount);
        // Worked out before the model is moved into the view. With an initial type of 0 only the
        // slots content is shown; a view without a model is placed but stays hidden.
        const bool shown = model && model->getMachineType() == initialTabType;
        view->initWithModel(std::move(model));
        view->SetOrigin(static_cast<int>(origin.x), static_cast<int>(origin.y));
        // The popup owns the view from here on and contentViews only watches it, so the visibility
        // is set through the watching pointer.
        contentViews[family] = AddTouchableWidget(std::move(view));
        contentViews[family]->SetVisibility(shown);
    }
}

void TWPlayerStatsPopupWidgetView::HideAllTabs() {
    for (const Weak<TWStatsContentInfoWidgetView>& view : contentViews) {
        if (view) view->SetVisibility(false);
    }
}

// Hides all contents first and then shows one: "KenoTab" finds kKeno and shows
// contentViews[kKeno]. A name without a known word leaves them all hidden.
void TWPlayerStatsPopupWidgetView::TabSwitch(EngineString* tabName) {
    const std::string name = tabName ? tabName->GetText() : "";
    HideAllTabs();
    if (const std::optional<FamilyIndex> family = FindFamily(name, kTabSwitchOrder)) {
        CreateNewTab(kFamilyRows[*family].type);
        if (contentViews[*family]) contentViews[*family]->SetVisibility(true);
    }
    // The selection moves only if a listed button has this name, because DisableInactiveTabs would
    // otherwise enable the whole list. The loop runs over a copy, so changes to tabList cannot
    // upset it.
    for (const Weak<TWButton>& button : std::vector(tabList)) {
        if (button && button->getButtonID() == name) DisableInactiveTabs(name);
    }
}

// The selected tab's button is the disabled one, so the tab on show cannot be tapped again.
void TWPlayerStatsPopupWidgetView::DisableInactiveTabs(const std::string& tabName) {
    for (const Weak<TWButton>& button : tabList) {
        if (!button) continue;
        if (button->getButtonID() == tabName) {
            button->DisableButton();
        } else {
            button->EnableButton();
        }
    }
}

// Analytics.

void TWPlayerStatsPopupWidgetView::CloseAction() { ReportGUI("close", ""); }

// The currency and XP are read at the time of the report, so opening and closing carry their own
// values. A source screen "Lobby" is sent as "open_from_Lobby".
void TWPlayerStatsPopupWidgetView::ReportGUI(const std::string& action, const std::string& other) const {
    TWCasinoManager& casino = whitelabel::Casino();
    TarnwickAnalyticsManager::GetInstance()->TrackGUI("player_stats", action, "open_from_" + sourceScreen,
                                                      std::to_string(casino.GetPrimaryCurrency()),
                                                      std::to_string(casino.GetXP()), other, TrackingTarget::All);
}

// Touches follow the camera while the card lifts the screen over the keyboard.

bool TWPlayerStatsPopupWidgetView::HandleTouchAtX(int x, int y) {
    // Press, move and release must go through the same conversion, or a touch would end at another
    // place than the one where it began.
    const accounts::TouchPoint point = accounts::LiftedTouch(*this, x, y);
    return TWGenericPopupContainerView::HandleTouchAtX(point.x, point.y);
}

bool TWPlayerStatsPopupWidgetView::HandleTouchMoveAtX(int x, int y) {
    const accounts::TouchPoint point = accounts::LiftedTouch(*this, x, y);
    return TWGenericPopupContainerView::HandleTouchMoveAtX(point.x, point.y);
}

bool TWPlayerStatsPopupWidgetView::HandleTouchEndAtX(int x, int y) {
    const accounts::TouchPoint point = accounts::LiftedTouch(*this, x, y);
    return TWGenericPopupContainerView::HandleTouchEndAtX(point.x, point.y);
}

} // namespace tarnwick
