/*
 * Opens a poker machine by its id, builds the web page address it starts with, and turns the
 * page's messages into player statistics and analytics. LoadMachine finds the catalogue entry,
 * works out its variant and bets, and then either hands over to OpenDoubleOrNothing or completes a
 * launch record, whose address comes from BuildInHouseUrl for in-house packages. Once the page
 * runs, HandleMachineEvent sorts its messages by event name and afterwards passes them to the
 * casino. The methods keep nothing in the loader itself: what they share sits in the poker data
 * manager, the player record and the active machine.
 */
#include "games/loaders/PokerMachineLoader.h"

#include "casino/CasinoAccess.h"
#include "casino/WLGameDelegate.h"
#include "casino/WLUtility.h"
#include "data/config/ExternalGamesConfigVO.h"
#include "data/config/TWCoinPackageVO.h"
#include "display/EngineUtils.h"
#include "engine/base/Log.h"
#include "features/leaderboards/TWLeaderboardManager.h"
#include "foundation/Base64.h"
#include "foundation/TreeBuilders.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSJSONParser.h"
#include "foundation/VLSString.h"
#include "foundation/VLSUtils.h"
#include "games/loaders/LoaderSteps.h"
#include "games/loaders/MPPDataManager.h"
#include "games/web/SpinGameBaseScreen.h"
#include "games/web/SpinGameManager.h"
#include "lobby/catalogue/PokerMachineVO.h"
#include "lobby/catalogue/TWMachineManager.h"
#include "services/ads/TWPlatformEventManager.h"
#include "services/analytics/AnalyticsAccess.h"
#include "services/analytics/TarnwickAnalyticsManager.h"
#include "services/device/TWGenericUtils.h"
#include "store/purchases/TWInAppManager.h"

#include <algorithm>
#include <array>

