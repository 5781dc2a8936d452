/*
 * Checks the data that the lobby factories hand to the rooms, without drawing any room: the hourly
 * bonus sum, the container of each single room, and the strips and starting tab of the tabbed
 * rooms. Models come from two factories, the app's in sunnyCove and the casino's in whitelabel,
 * and some tests ask both. Each test makes a model by name, casts it to the expected type and
 * reads its containers by key. Those containers belong to the model, so the model has to outlive
 * the pointers taken from it.
 */
#include "core/TWGame.h"
#include "foundation/TreeReaders.h"
#include "lobby/icons/TWIconContainerData.h"
#include "lobby/screens/GenericSubLobbyModel.h"
#include "lobby/screens/LobbyFactory.h"
#include "lobby/screens/MainLobbyHUD.h"
#include "lobby/screens/TWSubLobbyTabbedWidget.h"
#include "tests/support/PopupTest.h"

namespace {

using LobbyModelsTest = test::PopupTest;

// The percentage is added to the base, and only a raise is rounded up to hundreds: 1000 at 25% is
// 1250 and becomes 1300, while 1000 at 10% is already 1100 and stays. A raised zero still gives
// 100. With no raise the base is returned as it is, and a negative percentage only drops the
// fraction: 1234 at -5% is 1172.3 and becomes 1172.
TEST(HourlyBonusAmount, RisesWithTheTierAndRoundsARaisedAmountUpToHundreds) {
    struct Row {
        std::int64_t base;
        float percent;
        std::int64_t amount;
    };
    for (const Row& row : {Row{1000, 0, 1000}, Row{1000, 25, 1300}, Row{1000, 10, 1100}, Row{50, 10, 100},
                           Row{0, 10, 100}, Row{1234, -5, 1172},
                           // Beyond 32 bits: single precision makes 2,362,232,064 and 5,249,999,872 of these.
                           Row{2147483648, 10, 2362232100}, Row{5000000000, 5, 5249999900}}) {
        SCOPED_TRACE(testing::Message() << row.base << " at " << row.percent << "%");
        // The largest rows pin the single-precision product as well as the rounding. 5,000,000,000
        // raised by 5% is 5,250,000,000 on paper, but the product is 5,249,999,872, which goes up
        // to 5,249,999,900. Working in double precision would change these amounts.
        EXPECT_EQ(sunnyCove::MainLobbyHUD::HourlyBonusAmount(row.base, row.percent), row.amount);
    }
}

// What one room's main container is expected to hold: the controller that runs it, the sheet that
// lists its machines and the layout of its icons.
struct RoomRow {
    const char* id;
    const char* controller;
    const char* sheet;
    const char* iconLayout;
};

// The app's rows, which the app's hook gives before the casino's.
TEST_F(LobbyModelsTest, EachRoomDescribesItsMainContainer) {
    for (const RoomRow& row : {
             RoomRow{"SLOTS", "SlotWidgetContoller", "slotsLobby", "IconSmall_layout_widget"},
             RoomRow{"BLACKJACK", "BlackjackWidgetContoller", "tableGamesLobby", "KenoIconBig_layout_widget"},
             RoomRow{"ROULETTE", "RouletteWidgetContoller", "rouletteLobby", "KenoIconBig_layout_widget"},
             RoomRow{"SCRATCHERS", "ScratcherWidgetContoller", "scratchersLobby", "ScratcherIconBig_layout_widget"},
             RoomRow{"KENO", "KenoWidgetContoller", "kenoLobby", "KenoIconBig_layout_widget"},
             RoomRow{"BINGO", "BingoWidgetContoller", "bingoLobby", "BingoIconBig_layout_widget"},
         }) {
        SCOPED_TRACE(row.id);
        const auto model = sunnyCove::CreateLobbyModel(row.id);
        // The cast gives null both when the factory made nothing and when it made another kind of
        // model, so the one assertion below covers both cases.
        const auto* room = dynamic_cast<const whitelabel::GenericSubLobbyModel*>(model.get());
        ASSERT_TRUE(room);
        EXPECT_EQ(room->getSublobbyMusic(), "SubLobby_BGM.mp3");
        const tarnwick::TWIconContainerData* main = room->GetWidgetData("LobbyMachineWidget");
        ASSERT_TRUE(main);
        EXPECT_EQ(main->controllerName, row.controller);
        EXPECT_EQ(main->machineSheet, row.sheet);
        EXPECT_EQ(main->iconLayout, row.iconLayout);
    }
    // The app's factory has no poker room and answers with null; the poker model comes from the
    // casino's factory, as the next test shows.
    EXPECT_FALSE(sunnyCove::CreateLobbyModel("POKER"));
}

// A strip can carry a ready list of machines or just the name of a sheet to read them from. With
// no play history the list is absent, so the sheet name has to be there for the strip to have a
// source.
TEST_F(LobbyModelsTest, ThePokerRoomFallsBackToItsSheetsForEmptyStrips) {
    const auto model = whitelabel::CreateLobbyModel("POKER");
    const auto* room = dynamic_cast<const whitelabel::GenericSubLobbyModel*>(model.get());
    ASSERT_TRUE(room);
    EXPECT_EQ(room->GetWidgetData("LobbyMachineWidget")->controllerName, "PokerWidgetScrollerContoller");
    const tarnwick::TWIconContainerData* mostPlayed = room->GetWidgetData("MostPlayedMachineWidget");
    ASSERT_TRUE(mostPlayed);
    // A new player has played nothing.
    EXPECT_FALSE(mostPlayed->machineDictionary);
    EXPECT_EQ(mostPlayed->machineSheet, "pokerLobbyMostPlayed");
    EXPECT_EQ(mostPlayed->analyticsName, "most_played");
    // An unknown key gives null and not an empty container, so callers have to check before they
    // use the result.
    EXPECT_EQ(room->GetWidgetData("Nothing"), nullptr);
}

// Tabs count from 0. The slots room starts on tab 1 when the subtype is empty or names no tab, as
// "7" does with four tabs, while "2" picks tab 2. The poker room starts on tab 0 when it is empty,
// and otherwise goes by the kind of game at the start of the subtype: "DOD" gives 3 and "MPP_2"
// gives 2.
TEST_F(LobbyModelsTest, TheTabbedRoomsStartOnTheTabThatTheMachineSubtypeNames) {
    struct Row {
        const char* widget;
        const char* subtype;
        int tab;
    };
    for (const Row& row :
         {Row{"SlotsLobbyWidget", "", 1}, Row{"SlotsLobbyWidget", "2", 2}, Row{"SlotsLobbyWidget", "7", 1},
          Row{"PokerLobbyWidget", "", 0}, Row{"PokerLobbyWidget", "DOD", 3}, Row{"PokerLobbyWidget", "MSPT_1", 1},
          Row{"PokerLobbyWidget", "MPP_2", 2}, Row{"PokerLobbyWidget", "CP_1", 0}}) {
        SCOPED_TRACE(testing::Message() << row.widget << " after \"" << row.subtype << "\"");
        // The subtype is state shared by the whole game, so each row sets it, even to empty,
        // before its model is made. Otherwise a row would inherit the tab of the row before it.
        tarnwick::TWGame::GetInstance()->setCurrentMachineSubType(row.subtype);
        const auto model = whitelabel::CreateLobbyModel(row.widget);
        const auto* tabs = dynamic_cast<const tarnwick::TWSubLobbyTabbedWidgetModel*>(model.get());
        ASSERT_TRUE(tabs);
        EXPECT_EQ(tabs->GetTabID(), row.tab);
        EXPECT_EQ(tabs->GetWidgetDataSource()->Count(), 4);
    }
}

// Each strip of a tabbed room is laid out by a container layout of its own; what is not listed keeps its default, so
// no strip names itself for analytics. The app's hook gives the slots room the same strips.
TEST_F(LobbyModelsTest, EachTabOfATabbedRoomHasAContainerLayoutOfItsOwn) {
    // One strip: the key under which the model stores it, followed by the values expected in its
    // container.
    struct Row {
        const char* key;
        const char* container;
        const char* controller;
        const char* layout;
        const char* iconFont;
        const char* sheet; // for the poker strips, which always read theirs
    };
    constexpr const char* kSlotsFont = "SlotLobbyFontConfig.json";
    constexpr const char* kPokerFont = "MainLobbyIconWidgetFontConfig.json";
    constexpr const char* kPokerLayout = "PokerLobbyScrollerWidget_layout_widget";
    const std::pair<const char*, std::vector<Row>> kRooms[] = {
        {"SlotsLobbyWidget",
         {
             {"FeaturedWidgetScroller", "FeaturedWidgetContainer", "FeaturedWidgetScrollerContoller",
              "FeaturedScrollerWidget", kSlotsFont, nullptr},
             {"SlotsWidgetScroller", "SlotsWidgetContainer", "SlotsWidgetScrollerContoller", "SlotsLobbyScrollerWidget",
              kSlotsFont, nullptr},
             {"FavoritesWidgetScroller", "FavoritesWidgetContainer", "FavoritesWidgetScrollerContoller",
              "FavoritesScrollerWidget", kSlotsFont, nullptr},
             {"VIPWidgetScroller", "VIPWidgetContainer", "VIPWidgetScrollerContoller", "SlotsVipScrollerWidget",
              kSlotsFont, nullptr},
         }},
        {"PokerLobbyWidget",
         {
             {"CPWidgetScroller", "CPWidgetContainer", "CPWidgetScrollerContoller", kPokerLayout, kPokerFont,
              "pokerCPLobby"},
             {"MSPWidgetScroller", "MSPWidgetContainer", "MSPWidgetScrollerContoller", kPokerLayout, kPokerFont,
              "pokerMSPLobby"},
             {"MPPWidgetScroller", "MPPWidgetContainer", "MPPWidgetScrollerContoller", kPokerLayout, kPokerFont,
              "pokerMPPLobby"},
             {"DODWidgetScroller", "DODWidgetContainer", "DODWidgetScrollerContoller", kPokerLayout, kPokerFont,
              "dodLobby"},
         }},
    };
    for (const auto& [widget, rows] : kRooms) {
        // Holds the models for the whole check, because the strips read below are pointers into
        // them.
        std::vector<std::unique_ptr<velisto::TWWidgetModel>> models;
        models.push_back(whitelabel::CreateLobbyModel(widget));
        // The slots room is made a second time by the app's factory and held against the same
        // rows, so a change to one factory alone fails here. The name is turned into a string
        // because comparing two character pointers would compare addresses.
        if (std::string(widget) == "SlotsLobbyWidget") models.push_back(sunnyCove::CreateLobbyModel(widget));
        for (const auto& model : models) {
            const auto* tabs = dynamic_cast<const tarnwick::TWSubLobbyTabbedWidgetModel*>(model.get());
            ASSERT_TRUE(tabs);
            for (const Row& row : rows) {
                SCOPED_TRACE(testing::Message() << widget << " " << row.key);
                const auto* strip = tree::Object<tarnwick::TWIconContainerData>(tabs->GetWidgetDataSource(), row.key);
                ASSERT_TRUE(strip);
                EXPECT_EQ(strip->containerName, row.container);
                EXPECT_EQ(strip->controllerName, row.controller);
                EXPECT_EQ(strip->layoutName, row.layout);
                EXPECT_EQ(strip->iconFontConfig, row.iconFont);
                EXPECT_TRUE(strip->centerAlignIcons);
                EXPECT_EQ(strip->analyticsName, "");
                // Slots rows leave the sheet null, which skips the checks that apply to poker
                // strips only.
                if (row.sheet) {
                    EXPECT_EQ(strip->machineSheet, row.sheet);
                    EXPECT_EQ(strip->iconLayout, "PokerLobbyIconBig_layout_widget");
                    EXPECT_EQ(strip->unlockPrefix, "");
                    EXPECT_EQ(strip->betSheetName, "");
                }
            }
        }
    }
}

} // namespace
