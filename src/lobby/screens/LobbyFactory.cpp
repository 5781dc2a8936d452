/*
 * Turns names into lobby screens, widget views and models. A row of kSubLobbies ties a room's
 * screen name to its widget id, model id, controller and return events. To open a room,
 * CreateSubLobbyScreen finds the row, asks the game delegate for the view by screen name, and
 * wraps that view in a screen; the view factory gets its model by model id through DelegateModel.
 * The sunnyCove functions are the app's own makers, tried before the casino's. The delegate's
 * active screen name is shared state: it says where the player comes from until a new screen
 * overwrites it.
 */
#include "lobby/screens/LobbyFactory.h"

#include "casino/CasinoAccess.h"
#include "casino/TWCasinoManager.h"
#include "casino/WLGameDelegate.h"
#include "casino/WLUtility.h"
#include "casino/app/SCCGameDelegate.h"
#include "core/TWGame.h"
#include "core/TWPlatformSDKManager.h"
#include "data/player/TWUserDataManager.h"
#include "features/leaderboards/TournamentManager.h"
#include "foundation/VLSString.h"
#include "foundation/VLSUserDefaults.h"
#include "lobby/catalogue/TWMachineManager.h"
#include "lobby/catalogue/TWMachineVO.h"
#include "lobby/catalogue/TWWidgetDataManager.h"
#include "lobby/icons/TWIconContainerData.h"
#include "lobby/screens/GenericSubLobby.h"
#include "lobby/screens/GenericSubLobbyView.h"
#include "lobby/screens/MainLobby.h"
#include "lobby/screens/MainLobbyModel.h"
#include "lobby/screens/MainLobbyView.h"
#include "lobby/screens/MessageBubbleWidget.h"
#include "lobby/screens/SCCMainLobbyView.h"
#include "lobby/screens/SubLobbyModels.h"
#include "lobby/screens/TWSubLobbyTabbedWidget.h"
#include "lobby/screens/VIPBubblePopups.h"
#include "lobby/screens/VIPSublobby.h"
#include "net/assets/TWAssetDownloadManager.h"
#include "services/analytics/PlayerReports.h"
#include "services/analytics/TarnwickAnalyticsManager.h"
#include "ui/popups/TWPopupManager.h"
#include "ui/widgets/TWGenericWidgetModel.h"
#include "ui/widgets/TWWidgetsManager.h"

#include <functional>
#include <map>
#include <string_view>
#include <vector>