namespace whitelabel {

namespace {

using dorodavir::GamePackageType;
using dorodavir::SpinGameManager;
using tarnwick::TrackingTarget;
using tarnwick::TWMachineCategory;

constexpr const char* kClassicPokerFolder = "TWCP";
// Indexed by the position of a strike entry in the game result, so the order matters: entry 0 is
// reported as 1X and entry 3 as 8X.
constexpr std::array kStrikeLevels = {"1X", "2X", "4X", "8X"};
constexpr int kMultiStrikeMultiplier = 4;
constexpr int kTrioMultiplier = 12;

using tarnwick::Analytics;

MPPDataManager& Poker() { return *MPPDataManager::GetInstance(); }

/// The double-or-nothing game's HUD over a portrait page, in device pixels.
int DoubleOrNothingHudHeight() {
    const velisto::EngineUtils& engine = *velisto::EngineUtils::GetInstance();
    int height = 34;
    if (engine.getIsIPhoneX() || engine.getIsIPhone5()) height = 32;
    // Tested last, so the tablet height replaces whatever the phone tests chose: 32 for the two
    // phone kinds above, 64 for either iPad kind, and 34 when no test holds.
    if (engine.getIsHDIpad() || engine.getIsIPad()) height = 64;
    return height;
}

} // namespace

// The order of the tests decides when a category holds more than one code: one with both MPP and
// CP is multi-play, because MPP is asked first. A new code that contains an existing one, or is
// contained in one, has to be placed with that in mind.
CurrentHTMLGameType PokerMachineLoader::VariantOf(const std::string& category) {
    // The trio's code holds the plain multi-strike's, so it goes first.
    if (Contains(category, "MSPT")) return CurrentHTMLGameType::MultiStrikeTrio;
    if (Contains(category, "MSP")) return CurrentHTMLGameType::MultiStrike;
    if (Contains(category, "MPP")) return CurrentHTMLGameType::MultiPlay;
    if (Contains(category, "CP")) return CurrentHTMLGameType::ClassicPoker;
    if (Contains(category, "DOD")) return CurrentHTMLGameType::DoubleOrNothing;
    return CurrentHTMLGameType::MultiStrike;
}

// Returns the identifier of the opened machine, or an empty string with nothing opened when the id
// is unknown. With deferShow set, the double-or-nothing path creates the screen but leaves showing
// it to a later ShowWebView call.
std::string PokerMachineLoader::LoadMachine(const std::string& machineId, bool deferShow, bool portraitRequested,
                                            const std::string& source) {
    // The cast gives null both for a missing entry and for one that is not a PokerMachineVO, so
    // the single test below covers the two cases.
    auto* machine = dynamic_cast<tarnwick::PokerMachineVO*>(
        tarnwick::TWMachineManager::GetInstance()->GetMachineData(machineId, TWMachineCategory::Poker));
    if (!machine) return {};
    OpenMachineRecord(machine, static_cast<int>(TWMachineCategory::Poker));
    const CurrentHTMLGameType variant = VariantOf(machine->category);
    // The manager learns the machine's bet structure and variant from this call. GetMaxBet and
    // GetDefaultBet below take no arguments, so they are asked after it.
    const Ref<EngineArray> bets = Poker().GetBetStructure(machine->betStructure, variant);

    dorodavir::SGMachineParams record = LaunchRecord(*machine);
    const std::int64_t maxBet = Poker().GetMaxBet();
    // Keeps the opening bet within the maximum: a default of 500 with a maximum of 200 starts at
    // 200.
    record.defaultBet = std::min(Poker().GetDefaultBet(), maxBet);
    record.useWideScreenLayout = machine->useWideScreenLayout;
    record.betList = bets;
    record.isPortrait = machine->isPortraitGame;
    record.dualOrientation = machine->enableDualOrientation;

    // The package type decides this path, not the variant read from the category.
    // OpenDoubleOrNothing builds a record of its own, so the one filled above is dropped here.
    if (record.packageType == GamePackageType::DoubleOrNothing) {
        OpenDoubleOrNothing(*machine, bets, deferShow, source);
        return machine->identifier;
    }
    // Packages that are not in-house keep the launch address that LaunchRecord gave them.
    if (dorodavir::IsInHouse(record.packageType)) BuildInHouseUrl(*machine, variant, record, maxBet);

    // One flag stands for both settings, so effects on with music off counts as silent. The
    // in-house address carries the two settings separately.
    record.soundOn = EffectsOn() && MusicOn();
    // A request can turn a dual-orientation machine to portrait but never to landscape: a portrait
    // machine stays portrait when portraitRequested is false. The in-house address was built
    // before this and carries the machine's own setting.
    if (record.dualOrientation && portraitRequested) record.isPortrait = true;
    return OpenLiveMachine(*machine, record, "DORODAVIR", dorodavir::GameType::Cards, 0, source, deferShow);
}

// Fills in the record's machine name and launch address, and tells the poker manager which machine
// is open. The record must already hold its bet list and default bet, since both go into the
// address.
void PokerMachineLoader::BuildInHouseUrl(const tarnwick::PokerMachineVO& machine, CurrentHTMLGameType variant,
                                         dorodavir::SGMachineParams& record, std::int64_t maxBet) {
    const bool classic = variant == CurrentHTMLGameType::ClassicPoker;
    // Classic poker passes on the record's own list, while the other variants pass a list that
    // BetTexts derives from it. This is why the clearing at the end empties record.betList for
    // classic poker alone.
    const Ref<EngineArray> betList = classic ? record.betList : Ref<EngineArray>(BetTexts(record.betList));
    const std::string device = DeviceName(machine.useWideScreenLayout, DeviceTests::WithoutIPadPro);
    EngineArray* payTable = Poker().GetPaytable(machine.payTable);
    EngineArray* freeRide = Poker().GetFreeRideProbability(machine.freeRideProbability);
    EngineArray* handLayouts = tree::MakeArray();
    // Multi-play without a layout still passes an empty array rather than null.
    if (variant == CurrentHTMLGameType::MultiPlay && machine.handLayout) handLayouts->Assign(machine.handLayout);
    record.machineName = machine.name;
    // This is a starting value. The page can change the number of active hands later, through
    // button type 13 or an ACTIVE_POKER_HANDS event.
    Poker().SetNumberOfActiveHands(machine.numHands);
    Poker().setMachineConfigVo(const_cast<tarnwick::PokerMachineVO*>(&machine));
    Poker().SetCommonNameVoForMachine(machine.identifier);

    const std::string base = InHouseBaseUrl(static_cast<int>(record.packageType));
    const WLGameDelegate* casino = CasinoDelegate();
    const std::string casinoName = casino ? casino->getCasinoName() : std::string();
    const std::int64_t coins = Casino().GetPrimaryCurrency();
    const std::string& user = PlayerKey();
    switch (variant) {
    case CurrentHTMLGameType::MultiStrike:
        // The multiplier is set in the two strike cases alone; the other variants leave the shared
        // value in WLUtility as they found it.
        WLUtility::GetInstance()->setPayMultiplier(kMultiStrikeMultiplier);
        record.launchUrl = SpinGameManager::GenerateTWMultiStrikeHTMLURL(
            machine.name, coins, user, 0, device, MusicOn(), EffectsOn(), machine.loadingScreenFolder,
            machine.loadingBg, machine.commonFolder, machine.identifier, betList, freeRide, record.defaultBet, maxBet,
            payTable, false, base, machine.loadMachineDataWithUrl, casinoName, machine.isPortraitGame, false);
        break;
    case CurrentHTMLGameType::MultiStrikeTrio:
        WLUtility::GetInstance()->setPayMultiplier(kTrioMultiplier);
        record.launchUrl = SpinGameManager::GenerateTWMultiStrikeTrioHTMLURL(
            machine.name, coins, user, 0, device, MusicOn(), EffectsOn(), machine.loadingScreenFolder,
            machine.loadingBg, machine.commonFolder, machine.identifier, betList, freeRide, record.defaultBet, maxBet,
            payTable, false, base, machine.loadMachineDataWithUrl, casinoName, machine.isPortraitGame, false);
        break;
    case CurrentHTMLGameType::MultiPlay:
        record.launchUrl = SpinGameManager::GenerateTWMultiPlayHTMLURL(
            machine.name, coins, user, 0, device, MusicOn(), EffectsOn(), machine.loadingScreenFolder,
            machine.loadingBg, machine.commonFolder, machine.identifier, handLayouts, betList, record.defaultBet,
            maxBet, payTable, false, base, machine.loadMachineDataWithUrl, casinoName, machine.isPortraitGame, false);
        break;
    case CurrentHTMLGameType::ClassicPoker: {
        // With purchases disabled the page gets an empty pack list, so it has no packs to offer.
        EngineArray* packs = GameData().isPurchaseEnabled() ? Poker().GetDONPacks("inAppPurchase") : tree::MakeArray();
        // A machine that names no asset folder uses the common classic poker one.
        const std::string folder = machine.assetFolderName.empty() ? kClassicPokerFolder : machine.assetFolderName;
        record.launchUrl = SpinGameManager::GenerateTWClassicPokerHTMLURL(
            machine.name, coins, user, 0, device, MusicOn(), EffectsOn(), machine.loadingScreenFolder,
            machine.loadingBg, folder, machine.commonFolder, machine.identifier, betList, record.defaultBet, maxBet,
            payTable, machine.royalFlushSubPayout, packs, machine.bgMusic, false, base, machine.loadMachineDataWithUrl,
            casinoName, machine.isPortraitGame, machine.enableDualOrientation);
        break;
    }
    // Reached when the category holds DOD but the package type is an in-house one; the launch
    // address then stays as LaunchRecord left it.
    case CurrentHTMLGameType::DoubleOrNothing: break;
    }
    // Classic poker's list is the record's ladder itself, which the page then no longer needs.
    if (betList) betList->Clear();
}

// Opens the partner's game with a fresh record, and bypasses OpenLiveMachine, so it has to track
// the entry, set the screen and honour deferShow itself.
void PokerMachineLoader::OpenDoubleOrNothing(tarnwick::PokerMachineVO& machine, EngineArray* bets, bool deferShow,
                                             const std::string& source) {
    SetCreateSideMenuOnMachineLoad(false);
    // Takes the place of the configuration that BuildInHouseUrl sets for the other games, as this
    // path has none to give the manager.
    Poker().setMachineConfigVo(nullptr);
    dorodavir::SGMachineParams record;
    record.machineId = machine.identifier;
    record.machineType = machine.type;
    record.betList = bets;
    // Follows the effects setting alone, unlike LoadMachine, which also asks for music. Music
    // travels separately in musicOn below.
    record.soundOn = EffectsOn();
    const WLGameDelegate* casino = CasinoDelegate();
    record.casinoName = velisto::VLSString::toLower(casino ? casino->getCasinoName() : std::string());
    record.packageType = GamePackageType::DoubleOrNothing;
    record.launchUrl = InitConfigText("DoDBaseUrl") + "/";
    record.isPortrait = machine.isPortraitGame;
    record.needsNativeHUD = true;
    record.useNativeAndroidWebView = machine.useNativeAndroidWebView;
    // Without a partner entry in the configuration, the image address and user name keep the
    // record's defaults.
    if (const Ref<ExternalGamesConfigVO> partner =
            GameData().GetFirstVO<ExternalGamesConfigVO>("externalGamesConfig")) {
        record.dodImageUrl = partner->DoDImageURL;
        record.dodUserName = partner->DoDUserName;
    }
    record.sfxOn = tarnwick::TWGame::GetInstance()->getStatusEffects();
    record.musicOn = tarnwick::TWGame::GetInstance()->getStatusMusic();
    record.dualOrientation = machine.enableDualOrientation;
    record.viewMode = 1;
    int hudHeight = 0;
    // The device is turned before the screen is created. Landscape skips this block and passes a
    // HUD height of 0.
    if (record.isPortrait) {
        ApplyPortrait(true);
        velisto::TWGenericUtils::RotateDeviceForPotraitGame();
        hudHeight = DoubleOrNothingHudHeight();
    }
    TrackGameEnter(machine.identifier, source);
    SetMachineScreen(MakeRef<dorodavir::SpinGameBaseScreen>("DoD", dorodavir::SpinEnvironment::Live, record,
                                                            dorodavir::GameType::Cards, hudHeight, "Logo.png"));
    if (!deferShow) ShowWebView();
}

void PokerMachineLoader::ShowWebView() { LaunchMachineScreen(); }

void PokerMachineLoader::UnloadMachine() { UnloadMachineScreen(); }

// Names are matched by substring and the first match wins. Every event, recognised or not, reaches
// the casino at the end, after the local bookkeeping is done.
void PokerMachineLoader::HandleMachineEvent(EngineDictionary* event) {
    const std::string eventName = tree::Text(event, "event");
    if (Contains(eventName, "button_click")) {
        const int type = tree::Int(event, "type");
        const std::int64_t param = tree::Int64(event, "param");
        if (type == 6) Poker().TrackMaxbet(param);
        if (type == 12) Poker().TrackTurbo(static_cast<int>(param));
        // The number of hands is overwritten only when the event really carries one, so a bare
        // type 13 click leaves the current number alone.
        if (type == 13 && tree::Has(event, "param")) Poker().SetNumberOfActiveHands(static_cast<int>(param));
    } else if (Contains(eventName, "machine_result")) {
        HandResult(event);
    } else if (Contains(eventName, "analytics_primary_source")) {
        PrimarySource(event);
    } else if (Contains(eventName, "machine_event")) {
        NamedEvent(event);
    }
    Casino().ProcessTWHTMLEvents(event);
}

// The play statistics are updated for any result, even one whose analytics id matches no variant.
// The id then chooses how _gameResult is read: a single hand for CP, a list to count for MPP, and
// strike levels for the other two.
void PokerMachineLoader::HandResult(EngineDictionary* event) {
    WLUserData& record = PlayerRecord();
    SetFirstPlayed(record.pokerStats);
    const std::string machineId = ActiveMachineId();
    SetLastPlayed("poker", machineId);
    CountRound(record.pokerStats, "pokerroom_deals", machineId);
    EngineDictionary* params = tree::Dictionary(event, "param");
    engine::Log("Params : %s", velisto::VLSJSONParser::GetJsonString(params).c_str());
    const std::string analyticsId = tree::Text(params, "_machineAnalyticsID");
    EngineObject* result = tree::Child(params, "_gameResult");
    if (Contains(analyticsId, "CP")) {
        engine::Log("Game result params : %s", velisto::VLSJSONParser::GetJsonString(result).c_str());
        const std::string hand = tree::Text(result, "_handAnalyticsName");
        if (!hand.empty()) Poker().TrackHandWonInCPNMSP(hand, "");
    } else if (Contains(analyticsId, "MPP")) {
        // The number of entries is what gets reported: a result with three entries gives
        // TrackHandWon(3), an empty one gives no report.
        if (tree::Count(tree::Array(result)) > 0) Poker().TrackHandWon(tree::Count(result));
    } else if (Contains(analyticsId, "MSPT")) {
        MultiStrikeResult(params, true);
    } else if (Contains(analyticsId, "MSP")) {
        MultiStrikeResult(params, false);
    }
}

void PokerMachineLoader::MultiStrikeResult(EngineDictionary* params, bool trio) {
    EngineArray* levels = tree::Array(params, "_gameResult");
    // A result without levels ends here, before the win is looked at, so it touches neither the
    // leaderboard nor the highest win.
    if (tree::Count(levels) == 0) return;
    const std::string totalBet = tree::Text(params, "_totalBetAmount");
    const std::int64_t win = tree::Int64(params, "_totalWinAmount");
    const std::string analyticsId = tree::Text(params, "_machineAnalyticsID");
    // Rounds that win nothing are kept from the leaderboard and the highest win, but their hands
    // are still tracked below.
    if (win >= 1) {
        if (tarnwick::TWLeaderboardManager* leaderboard = tarnwick::TWGame::GetLeaderboardManager()) {
            leaderboard->SetUserLeaderboard(win);
        }
        RaiseHighestWin(PlayerRecord().pokerStats, win);
    }
    const auto trackHand = [&](EngineObject* hand, const char* level) {
        const std::string name = tree::Text(hand, "_handAnalyticsName");
        if (!name.empty()) Poker().TrackHandWonInCPNMSP(name, level);
        // Independent of the name test above: a hand without an analytics name can still report
        // its free ride.
        if (tree::Bool(hand, "_freeRide")) {
            Analytics().TrackPokerGameAction("free_ride", level, totalBet, analyticsId, "", CoinsText(), "", "",
                                             TrackingTarget::All);
        }
    };
    // The pages have four strike levels; anything beyond them has no name and is not reported.
    const auto entries = tree::Children(levels);
    for (std::size_t index = 0; index < entries.size() && index < kStrikeLevels.size(); ++index) {
        // A trio entry is itself a list of hands that share one level, so three hands in entry 1
        // give three reports under 2X. In the plain game the entry is the hand.
        if (trio) {
            for (EngineObject* hand : tree::Children(tree::Array(entries[index])))
                trackHand(hand, kStrikeLevels[index]);
        } else {
            trackHand(entries[index], kStrikeLevels[index]);
        }
    }
}

void PokerMachineLoader::PrimarySource(EngineDictionary* event) {
    const std::string origin = tree::Text(event, "origin");
    const std::int64_t value = tree::Int64(event, "value");
    if (Contains(origin, "don")) {
        Analytics().TrackPokerGameAction("don_win", "", std::to_string(value), tree::Text(event, "param"), "",
                                         CoinsText(), XpText(), "", TrackingTarget::InHouse);
    }
    // Strike machines, the trio included, raise their highest win from _totalWinAmount in
    // MultiStrikeResult, so they are left out here. For the rest this also runs on a "don" win.
    if (!Contains(ActiveMachineId(), "MSP")) RaiseHighestWin(PlayerRecord().pokerStats, value);
}

void PokerMachineLoader::NamedEvent(EngineDictionary* event) {
    const std::string name = tree::Text(event, "name");
    if (Contains(name, "TW_POKER_DON_INITIATE_PURCHASE")) {
        BuyDoubleOrNothingPack(event);
    } else if (Contains(name, "DON_LOST")) {
        const std::int64_t lost = tree::Int64(event, "param1");
        Analytics().TrackPokerGameAction("don_lost", "", std::to_string(lost), GameDelegate().getActiveScreenName(), "",
                                         CoinsText(), XpText(), "", TrackingTarget::InHouse);
        tarnwick::TWPlatformEventManager::GetInstance()->TriggerEvent("PopupClose", "DONSecondChance", false, false,
                                                                      false);
    } else if (Contains(name, "ACTIVE_POKER_HANDS")) {
        // Accepted for multi-play alone, and only with a number present; otherwise the manager
        // keeps the hands it has.
        if (Contains(tree::Text(event, "param1"), "MPP") && tree::Has(event, "param2")) {
            Poker().SetNumberOfActiveHands(tree::Int(event, "param2"));
        }
    }
}

void PokerMachineLoader::BuyDoubleOrNothingPack(EngineDictionary* event) {
    engine::Log("The data is : %s", velisto::VLSJSONParser::GetJsonString(event).c_str());
    // The request is JSON that was URL-encoded and then base64-encoded, so the layers come off in
    // the reverse order.
    const std::string decoded = velisto::VLSUtils::urlDecode(velisto::base64_decode(tree::Text(event, "param1")));
    EngineObject* request = velisto::VLSJSONParser::ParseData(decoded);
    // A request that does not decode, or names no pack of the store, buys nothing.
    tarnwick::TWCoinPackageVO* pack =
        tarnwick::TWInAppManager::GetInstance()->GetInAppVOWithOutPackName(tree::Text(request, "id"));
    if (!pack) return;
    tarnwick::TWInAppManager::GetInstance()->BuyProduct(pack, "DoN");
}

} // namespace whitelabel
