// The bingo room's own handling of its page's messages: the game flow, buy-ins, carts, navigation and power-ups.

#include "casino/CasinoAccess.h"
#include "casino/CasinoTypes.h"
#include "casino/WLGameDelegate.h"
#include "core/TWGameDelegate.h"
#include "features/challenges/TWBingoAction.h"
#include "features/levels/TWLevelManager.h"
#include "foundation/TreeBuilders.h"
#include "foundation/TreeReaders.h"
#include "games/loaders/BingoMachineLoader.h"
#include "games/loaders/LoaderSteps.h"
#include "games/web/SpinGameManager.h"
#include "games/web/WebviewBaseScreen.h"
#include "lobby/catalogue/BingoMachineVO.h"
#include "lobby/catalogue/TWMachineManager.h"
#include "lobby/hud/TWGenericHud.h"
#include "services/ads/TWPlacementManager.h"
#include "services/ads/TWPlacementObject.h"
#include "services/analytics/AnalyticsAccess.h"
#include "services/analytics/TarnwickAnalyticsManager.h"
#include "services/device/TWGenericUtils.h"
#include "store/purchases/TWPowerUpsVO.h"
#include "store/sales/TWSalesManager.h"
#include "ui/popups/TWNetworkDisconnectPopup.h"
#include "ui/popups/TWPopupManager.h"

