/*
 * Gathers the text constants that name event types and their parameters, grouped by what the
 * parameter describes. The trigger methods pass them on as std::string, and TriggerGameEvent joins
 * type and parameter with an underscore into a rule key, so changing a text here changes the key
 * that is looked up. The structs have only static members and need no instance. Compared with a
 * std::string, == looks at the text; between two of these pointers it looks at the addresses.
 */
#pragma once

namespace tarnwick {

/// The words in which the game reports what the player does to the events service: an event type and a parameter.
struct TWPlatformEvents {
    // None of these texts holds an underscore, so the first underscore of a joined key ends the
    // type: EnterScreen_MainLobby_Launch is EnterScreen with MainLobby_Launch.
    struct EventType {
        static constexpr const char* GAME_LAUNCH = "GameLaunch";
        static constexpr const char* GAME_ENTER = "GameEnter";
        static constexpr const char* GAME_COMPLETE = "GameComplete";
        static constexpr const char* GAME_EXIT = "GameExit";
        static constexpr const char* ENTER_SCREEN = "EnterScreen";
        static constexpr const char* EXIT_SCREEN = "ExitScreen";
        static constexpr const char* RETURN_TO_SCREEN = "ReturnToScreen";
        static constexpr const char* POPUP_OPEN = "PopupOpen";
        static constexpr const char* POPUP_CLOSE = "PopupClose";
        static constexpr const char* BONUS_COLLECT = "BonusCollect";
        // The text differs from the constant's name, so a search for one does not find the other.
        static constexpr const char* EARN_COINS_AD = "ClickToWatchAd";
        static constexpr const char* OOC_MOMENT = "OOCMoment";
        static constexpr const char* LOC_MOMENT = "LOCMoment";
        static constexpr const char* CLICK_TO_WATCH_SURVEY = "ClickToWatchSurvey";
        static constexpr const char* SUBSCRIPTION_AFTER_NPS = "SubscriptionAfterNps";
        static constexpr const char* SUBSCRIPTION_BEFORE_NPS = "SubscriptionBeforeNps";
        // A third text beside OOCMoment and LOCMoment; EndCoinMomentIfNothingOpened tests for
        // those two and does not react to this one.
        static constexpr const char* OOC_LOC_MOMENT = "ooclocmoment";
        // Reported with a fixed parameter of their own.
        static constexpr const char* SLOT_SPIN = "SlotSpin";
        // Poker and blackjack both send HandsPlayed, keno and bingo both send RoundsPlayed, so
        // only the type tells them apart.
        static constexpr const char* POKER_HAND = "PokerHand";
        static constexpr const char* BLACKJACK_HAND = "BlackjackHand";
        static constexpr const char* KENO_DRAW = "KenoDraw";
        static constexpr const char* BINGO_ROUND = "BingoRound";
    };

    struct ScreenName {
        // Begins with the text of MAIN_LOBBY, so the two must be compared as whole strings, not by
        // prefix.
        static constexpr const char* MAIN_LOBBY_LAUNCH = "MainLobby_Launch";
        static constexpr const char* MAIN_LOBBY = "MainLobby";
        static constexpr const char* SLOTS_LOBBY = "SlotsLobby";
        static constexpr const char* POKER_LOBBY = "PokerLobby";
        static constexpr const char* BINGO_LOBBY = "BingoLobby";
        static constexpr const char* KENO_LOBBY = "KenoLobby";
        static constexpr const char* BLACKJACK_LOBBY = "BlackjackLobby";
        static constexpr const char* ROULETTE_LOBBY = "RouletteLobby";
        // Ends with the text of BINGO_LOBBY, so a substring search for BingoLobby would find this
        // one too.
        static constexpr const char* KENOBINGO_LOBBY = "KenoBingoLobby";
        static constexpr const char* TABLEGAMES_LOBBY = "TableGamesLobby";
        static constexpr const char* TOURNAMENT_LOBBY = "TournamentLobby";
        // Plural here, while the game type and the bonus type are Scratcher.
        static constexpr const char* SCRATCHER_LOBBY = "ScratchersLobby";
        static constexpr const char* VIP_LOBBY = "VIPLobby";
        static constexpr const char* GOLD_PARLOR = "GoldParlor";
        static constexpr const char* CARD_SELECTION = "CardSelection";
    };

    struct PopupName {
        static constexpr const char* PURCHASE_CART = "PurchaseCart";
        static constexpr const char* OOC = "OOC";
        static constexpr const char* LOC = "LOC";
        static constexpr const char* FB_CONNECT = "FBConnect";
        static constexpr const char* SETTINGS = "Settings";
        static constexpr const char* APP_INBOX = "AppInbox";
        static constexpr const char* BONUS_POPUP = "BonusPopup";
        static constexpr const char* DON_2_CHANCE = "DONSecondChance";
        static constexpr const char* PURCHASE_DISABLED = "PurchaseDisabled";
        static constexpr const char* HOURLY_BONUS = "HourlyBonus";
        static constexpr const char* LEVEL_UP = "LevelUp";
        // This text and the next are in lower case, so they cannot be built by adding a suffix to
        // OOC or LOC above.
        static constexpr const char* OOC_CAROUSEL = "ooc_carousel";
        static constexpr const char* LOC_CAROUSEL = "loc_carousel";
        static constexpr const char* SALES = "Sales";
        static constexpr const char* NPS = "NPS";
        static constexpr const char* NPS_OT = "NPS_OT";
        static constexpr const char* OOC_FIRST_FLOW = "OOCFirstFlow";
        static constexpr const char* OOC_SUBSEQUENT_FLOW = "OOCSubsequentFlow";
        static constexpr const char* LOC_FIRST_FLOW = "LOCFirstFlow";
        // What TriggerOOC sends once subsequentOOCFlowEnabled is set; before that it sends
        // OOC_FIRST_FLOW.
        static constexpr const char* SALE_SUBSEQUENT_FLOW = "SaleSubsequentFlow";
        static constexpr const char* GIFT_WATCH_AD = "GiftWatchAd";
        static constexpr const char* GIFT_CENTER = "GiftCenter";
        static constexpr const char* SUBSCRIPTION = "Subscription";
    };

    // Values for the gameType argument of the enter, complete and exit triggers, which pass the
    // text on unchanged.
    struct GameType {
        static constexpr const char* SLOTS = "Slots";
        static constexpr const char* POKER = "Poker";
        static constexpr const char* BINGO = "Bingo";
        static constexpr const char* KENO = "Keno";
        static constexpr const char* BLACKJACK = "Blackjack";
        static constexpr const char* ROULETTE = "Roulette";
        static constexpr const char* SCRATCHER = "Scratcher";
    };

    // Values for TriggerBonusCollect. Scratcher is also a game type and FBConnect also a popup
    // name, so a parameter has a clear meaning only together with its event type.
    struct BonusType {
        static constexpr const char* DAILY = "Daily";
        static constexpr const char* HOURLY = "Hourly";
        static constexpr const char* SCRATCHER = "Scratcher";
        static constexpr const char* WHEEL = "Wheel";
        static constexpr const char* FB_CONNECT = "FBConnect";
        static constexpr const char* WELCOME = "Welcome";
        // Starts with the text of DAILY, so a prefix test for Daily would match it as well.
        static constexpr const char* QUEST = "DailyQuest";
    };
};

} // namespace tarnwick