namespace {

using tarnwick::TWGame;
using tarnwick::TWIconType;
using tarnwick::TWMachineCategory;

/// The delegate's factories, so that the app's hooks are asked first.
std::unique_ptr<velisto::TWWidgetModel> DelegateModel(const std::string& id) {
    // With a delegate its answer is final here, even a null one; the two tables below are asked
    // directly just when there is no delegate.
    whitelabel::WLGameDelegate* delegate = whitelabel::CasinoDelegate();
    if (delegate) return delegate->CreateModelForID(id);
    // Without the casino's delegate, the app's rows and then the casino's, as the factories would ask them.
    if (auto model = sunnyCove::CreateLobbyModel(id)) return model;
    // Reached for ids that the app's table lacks, such as "POKER" or "PokerLobbyWidget". For
    // "KENO", which both tables hold, the app's model wins.
    return whitelabel::CreateLobbyModel(id);
}

/// A sub-lobby: its view and model, its controller, and the marketing events of a return from a machine (the event,
/// then the text that the name of the screen left must hold).
struct SubLobbyKind {
    // In lower case. It is the key for FindSubLobby, the name under which the view is requested,
    // and the name that analytics and the delegate receive.
    const char* screen;
    // GenericSubLobbyView compares this id, case included, to tell the rooms apart, so a new
    // spelling here needs the same change there.
    const char* widgetId;
    // Empty for a room that whitelabel::CreateLobbyWidgetView does not build; the VIP room is the
    // one such row.
    const char* modelId;
    const char* controller;
    // Pairs with the same event must stand next to each other, because LogReturnEvents remembers
    // just the last event it logged.
    std::vector<std::pair<const char*, const char*>> returnEvents;
};

// Rooms may share a model: the keno and keno-bingo rows both use "KENO", the blackjack and
// table-games rows both use "BLACKJACK". The widget id still keeps them apart. FindSubLobby hands
// out pointers into this vector, so it must not change after start-up.
const std::vector<SubLobbyKind> kSubLobbies = {
    {"slots_lobby", "SlotSublobbyView", "SLOTS", "SlotsLobbyController", {{"return_to_slotslobby", "S_"}}},
    {"bingo_lobby", "BingoSubLobbyView", "BINGO", "BingoLobbyController", {{"return_to_bingolobby", "BingoMachine"}}},
    {"poker_lobby",
     "PokerSublobbyView",
     "POKER",
     "PokerLobbyController",
     {{"return_to_pokerlobby", "P_"}, {"return_to_pokerlobby", "PT_"}, {"return_to_pokerlobby", "PKR_"}}},
    {"blackjack_lobby",
     "BlackjackSublobbyView",
     "BLACKJACK",
     "BlackjackLobbyController",
     {{"return_to_blackjacklobby", "BJ_"}}},
    {"roulette_lobby",
     "rouletteSublobbyView",
     "ROULETTE",
     "RouletteLobbyController",
     {{"return_to_roulettelobby", "R_"}}},
    {"keno_lobby", "KenoSublobbyView", "KENO", "KenoLobbyController", {{"return_to_kenolobby", "K_"}}},
    {"kenobingo_lobby",
     "KenoBingoSublobbyView",
     "KENO",
     "KenoBingoLobbyController",
     {{"return_to_bingolobby", "BingoMachine"}, {"return_to_kenolobby", "K_"}}},
    {"tablegames_lobby",
     "TableGamesSublobbyView",
     "BLACKJACK",
     "TableGamesLobbyController",
     {{"return_to_blackjacklobby", "BJ_"}, {"return_to_roulettelobby", "R_"}}},
    {"vip_lobby", "VIPSublobbyController", "", "VIPLobbyController", {}},
    {"scratcher_lobby",
     "ScratchersSublobbyView",
     "SCRATCHERS",
     "ScratchersLobbyController",
     {{"return_to_scratcherslobby", "L_"}}},
};

/// Rooms that no screen name leads to: the widget name, then the view's widget id and the model id.
const std::map<std::string, std::pair<const char*, const char*>> kUnlistedRooms = {
    {"SubLobby:Trivia", {"TriviaSubLobbyView", "TRIVIA"}},
    {"SubLobby:Bonus", {"BonusSublobbyView", "BONUSLOBBY"}},
};

/// Lower case or capitals; roulette's capitals are spelt "ROULEETTE_LOBBY".
const SubLobbyKind* FindSubLobby(const std::string& name) {
    for (const SubLobbyKind& kind : kSubLobbies) {
        // A name in mixed case matches neither form: "slots_lobby" and "SLOTS_LOBBY" are found,
        // "Slots_Lobby" gives null.
        std::string capitals = velisto::VLSString::toUpper(kind.screen);
        if (capitals == "ROULETTE_LOBBY") capitals = "ROULEETTE_LOBBY";
        if (name == kind.screen || name == capitals) return &kind;
    }
    return nullptr;
}

void LogReturnEvents(const SubLobbyKind& kind, const std::string& left) {
    tarnwick::TWPlatformSDKManager* marketing = tarnwick::TWPlatformSDKManager::GetInstance();
    if (std::string(kind.screen) == "vip_lobby") {
        // The VIP row has no texts to match; entering from anywhere but the main lobby counts as a
        // return.
        if (left != "main_lobby") marketing->LogCustomEvent("return_to_viplobby");
        return;
    }
    // Coming to the keno-bingo room from a screen whose name holds "K_" logs return_to_kenolobby,
    // and from one that holds "BingoMachine" return_to_bingolobby. The text may stand anywhere in
    // the name, not just at its start.
    std::string logged;
    for (const auto& [event, prefix] : kind.returnEvents) {
        // The three poker prefixes make one event.
        if (left.find(prefix) == std::string::npos || logged == event) continue;
        marketing->LogCustomEvent(event);
        logged = event;
    }
}

/// Reports "lobby_entry" with the screen left. This app's main lobby leaves the secondary currency out of the report.
void ReportLobbyEntry(const std::string& screen, const std::string& left, bool withSecondaryCurrency = true) {
    const auto balances = tarnwick::PlayerBalances::Current();
    // Coming from "slots_lobby" the detail reads "open_from_slots_lobby"; when no screen was
    // active it is empty, without the prefix.
    tarnwick::TarnwickAnalyticsManager::GetInstance()->TrackInhousePlayerAction(
        "lobby_entry", "", screen, left.empty() ? "" : "open_from_" + left, balances.coins, balances.xp,
        withSecondaryCurrency ? balances.other : "", tarnwick::TrackingTarget::All, "");
}

/// Saves the player record, reports the entry and tells the cart button which screen it is on.
void RecordLobbyEntry(const std::string& screen, const std::string& left, bool withSecondaryCurrency = true) {
    // Without a user data manager the saving is skipped, and the report and the cart update still
    // happen.
    if (tarnwick::TWUserDataManager* users = TWGame::GetUserDataManager()) {
        users->SaveOffsetUserData();
        users->SaveModifiedUserData();
    }
    ReportLobbyEntry(screen, left, withSecondaryCurrency);
    whitelabel::SetCartInitiatingScreen(screen);
}

// The tabbed widgets

/// One strip of a tabbed room, in a container layout of its own. What is not set here keeps its default; so the
/// container names no analytics, which is what lets a lounge machine's tile lead to the lounge.
Ref<tarnwick::TWIconContainerData> Tab(const std::string& name, const std::string& layout,
                                       const std::string& iconFont) {
    // The name "Featured" gives the container "FeaturedWidgetContainer" and the controller
    // "FeaturedWidgetScrollerContoller", spelt just so; a lookup has to use the same spelling.
    auto tab = MakeRef<tarnwick::TWIconContainerData>();
    tab->containerName = name + "WidgetContainer";
    tab->controllerName = name + "WidgetScrollerContoller";
    tab->layoutName = layout;
    tab->iconFontConfig = iconFont;
    tab->centerAlignIcons = true;
    return tab;
}

int SlotsTabFromSubType(const std::string& subType) {
    // Accepts a single digit from 0 to 3: "2" gives tab 2. An empty text, "7" or "12" falls back
    // to tab 1.
    if (subType.size() == 1 && subType[0] >= '0' && subType[0] <= '3') return subType[0] - '0';
    return 1;
}

int PokerTabFromSubType(const std::string& subType) {
    static const std::pair<const char*, int> kVariants[] = {{"MSPT", 1}, {"MPP", 2}, {"CP", 0}, {"MSP", 1}, {"DOD", 3}};
    // The first variant found anywhere in the text wins, so the order of the array counts. "MSPT"
    // also contains "MSP", and both lead to tab 1. A text without a known variant gives tab 0.
    for (const auto& [variant, tab] : kVariants) {
        if (subType.find(variant) != std::string::npos) return tab;
    }
    return 0;
}

/// A tab of the slots room: its machines, or the sheet that lists them when there are none.
Ref<tarnwick::TWIconContainerData> SlotsTab(const std::string& name, const std::string& layout,
                                            EngineDictionary* machines, const std::string& sheet) {
    auto tab = Tab(name, layout, "SlotLobbyFontConfig.json");
    tab->machineDictionary = machines;
    tab->machineSheet = sheet;
    tab->betSheetName = "machineBetValues";
    return tab;
}

/// The machine that the player has just left, to be marked in the all-slots tab.
const tarnwick::TWMachineVO* MachineJustLeft() {
    // GenericSubLobbyView::ReturnFromMachine resets this type, so the machine counts as just left
    // until that has run.
    if (TWGame::GetInstance()->getCurrentMachineType() == TWMachineCategory::None) return nullptr;
    const tarnwick::TWMachineVO* machine = tarnwick::TWMachineManager::GetInstance()->getCurrentMachineVO();
    tarnwick::TournamentManager* tournaments = TWGame::GetTournamentManager();
    // A machine that is being played in an active tournament is not marked.
    if (!machine || (tournaments && tournaments->getIsTournamentActiveForMachineName())) return nullptr;
    return machine;
}

// Builds the four strips of the slots room, stored as name plus "WidgetScroller", and opens the
// tab that the current machine's sub type names. The sub type is read when the model is made, so a
// model made earlier would not follow a later machine.
std::unique_ptr<velisto::TWWidgetModel> SlotsTabsModel() {
    using Data = tarnwick::TWWidgetDataManager;
    const auto tabs = MakeRef<EngineDictionary>();
    const auto featuredList = Data::GetMachinesForFeaturing(TWIconType::Big, "featured", TWMachineCategory::Slots);
    // When there is no list of featured machines, the strip falls back to the "slotsFavorites"
    // sheet. The favourites strip below does the same.
    auto featured = SlotsTab("Featured", "FeaturedScrollerWidget", featuredList, featuredList ? "" : "slotsFavorites");
    featured->unlockPrefix = "Unlocks at ";
    tabs->Set("FeaturedWidgetScroller", featured);

    // This strip is given both the combined machines and the sheet, whereas the featured and
    // favourites strips name a sheet just when their list is null.
    auto slots = SlotsTab("Slots", "SlotsLobbyScrollerWidget",
                          Data::CombineMachinesByCount("slotsLobbyJackpot", "smallCount", "slotsLobby"), "slotsLobby");
    slots->unlockPrefix = "Unlocks at ";
    slots->vipOverlayLayout = "VIPMiniOverlaySlots_layout_widget";
    slots->scrollDamping = 60;
    slots->scrollSpeedDivisor = 5;
    // Without a machine just left, the highlight and the last entered id keep their defaults.
    if (const tarnwick::TWMachineVO* left = MachineJustLeft()) {
        slots->highlightMachine = true;
        slots->lastEnteredMachineId = left->identifier;
    }
    tabs->Set("SlotsWidgetScroller", slots);

    const auto favouriteList = Data::GetMachinesForFavoritesWidget(8, {TWIconType::Big}, TWMachineCategory::Slots);
    auto favourites =
        SlotsTab("Favorites", "FavoritesScrollerWidget", favouriteList, favouriteList ? "" : "slotsFavorites");
    // The stored value defaults to false, so a player without one sees the badge as long as there
    // is a list of favourites. A stored true hides it.
    favourites->showNewBadge =
        favouriteList && !velisto::VLSUserDefaults::standardUserDefaults()->getBool("FavoritesNewBadge", false);
    tabs->Set("FavoritesWidgetScroller", favourites);

    // No machine dictionary is passed, so this strip relies on the "vipLobby" sheet.
    tabs->Set("VIPWidgetScroller", SlotsTab("VIP", "SlotsVipScrollerWidget", nullptr, "vipLobby"));
    auto model = std::make_unique<tarnwick::TWSubLobbyTabbedWidgetModel>(
        tabs, SlotsTabFromSubType(TWGame::GetInstance()->getCurrentMachineSubType()));
    model->AddLayout("SlotsLobbyWidget", 1);
    return model;
}

std::unique_ptr<velisto::TWWidgetModel> PokerTabsModel() {
    const auto tabs = MakeRef<EngineDictionary>();
    // Each variant's strip: its name, then the sheet of its machines.
    static const std::pair<const char*, const char*> kVariants[] = {
        {"CP", "pokerCPLobby"}, {"MSP", "pokerMSPLobby"}, {"MPP", "pokerMPPLobby"}, {"DOD", "dodLobby"}};
    // The array runs in the order of PokerTabFromSubType's numbers: CP 0, MSP 1, MPP 2, DOD 3.
    // Keep the two in step when adding a variant. The dictionary keys come from the variant, "CP"
    // giving "CPWidgetScroller".
    for (const auto& [variant, sheet] : kVariants) {
        auto tab = Tab(variant, "PokerLobbyScrollerWidget_layout_widget", "MainLobbyIconWidgetFontConfig.json");
        tab->machineSheet = sheet;
        tab->iconLayout = "PokerLobbyIconBig_layout_widget";
        tabs->Set(std::string(variant) + "WidgetScroller", tab);
    }
    auto model = std::make_unique<tarnwick::TWSubLobbyTabbedWidgetModel>(
        tabs, PokerTabFromSubType(TWGame::GetInstance()->getCurrentMachineSubType()));
    model->AddLayout("VideoPokerLobbyWidget_layout_widget", 1);
    return model;
}

/// The catalogue still knows the machine after its way back has cleared the delegate's active one.
bool IsLeavingMachine() {
    return TWGame::GetInstance()->getCurrentMachineType() != TWMachineCategory::None &&
           tarnwick::TWMachineManager::GetInstance()->getCurrentMachineVO();
}

// Makes the view, fills it with the model made for the same name, and registers its controller
// under that name too.
velisto::Owned<velisto::TWWidgetView> TabbedWidget(const std::string& name) {
    const bool slots = name.find("SlotsLobbyWidget") != std::string::npos;
    // The flag is true just for the slots room and just when the player is not on the way out of a
    // machine; the poker room passes false in both cases.
    auto view = velisto::MakeOwned<tarnwick::TWSubLobbyTabbedWidgetView>(name, slots && !IsLeavingMachine());
    std::unique_ptr<velisto::TWWidgetModel> model = DelegateModel(name);
    // DelegateModel can return null although a delegate exists; the casino's own table is then the
    // last resort.
    if (!model) model = whitelabel::CreateLobbyModel(name);
    view->LazyInitWithModel(std::move(model));
    velisto::TWWidgetsManager::Register<tarnwick::TWSubLobbyTabbedWidgetController>(view.get(), name, true);
    return view;
}

const std::map<std::string, std::string> kBubbleLayouts = {
    {"BoxBubbleType1", "MessageBubbleWidget_layout_widget"},
    {"BoxBubbleType2", "MediumMessageBubbleWidget_layout_widget"},
    {"BoxBubbleType3", "RestorePointsMessageBubbleWidget_layout_widget"},
};

velisto::Owned<velisto::TWWidgetView> BubbleWidget(const std::string& type) {
    const auto layout = kBubbleLayouts.find(type);
    // An unknown type yields no widget, although IsLobbyWidgetName accepts whatever follows the
    // bubble prefix.
    if (layout == kBubbleLayouts.end()) return nullptr;
    auto model = std::make_unique<velisto::TWGenericWidgetModel<bool>>(true);
    model->AddLayout(layout->second, 1);
    model->fontConfigFile = "MessageBubbleFontConfig.json";
    return velisto::MakeWidget<tarnwick::MessageBubbleWidget>(std::move(model));
}

} // namespace