namespace whitelabel {

namespace {

using tarnwick::TrackingTarget;

// The key that PostToPage uses unless told otherwise: the name under which GenerateRoomData
// launches the page.
constexpr const char* kPageKey = "BINGO";
constexpr int kCartTrigger = 2;

using tarnwick::Analytics;

// Gives an empty text both for a room that the catalogue does not know and for a machine that is
// not a bingo room, since the cast yields null in either case.
std::string RoomName(const std::string& roomId) {
    const auto* room = dynamic_cast<tarnwick::BingoMachineVO*>(
        tarnwick::TWMachineManager::GetInstance()->GetMachineData(roomId, tarnwick::TWMachineCategory::Bingo));
    return room ? room->GetMachineAnalyticsName() : std::string();
}

// The balance, experience and secondary currency are read at the moment of the call, so call this
// after a booking that the report should include and before one that it should not.
void TrackRoundAction(const std::string& action, const std::string& value, const std::string& room,
                      const std::string& extra = {}) {
    Analytics().TrackBingoGameActionWithRoundID(action, value, room, CoinsText(), XpText(), SecondaryText(),
                                                TrackingTarget::All, extra);
}

void TrackGameAction(const std::string& action, const std::string& value, const std::string& room) {
    Analytics().TrackBingoGameAction(action, value, room, CoinsText(), XpText(), SecondaryText(), TrackingTarget::All,
                                     "");
}

void TrackBingoPlayerAction(const std::string& action, const std::string& label, const std::string& room,
                            const std::string& value) {
    Analytics().TrackInhousePlayerAction(action, label, room, value, CoinsText(), XpText(), SecondaryText(),
                                         TrackingTarget::All, "");
}

void PostToPage(const std::string& name, const std::string& message, const std::string& key = kPageKey) {
    dorodavir::SpinGameManager::PostMessageToTWMachines(name, message, PlayerKey(), key);
}

void ShowCart(const char* cart, bool flag) {
    tarnwick::TWSalesManager::GetInstance()->ShowPurchaseCart(cart, flag, GameDelegate().getActiveScreenName(),
                                                              kCartTrigger, false);
}

} // namespace

// Acts on one message of the page, then passes it to the casino's common handling unless handOn
// was cleared. The tests run from top to bottom and the first match wins. Those with Contains also
// accept longer names that include the text, so a new event name has to be checked against the
// branches above its own.
void BingoMachineLoader::HandleMachineEvent(EngineDictionary* event) {
    // Holds a reference for the whole call: a handler can lead to Retire, which drops keepAlive,
    // and the members are still needed after it returns.
    const Ref<BingoMachineLoader> keep = this;
    const std::string eventName = tree::Text(event, "event");
    bool handOn = true;
    if (Contains(eventName, "enable_hud")) {
        Casino().EnableAllHUDButtons();
    } else if (eventName == "exit_machine") {
        GameDelegate().setActiveScreenName("BingoMachine");
        GameDelegate().HandleHudButtons(tarnwick::TWGameDelegate::kBackButton);
    } else if (Contains(eventName, "machine_result")) {
        EngineDictionary* first = tree::Dictionary(tree::At(tree::Array(event, "param"), 0));
        // A "show_hud" with subCategory "1" is kept from the common handling, and Category leaves
        // the HUD alone for it too. Only the first element of "param" decides this; with "0", for
        // example, the event is handed on and ShowHud runs.
        handOn = !(tree::Text(first, "category") == "show_hud" && tree::Text(first, "subCategory") == "1");
        ResultMessages(event);
    } else if (Contains(eventName, "machine_loaded")) {
        if (WLGameDelegate* casino = CasinoDelegate()) casino->setMachineLoaded(true);
        dorodavir::WebviewBaseScreen::UnloadURLInBackground();
        velisto::TWGenericUtils::SetAutomaticSleepModeDisable(true);
    } else if (Contains(eventName, "out_of_currency")) {
        // Running out of another currency is left entirely to the common handling below.
        if (tree::Text(tree::Dictionary(event, "param"), "currency") == "powerups") {
            if (tarnwick::TWGenericHud* hud = GenericHud()) hud->setDisableUpdate(false);
            ShowCart("powerup", true);
        }
    } else if (Contains(eventName, "send_bingo_data_after_purchase")) {
        SetBingoDataToMachine();
    } else if (Contains(eventName, "send_bingo_data_to_content")) {
        PostToPage("PURCHASE_SUCESS_DATA", "result updated");
    }
    // The common handling comes last, so it sees the player record and the HUD as this room's
    // handlers left them.
    if (handOn) Casino().ProcessTWHTMLEvents(event);
}

// Splits a result message into its elements. ElementTests runs for each dictionary in "param",
// while SubCategory and Category look at the first one only, in that order. One message can
// therefore act in all three, for example through a subCategory "blob_Sync" next to a category
// "roundComplete".
void BingoMachineLoader::ResultMessages(EngineDictionary* event) {
    SetFirstPlayed(PlayerRecord().bingoStats);
    EngineArray* elements = tree::Array(event, "param");
    EngineDictionary* first = tree::Dictionary(tree::At(elements, 0));
    // An empty "param", or one whose first element is not a dictionary, ends here with nothing
    // tracked or refreshed.
    if (!first) return;
    // The room is taken from the first element and serves for the reports of all the others.
    const std::string roomName = RoomName(tree::Text(first, "machine_identifier"));
    for (const Ref<EngineDictionary>& element : tree::Each<EngineDictionary>(elements)) {
        ElementTests(element, roomName);
    }
    if (!tree::Text(first, "subCategory").empty()) SubCategory(first);
    if (!tree::Text(first, "category").empty()) Category(first, elements, roomName);
}

// Handles what may stand at any position of the message. The three tests are independent of one
// another, so one element can match by category, by subCategory and by action at once.
void BingoMachineLoader::ElementTests(EngineDictionary* element, const std::string& roomName) {
    const std::string category = tree::Text(element, "category");
    if (category == "SMART_FOX_CONNECTION_LOST") {
        if (velisto::TWGenericUtils::IsConnectedToNetwork())
            tarnwick::TWPopupManager::GetInstance()->AddPopup(MakeRef<velisto::TWNetworkDisconnectPopup>().Get(), true);
        const std::string machine = ActiveMachineName();
        PostToPage("TW_CONNECTION_LOST", "NetworkLost", machine);
        PostToPage("TW_CONNECTION_RETRY", "NetworkRetry", machine);
    } else if (category == "CONNECTION_LOST_REFRESH") {
        Refresh(&BingoMachineLoader::RefreshUserDataAfterSaving);
    }
    if (tree::Text(element, "subCategory") == "rank") {
        const std::string round = std::to_string(tree::Int(element, "param"));
        // One report goes out for each rank in "value". With "param" 7 and "value" [1, 3], the
        // actions are "bingo_win_1" and "bingo_win_3", both with the value "7".
        for (EngineObject* rank : tree::Children(tree::Array(element, "value"))) {
            TrackRoundAction("bingo_win_" + std::to_string(tree::Int(rank)), round, roomName);
        }
    }
    if (Contains(tree::Text(element, "action"), "session_quit")) {
        Refresh(&BingoMachineLoader::RefreshUserDataAfterSaving);
    }
}

// Acts on the first element's subCategory, whatever its category is. Category reads the same field
// again for some of its own cases, so a new name here must not clash with one of those.
void BingoMachineLoader::SubCategory(EngineDictionary* first) {
    const std::string subCategory = tree::Text(first, "subCategory");
    if (subCategory == "blob_Sync") {
        // A sync that rewards are waiting for gets the fuller handling once. The flag is cleared
        // before the call, so the next "blob_Sync" takes the plain refresh unless the flag has
        // been set again in the meantime.
        if (rewardsSyncPending) {
            rewardsSyncPending = false;
            HandleBlobSyncRefresh();
        } else {
            PlainRefresh();
        }
        // The page is sent its data after either kind of refresh has been started.
        SetBingoDataToMachine();
    } else if (subCategory == "start") {
        // The cost is the one that BuyIn stored. LoadMachine sets it to 0, so a start with no paid
        // buy-in before it reports no coin sink.
        if (pendingCardCost >= 1) {
            Casino().TriggerMachineEventCoinSink("card_select", pendingCardCost, GameDelegate().getActiveScreenName(),
                                                 "");
        }
    } else if (subCategory == "chat_button") {
        TrackGameAction("chat_button", tree::Text(first, "action"), tree::Text(first, "machine_identifier"));
    } else if (subCategory == "cart") {
        ShowCart("powerup", true);
    }
}

// Acts on the first element's category, with at most one branch per message; an unknown category
// does nothing. The HUD may be missing, so each branch tests it before use.
void BingoMachineLoader::Category(EngineDictionary* first, EngineArray* elements, const std::string& roomName) {
    const std::string category = tree::Text(first, "category");
    const std::string subCategory = tree::Text(first, "subCategory");
    const std::string action = tree::Text(first, "action");
    tarnwick::TWGenericHud* hud = GenericHud();
    if (category == "bingoCardStatus") {
        if (subCategory == "badBingo") {
            if (hud) hud->setDisableUpdate(false);
            TrackRoundAction("bingo_bad", tree::Text(first, "value"), roomName);
        } else if (subCategory == "buyBack") {
            TrackRoundAction("bingo_bad", tree::Text(first, "value"), roomName);
        } else if (subCategory == "bingoWin") {
            velisto::TWPlacementManager& placements = *velisto::TWPlacementManager::GetInstance();
            // A win is announced to the placements twice, as an event and as a condition, both
            // under the name "Bingo".
            placements.NotifyEventTriggerToPlacementManager(MakeRef<velisto::TWPlacementObject>("Bingo"));
            placements.NotifyConditionTriggerToPlacementManager("Bingo");
        }
    } else if (category == "buyIn") {
        BuyIn(first, roomName);
    } else if (category == "loading_started" || category == "hide_hud") {
        // The native HUD gives way to the page while it loads. ShowHud is the counterpart, and the
        // flag has to change along with the visible state in both.
        if (hud) {
            hud->HideNativeHUD();
            hud->setIsHUDHidden(true);
        }
    } else if (category == "game_action") {
        // Skips a message without an "action" field, as GameAction tells its cases apart by that
        // field alone.
        if (tree::Has(first, "action")) GameAction(first, roomName);
    } else if (category == "show_hud") {
        if (subCategory != "1") ShowHud();
    } else if (category == "chat") {
        if (action == "chat_message_sent") TrackGameAction("chat_button", "send", roomName);
    } else if (category == "chat_button_clicked") {
        TrackGameAction("chat_button", "click", roomName);
    } else if (category == "SHOW_DAUB_ALERT_POPUP") {
        ShowCart("daubAlert", false);
    } else if (category == "SHOW_POWERUP_CART") {
        ShowCart("powerup", false);
    } else if (category == "player_action") {
        if (action == "session_quit") {
            // The quit is reported before ResetRoundID, while the round that it belongs to still
            // has its ID.
            TrackBingoPlayerAction("round_quit", tree::Text(first, "screen_name"), roomName,
                                   tree::Text(first, "card_count"));
            Analytics().ResetRoundID();
        }
    } else if (category == "back_button_clicked") {
        tarnwick::TWGame::GetInstance()->LoadScreen("main_lobby", true);
        Analytics().TrackGameStop("", roomName, CoinsText(), XpText(), SecondaryText(), "", "");
    } else if (category == "settings_button_clicked") {
        tarnwick::TWGame::GetInstance()->LoadPopup("SettingsPopUp", true, false);
    } else if (category == "quest_data") {
        QuestData(first);
    } else if (category == "gamePlay") {
        if (tree::Text(first, "currency") == "powerups") UsePowerup(first, roomName);
    } else if (category == "show_level_up_popup_in_client") {
        tarnwick::TWLevelManager::GetInstance()->TriggerLevelUpEvent();
    } else if (category == "on_round_complete_collect") {
        if (hud) {
            // Updates are allowed again before the refresh is asked for, so that the refresh does
            // not meet the block.
            hud->setDisableUpdate(false);
            hud->RefreshHUD(true);
        }
    } else if (category == "roundComplete") {
        RoundComplete(first, roomName);
    } else if (category == "levelData_request") {
        SetBingoDataToMachine();
    } else if (category == "SpinWheel") {
        SpinWheel(elements);
    }
}

// Brings the native HUD back after the loading or a "hide_hud". The REFRESH_HUD event is sent even
// when there is no native HUD; the remaining steps need one.
void BingoMachineLoader::ShowHud() {
    tarnwick::TWGame::GetInstance()->HandleEvent("REFRESH_HUD");
    tarnwick::TWGenericHud* hud = GenericHud();
    if (!hud) return;
    hud->setIsHUDHidden(false);
    hud->ShowNativeHUD();
    hud->RefreshHUD(false);
    hud->EnableAllButtons();
}

// Books the purchase of cards. A timeout only refreshes the player's data, and a message whose
// type is not "sink" costs nothing. For a sink, the cost is stored for the later "start" message,
// entered in the round's result, shown on the balance and reported.
void BingoMachineLoader::BuyIn(EngineDictionary* first, const std::string&) {
    // Taken before the tests below, so a timeout or a message that is not a sink also restarts the
    // loading time that GameAction measures.
    buyInTime = PlayerService().GetCurrentServerTime();
    const std::string subCategory = tree::Text(first, "subCategory");
    if (subCategory == "buyIn_timeout") {
        Refresh(&BingoMachineLoader::RefreshUserDataForUIUpdate);
        return;
    }
    if (tree::Text(first, "type") != "sink") return;
    const std::int64_t cost = tree::Int64(first, "value");
    pendingCardCost = cost;
    // The result exists between LoadMachine and UnloadMachine. Each paid buy-in overwrites the bet
    // and clears the win, so amounts do not add up across buy-ins.
    if (metaGameResult) {
        metaGameResult->betAmount = cost;
        metaGameResult->winAmount = 0;
    }
    if (WLGameDelegate* casino = CasinoDelegate()) casino->RoomActionStarted();
    // The room's game server has taken the cards from the balance already: the spend is only shown, and the next
    // delta save carries nothing for it.
    PlayerRecord().AddCoinOffsetForDisplay(-cost);
    // Adds nothing to the balance itself. For a cost of 500, the line above has already put -500
    // into the display offset, and passing the cost here as well would count it twice.
    Casino().AddPrimaryCurrency(0);
    const std::string room = tree::Text(first, "machine_identifier");
    Casino().TriggerMachineEventCoinSink("card_select", cost, room, subCategory);
    Analytics().TrackCardSelect("", room, subCategory, CoinsText(), std::to_string(PlayerRecord().GetXp()),
                                SecondaryText(), TrackingTarget::All);
}

// Marks the start and the end of play within a round. The start clears away what is left from
// before, and the end lets the HUD update again and announces the finished game only if a quest
// action is waiting.
void BingoMachineLoader::GameAction(EngineDictionary* first, const std::string& roomName) {
    const std::string action = tree::Text(first, "action");
    if (action == "game_play_start") {
        // Popups still queued would otherwise come up over the game that is starting.
        tarnwick::TWPopupManager::GetInstance()->RemoveAllPopupsFromQueue();
        // The time from the last buy-in message to the start of play, by the server's clock: a
        // buy-in at 1000 and a start at 1012 give 12.
        const std::int64_t loadTime = PlayerService().GetCurrentServerTime() - buyInTime;
        TrackBingoPlayerAction("game_play", "load_time", roomName, std::to_string(loadTime));
        TrackBingoPlayerAction("round_start", "", roomName, tree::Text(first, "card_count"));
        // An action left from an earlier round must not make this round's end send
        // BINGO_GAMEPLAY_END.
        pendingQuestAction = nullptr;
    } else if (action == "game_play_end") {
        if (tarnwick::TWGenericHud* hud = GenericHud()) hud->setDisableUpdate(false);
        // The challenges count the game from the same result themselves, once the record has been saved, so it is
        // not offered to the quests here as well.
        if (!pendingQuestAction) return;
        tarnwick::TWGame::GetInstance()->HandleEvent("BINGO_GAMEPLAY_END");
    }
}

// Books one power-up per message, whose id arrives in subCategory rather than in a field of its
// own.
void BingoMachineLoader::UsePowerup(EngineDictionary* first, const std::string& roomName) {
    const std::string id = tree::Text(first, "subCategory");
    // The record is updated before the sheet is searched, so an id missing from the sheet is still
    // booked and only its report is left out.
    PlayerRecord().UpdatePowerup(tree::MakeDictionary({{id, 1}}));
    const auto powerups = GameData().GetVOMap<velisto::TWPowerUpsVO>("powerups", "id");
    const auto found = powerups.find(id);
    // A power-up that the sheet does not know has no analytics name to report.
    if (found != powerups.end()) TrackRoundAction("powerup_activated", found->second->analyticsID, roomName);
}

} // namespace whitelabel
