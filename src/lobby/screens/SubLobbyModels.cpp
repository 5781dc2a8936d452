/*
 * Describes the rooms of the game types purely in constructors. Each one hands a layout name and a
 * sheet count to the base class, then registers its icon containers through AddContainer and fills
 * in further settings on the reference that comes back. The poker room adds three strips through
 * AddStrip, which take their machines from a catalogue lookup or from a named sheet.
 */
#include "lobby/screens/SubLobbyModels.h"

#include "lobby/catalogue/TWWidgetDataManager.h"
#include "lobby/icons/TWIconContainerData.h"

namespace whitelabel {

using tarnwick::TWIconType;
using tarnwick::TWMachineCategory;
using tarnwick::TWWidgetDataManager;

namespace {

/// A lobby key names a layout of one sheet in place of the room's own.
std::string LayoutFor(const std::string& lobbyKey, const std::string& ownLayout) {
    // For the keno room an empty key gives "KenoSubLobby" with two sheets, while the key "Promo"
    // gives the layout "Promo" with one sheet.
    return lobbyKey.empty() ? ownLayout : lobbyKey;
}

// Tests the same condition as LayoutFor; if the two differed, a replacement layout would be paired
// with the sheet count of the room's own.
int SheetsFor(const std::string& lobbyKey, int ownSheets) { return lobbyKey.empty() ? ownSheets : 1; }

} // namespace

SlotsSubLobbyModel::SlotsSubLobbyModel() : GenericSubLobbyModel("SlotsSubLobby", 2) {
    auto& slots = AddContainer(kMachineWidget, "Slots", "SlotsWidget_layout_widget", "slotsLobby");
    slots.controllerName = "SlotWidgetContoller";
    slots.iconLayout = "IconSlotsSubLobbyWidget_layout_widget";
}

PokerSubLobbyModel::PokerSubLobbyModel() : GenericSubLobbyModel("VideoPokerSubLobby", 2) {
    auto& poker = AddContainer(kMachineWidget, "Poker", "VideoPokerLobbyWidget_layout_widget", "pokerLobby");
    poker.controllerName = "PokerWidgetScrollerContoller";
    poker.iconLayout = "PokerLobbyIconBig_layout_widget";

    constexpr auto kBig = TWIconType::Big;
    constexpr auto kPoker = TWMachineCategory::Poker;
    // Both branches fill the same strip, "PreviewMachineWidget", so the room has one or the other.
    // Featured machines take the place only when the preview lookup returns null, and they bring
    // their own layout and analytics name.
    if (const auto preview = TWWidgetDataManager::GetMachinesForFeaturing(kBig, "preview", kPoker))
        AddStrip("Preview", "PokerPreviewWidget_layout_widget", "sneak_preview", preview);
    else
        AddStrip("Preview", "PokerTopFeaturedWidget_layout_widget", "top_featured",
                 TWWidgetDataManager::GetMachinesForFeaturing(kBig, "featured", kPoker));
    // The last argument is the sheet to use when the lookup returns null. The preview strip has no
    // such sheet, so without machines it ends up with neither source.
    AddStrip("NewlyAdded", "PokerNewlyAddedWidget_layout_widget", "newly_added",
             TWWidgetDataManager::GetMachinesWithNewTag(kBig, kPoker), "pokerLobbyNewlyAdded");
    AddStrip("MostPlayed", "PokerMostPlayedWidget_layout_widget", "most_played",
             TWWidgetDataManager::GetMachinesForMostPlayedWidget(2, kBig, kPoker), "pokerLobbyMostPlayed");
}

// The kind is the stem of both names: "MostPlayed" gives the widget "MostPlayedMachineWidget" and
// the container "PokerMostPlayed".
void PokerSubLobbyModel::AddStrip(const std::string& kind, const std::string& layout, const std::string& analyticsName,
                                  EngineDictionary* machines, const std::string& fallbackSheet) {
    // The sheet is passed only when there is no dictionary, so a strip never carries two sources.
    auto& strip = AddContainer(kind + "MachineWidget", "Poker" + kind, layout, machines ? "" : fallbackSheet);
    strip.machineDictionary = machines;
    strip.analyticsName = analyticsName;
    strip.iconLayout = "PokerLobbySmallWidgetIconBig_layout_widget";
    strip.autoScrollDelay = 120;
    strip.centerAlignIcons = true;
}

BingoSubLobbyModel::BingoSubLobbyModel() : GenericSubLobbyModel("BingoSubLobby", 1) {
    AddContainer(kMachineWidget, "Bingo", "BingoLobbyWidget_layout_widget", "bingoLobby").iconFontConfig =
        "KenoBingoLobbyIconWidgetFontConfig.json";
}

BlackjackSubLobbyModel::BlackjackSubLobbyModel(const std::string& lobbyKey)
    : GenericSubLobbyModel(LayoutFor(lobbyKey, "BlackjackSubLobby"), SheetsFor(lobbyKey, 2)) {
    AddContainer(kMachineWidget, "Blackjack", "BlackjackLobbyWidget_layout_widget", "blackjackLobby");
}

KenoSubLobbyModel::KenoSubLobbyModel(const std::string& lobbyKey)
    : GenericSubLobbyModel(LayoutFor(lobbyKey, "KenoSubLobby"), SheetsFor(lobbyKey, 2)) {
    AddContainer(kMachineWidget, "Keno", "KenoLobbyWidget_layout_widget", "kenoLobby");
}

// The roulette room has the blackjack room's layout.
RouletteSubLobbyModel::RouletteSubLobbyModel() : GenericSubLobbyModel("BlackjackSubLobby", 1) {
    AddContainer(kMachineWidget, "Roulette", "RouletteLobbyWidget_layout_widget", "rouletteLobby");
}

// The scratchers room's own layout is the keno room's, with one sheet.
ScratchersSubLobbyModel::ScratchersSubLobbyModel(const std::string& lobbyKey)
    : GenericSubLobbyModel(LayoutFor(lobbyKey, "KenoSubLobby"), 1) {
    AddContainer(kMachineWidget, "Scratcher", "ScratcherLobbyWidget_layout_widget", "scratchersLobby").iconFontConfig =
        "SlotLobbyFontConfig.json";
}

} // namespace whitelabel