namespace whitelabel {

using ModelMakers = std::map<std::string, std::function<std::unique_ptr<velisto::TWWidgetModel>()>>;

// The map is built on the first call and then shared, which avoids depending on the start-up order
// of other statics. Its makers run on demand and return a fresh model at every call. Keys are
// case-sensitive, which is why roulette and scratchers appear in two spellings.
const ModelMakers& CreateLobbyModelMakers() {
    static const std::map<std::string, std::function<std::unique_ptr<velisto::TWWidgetModel>()>> kMakers = {
        {"SLOTS", [] { return std::make_unique<SlotsSubLobbyModel>(); }},
        {"BINGO", [] { return std::make_unique<BingoSubLobbyModel>(); }},
        {"POKER", [] { return std::make_unique<PokerSubLobbyModel>(); }},
        {"KENO", [] { return std::make_unique<KenoSubLobbyModel>(""); }},
        {"BLACKJACK", [] { return std::make_unique<BlackjackSubLobbyModel>(""); }},
        {"Roulette", [] { return std::make_unique<RouletteSubLobbyModel>(); }},
        {"ROULETTE", [] { return std::make_unique<RouletteSubLobbyModel>(); }},
        {"Scratchers", [] { return std::make_unique<ScratchersSubLobbyModel>(""); }},
        {"SCRATCHERS", [] { return std::make_unique<ScratchersSubLobbyModel>(""); }},
        {"SlotsLobbyWidget", &SlotsTabsModel},
        {"PokerLobbyWidget", &PokerTabsModel},
    };
    return kMakers;
}

bool IsSubLobbyName(const std::string& screenName) { return FindSubLobby(screenName) != nullptr; }

// Tells beforehand whether CreateLobbyWidgetView has a branch for the name, so the two must change
// together. A true answer does not promise a view: a bubble type may be unknown, or a room's model
// may be missing.
bool IsLobbyWidgetName(const std::string& name) {
    if (name == "MainLobby" || name.starts_with("MessageBubbleWidget:")) return true;
    if (name.find("PokerLobbyWidget") != std::string::npos || name.find("SlotsLobbyWidget") != std::string::npos)
        return true;
    // The dereference reads the first character of the model id, which is zero for an empty one.
    // So "vip_lobby" has a row and is still refused here.
    const SubLobbyKind* kind = FindSubLobby(name);
    return (kind && *kind->modelId) || kUnlistedRooms.contains(name);
}

// "MAINLOBBY" is named separately because CreateLobbyModel builds it outside the map.
bool IsLobbyModelId(const std::string& id) { return id == "MAINLOBBY" || CreateLobbyModelMakers().contains(id); }

Ref<velisto::VLSGameScreen> CreateMainLobbyScreen() {
    tarnwick::TWGameDelegate* delegate = TWGame::GetTWGameDelegate();
    if (!delegate) return nullptr;
    // Must be read before setActiveScreenName replaces it; the entry report needs the screen that
    // the player left.
    const std::string left = delegate->getActiveScreenName();
    tarnwick::TWPlatformSDKManager::GetInstance()->LogCustomEvent("return_to_lobby");
    velisto::Owned<velisto::TWWidgetView> view = delegate->CreateWidgetView("MainLobby");
    // Returning here leaves the active screen name as it was, since it changes once the view
    // exists. The "return_to_lobby" event has been sent by then.
    if (!view) return nullptr;
    delegate->setActiveScreenName("main_lobby");
    delegate->setActiveLobbyNameForAnalytics("main_lobby");
    // Only a room saves the player on its way in.
    whitelabel::SetCartInitiatingScreen("main_lobby");
    ReportLobbyEntry("main_lobby", left);
    return MakeRef<MainLobby>(std::move(view), "MainLobbyController");
}

Ref<velisto::VLSGameScreen> CreateSubLobbyScreen(const std::string& screenName) {
    const SubLobbyKind* kind = FindSubLobby(screenName);
    tarnwick::TWGameDelegate* delegate = TWGame::GetTWGameDelegate();
    if (!kind || !delegate) return nullptr;
    // Copied before the next lines overwrite the name: LogReturnEvents and RecordLobbyEntry both
    // need the old one. Read later, it would name this room and make it appear to be its own
    // origin.
    const std::string left = delegate->getActiveScreenName();
    delegate->setActiveScreenName(kind->screen);
    delegate->setActiveLobbyNameForAnalytics(kind->screen);
    // The row's own spelling is passed on, so a call with "SLOTS_LOBBY" asks the delegate for
    // "slots_lobby".
    velisto::Owned<velisto::TWWidgetView> view = delegate->CreateWidgetView(kind->screen);
    LogReturnEvents(*kind, left);
    if (!view) return nullptr;
    // The player is saved and the entry reported after the view is known to exist; the return
    // events above do not wait for it.
    RecordLobbyEntry(kind->screen, left);
    return MakeRef<GenericSubLobby>(std::move(view), kind->controller);
}

velisto::Owned<velisto::TWWidgetView> CreateLobbyWidgetView(const std::string& name) {
    if (name == "MainLobby") {
        auto view = velisto::MakeOwned<MainLobbyView>(true);
        view->initWithModel(DelegateModel("MAINLOBBY"));
        return view;
    }
    const SubLobbyKind* kind = FindSubLobby(name);
    const auto unlisted = kUnlistedRooms.find(name);
    // A listed room needs a model id to be built here. The VIP row fails the test and ends at the
    // final null; sunnyCove::CreateLobbyWidgetView is the one that makes that room's view.
    if ((kind && *kind->modelId) || unlisted != kUnlistedRooms.end()) {
        // "keno_lobby" gives KenoSublobbyView with "KENO", and "SubLobby:Trivia" gives
        // TriviaSubLobbyView with "TRIVIA". Reading unlisted->second is valid because one of the
        // two lookups has succeeded.
        const auto [widgetId, modelId] = kind ? std::pair(kind->widgetId, kind->modelId) : unlisted->second;
        auto view = velisto::MakeOwned<GenericSubLobbyView>(widgetId);
        std::unique_ptr<velisto::TWWidgetModel> model = DelegateModel(modelId);
        // A room is not shown without its model. Neither table in this file has a maker for
        // "TRIVIA" or "BONUSLOBBY", so for those rooms the model has to come from the delegate.
        if (!model) return nullptr;
        view->initWithModel(std::move(model));
        return view;
    }
    if (name.find("PokerLobbyWidget") != std::string::npos || name.find("SlotsLobbyWidget") != std::string::npos)
        return TabbedWidget(name);
    constexpr std::string_view kBubblePrefix = "MessageBubbleWidget:";
    // "MessageBubbleWidget:BoxBubbleType2" passes on "BoxBubbleType2".
    if (name.starts_with(kBubblePrefix)) return BubbleWidget(name.substr(kBubblePrefix.size()));
    return nullptr;
}

std::unique_ptr<velisto::TWWidgetModel> CreateLobbyModel(const std::string& id) {
    if (id == "MAINLOBBY") {
        auto model = std::make_unique<MainLobbyModel>();
        // The standard layout is the fallback; custom assets that did load bring their own, and
        // adding this one as well would give the model two.
        if (!model->LoadCustomAssets()) model->AddLayout("MainLobby", 1);
        return model;
    }
    const auto maker = CreateLobbyModelMakers().find(id);
    return maker == CreateLobbyModelMakers().end() ? nullptr : maker->second();
}

} // namespace whitelabel

namespace sunnyCove {

// Unlike the casino's version, this one builds view and model itself instead of asking the
// delegate for "MainLobby", and it saves the player record on the way in. Null just when there is
// no delegate.
Ref<velisto::VLSGameScreen> CreateMainLobbyScreen() {
    tarnwick::TWGameDelegate* delegate = TWGame::GetTWGameDelegate();
    if (!delegate) return nullptr;
    // Taken before the active name changes, for the entry report at the end.
    const std::string left = delegate->getActiveScreenName();
    delegate->setActiveScreenName("main_lobby");
    delegate->setActiveLobbyNameForAnalytics("main_lobby");
    auto model = std::make_unique<SCCMainLobbyModel>();
    model->setDailyBonusDelay(240);
    // The downloaded layout and its music are looked up just when the model has not loaded custom
    // assets itself.
    if (!model->LoadCustomAssets()) {
        tarnwick::TWAssetDownloadManager* downloads = tarnwick::TWAssetDownloadManager::GetInstance();
        const std::string layout = downloads->GetLayoutFileName("MainLobby", "MainLobby");
        // A downloaded layout is known by its own file name, wherever it was stored.
        const bool custom = std::string_view(layout).substr(layout.find_last_of('/') + 1).starts_with("Custom");
        // For "a/b/CustomLobby" the last slash is at 3, so the test sees "CustomLobby" and the
        // sheet count is asked for. Without a slash the search gives npos, and npos + 1 wraps to
        // 0, so the whole name is tested. Any other layout gets 3 sheets.
        model->AddLayout(
            layout,
            custom ? static_cast<int>(whitelabel::WLUtility::GetInstance()->GetTextureCountForLayout(layout)) : 3);
        if (const auto [found, folder] = downloads->GetLocaAsset("MainLobbyBGM"); found) {
            model->setCustomLobbyBGMEnabled(true);
            // The file name is appended directly, so the folder has to end with its separator.
            model->setMainLobbyBgMusic(folder + "MainLobbyBGM.mp3");
        }
    }
    auto view = velisto::MakeOwned<SCCMainLobbyView>();
    view->initWithModel(std::move(model));
    RecordLobbyEntry("main_lobby", left, false);
    return MakeRef<whitelabel::MainLobby>(std::move(view), "MainLobbyController");
}

velisto::Owned<velisto::TWWidgetView> CreateLobbyWidgetView(const std::string& name) {
    // Matches the lower-case text anywhere in the name; other names give null, which leaves them
    // to another factory.
    if (name.find("vip_lobby") == std::string::npos) return nullptr;
    auto view = velisto::MakeOwned<VIPSublobbyView>();
    view->initWithModel(std::make_unique<VIPSublobbyModel>());
    // Making this view already marks the VIP room as the active screen. Code that needs the screen
    // left has to read it before asking for the view, as CreateSubLobbyScreen does.
    if (tarnwick::TWGameDelegate* delegate = TWGame::GetTWGameDelegate()) {
        delegate->setActiveScreenName("vip_lobby");
        delegate->setActiveLobbyNameForAnalytics("vip_lobby");
    }
    return view;
}

namespace {

using RoomSetting = std::function<void(tarnwick::TWIconContainerData&)>;

/// A room of the casino's, with this app's changes to its main container.
template <class Model, class... Arguments>
std::unique_ptr<velisto::TWWidgetModel> AppRoom(const RoomSetting& adjust, Arguments&&... arguments) {
    // The casino's constructor runs first and `adjust` afterwards, so a setting made there
    // overrides the constructor's, and one not mentioned keeps the casino's value. A model without
    // a main container is returned unchanged.
    auto model = std::make_unique<Model>(std::forward<Arguments>(arguments)...);
    if (tarnwick::TWIconContainerData* main = model->GetWidgetData(whitelabel::GenericSubLobbyModel::kMachineWidget))
        adjust(*main);
    return model;
}

} // namespace

// Holds the app's variants of the casino's rooms under the same ids. Null for an id without a
// variant, which is the sign for DelegateModel to go on to the casino's table.
std::unique_ptr<velisto::TWWidgetModel> CreateLobbyModel(const std::string& id) {
    using namespace whitelabel;
    using Description = tarnwick::TWIconContainerData;
    static const std::map<std::string, std::function<std::unique_ptr<velisto::TWWidgetModel>()>> kModels = {
        {"SLOTS",
         [] {
             return AppRoom<SlotsSubLobbyModel>([](Description& main) {
                 main.iconLayout = "IconSmall_layout_widget";
                 main.vipOverlayLayout = "VIPMiniOverlay_layout_widget";
                 main.betSheetName = "machineBetValues";
                 main.unlockPrefix = "Unlock at level ";
             });
         }},
        {"SlotsLobbyWidget", &SlotsTabsModel},
        {"KENO",
         [] {
             return AppRoom<KenoSubLobbyModel>([](Description& main) { main.iconLayout = "KenoIconBig_layout_widget"; },
                                               "");
         }},
        {"BLACKJACK",
         [] {
             return AppRoom<BlackjackSubLobbyModel>(
                 [](Description& main) {
                     main.iconLayout = "KenoIconBig_layout_widget";
                     // The blackjack and table-games rooms share the id "BLACKJACK", so this sheet
                     // supplies the main container of both.
                     main.machineSheet = "tableGamesLobby";
                     main.centerAlignIcons = true;
                 },
                 "TableGameSubLobby");
         }},
        {"ROULETTE",
         [] {
             return AppRoom<RouletteSubLobbyModel>([](Description& main) {
                 main.centerAlignIcons = true;
                 main.iconLayout = "KenoIconBig_layout_widget";
             });
         }},
        {"BINGO",
         [] {
             return AppRoom<BingoSubLobbyModel>(
                 [](Description& main) { main.iconLayout = "BingoIconBig_layout_widget"; });
         }},
        {"SCRATCHERS",
         [] {
             return AppRoom<ScratchersSubLobbyModel>(
                 [](Description& main) {
                     main.iconLayout = "ScratcherIconBig_layout_widget";
                     main.machineSheet = "scratchersLobby";
                     main.iconFontConfig = "ScratcherLobbyFontConfig.json";
                     main.centerAlignIcons = true;
                 },
                 "ScratcherSubLobby");
         }},
    };
    const auto maker = kModels.find(id);
    return maker == kModels.end() ? nullptr : maker->second();
}

bool OpenVIPBubbleFor(const std::string& buttonName) {
    Ref<tarnwick::TWPopupScreen> bubble;
    if (buttonName == "InfoBtn") bubble = MakeRef<VIPInfoPopup>(false);
    if (buttonName == "CoveRewardBtn") bubble = MakeRef<VIPRewardPopup>(false);
    // False means that the name belongs to neither bubble and that nothing was opened, so the
    // caller can still handle the button.
    if (!bubble) return false;
    tarnwick::TWPopupManager::GetInstance()->AddPopup(bubble, false);
    return true;
}

} // namespace sunnyCove
