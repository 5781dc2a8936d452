/*
 * Launches the trivia game as a web page and answers its events. LoadMachine ignores the machine
 * ID it is given, builds the address from the player's state, the settings and two data sheets,
 * and returns a fixed screen name. HandleMachineEvent tracks actions, saves the nickname, leaves
 * the game, or passes a won question to RewardQuestion, which pays the XP. The nickname saved by
 * an event is read back at the next LoadMachine.
 */
#include "games/loaders/TriviaMachineLoader.h"

#include "casino/CasinoAccess.h"
#include "casino/WLGameDelegate.h"
#include "core/TWGameDelegate.h"
#include "engine/base/Log.h"
#include "foundation/Settings.h"
#include "foundation/TreeBuilders.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSUserDefaults.h"
#include "games/loaders/LoaderSteps.h"
#include "games/web/SpinGameBaseScreen.h"
#include "games/web/SpinGameManager.h"
#include "lobby/hud/TWGenericHud.h"
#include "services/analytics/TarnwickAnalyticsManager.h"

namespace whitelabel {

namespace {

constexpr const char* kMachineName = "Trivia";
constexpr const char* kGameName = "SunnyCove Dev";
// Used for both saving and loading the nickname; under a changed key, names already stored would
// no longer be found.
constexpr const char* kNicknameKey = "nickName";
/// The page shows a hundredth of the coins that a won question is worth, as XP.
constexpr double kShownXpPerCoin = 0.01;

} // namespace

std::string TriviaMachineLoader::LoadMachine(const std::string&, bool deferShow, bool, const std::string&) {
    dorodavir::SGMachineParams record;
    tarnwick::TWGame& game = *tarnwick::TWGame::GetInstance();
    game.setCurrentMachineType(tarnwick::TWMachineCategory::Trivia);
    // Set before the address is built, because InHouseBaseUrl is asked with this type.
    record.packageType = dorodavir::GamePackageType::InHouseRemote;
    record.useWideScreenLayout = false;
    EngineObject* facts = GameData().getSheetData("triviaFacts");
    EngineObject* analytics = GameData().getSheetData("triviaAnalytics");
    const std::string device = DeviceName(false, DeviceTests::WithoutIPadPro);
    const WLGameDelegate* casino = CasinoDelegate();
    const velisto::Settings& settings = velisto::GetSettings();
    // The arguments go by position and many neighbours are strings, so a swapped pair would still
    // compile.
    record.launchUrl = dorodavir::SpinGameManager::GenerateTWTriviaHTMLURL(
        Casino().GetPrimaryCurrency(), PlayerKey(), 0, device, game.getStatusMusic(), game.getStatusEffects(), "", "",
        "", false, InHouseBaseUrl(static_cast<int>(record.packageType)), false,
        casino ? casino->getCasinoName() : std::string(), settings.triviaUserServerUrl, settings.triviaGameServerUrl,
        settings.triviaRealtimeKey, settings.triviaAppId, settings.triviaAppKey, kGameName,
        velisto::VLSUserDefaults::standardUserDefaults()->getString(kNicknameKey), "", tree::Array(facts),
        tree::Array(analytics), false, false);
    record.machineName = kMachineName;
    // Trivia takes no bets, so the record carries a zero bet and an empty list.
    record.defaultBet = 0;
    record.betList = tree::MakeArray();
    SetMachineScreen(MakeRef<dorodavir::SpinGameBaseScreen>(kMachineName, dorodavir::SpinEnvironment::Live, record,
                                                            dorodavir::GameType::Slots, 0, kLoadingLogo));
    // A caller that defers the launch has to call ShowWebView later; the screen is already set by
    // then.
    if (!deferShow) ShowWebView();
    return kScreenName;
}

void TriviaMachineLoader::ShowWebView() { LaunchMachineScreen(); }

void TriviaMachineLoader::UnloadMachine() { UnloadMachineScreen(); }

// Most tests look for part of the event's "name". Leaving the game is tested last and by other
// fields: "event" must equal machine_event and param2 must contain "exit".
void TriviaMachineLoader::HandleMachineEvent(EngineDictionary* event) {
    const std::string name = tree::Text(event, "name");
    if (Contains(name, "trivia_game_action")) {
        tarnwick::TarnwickAnalyticsManager::GetInstance()->TrackTriviaGameAction(
            tree::Text(event, "param1"), "", tree::Text(event, "param4"), CoinsText(), XpText(), "",
            tarnwick::TrackingTarget::All, tree::Text(event, "param3"));
    } else if (Contains(name, "TRIVIA_NICKNAME_SET")) {
        velisto::VLSUserDefaults* defaults = velisto::VLSUserDefaults::standardUserDefaults();
        defaults->setString(tree::Text(event, "param1"), kNicknameKey);
        defaults->synchronize();
    } else if (Contains(name, "TRIVIA_XP")) {
        RewardQuestion(event);
    } else if (tree::Text(event, "event") == "machine_event" && Contains(tree::Text(event, "param2"), "exit")) {
        // The screen name is set first, so it is already in place when the back button is handled.
        GameDelegate().setActiveScreenName(tree::Text(event, "param1"));
        GameDelegate().HandleHudButtons(tarnwick::TWGameDelegate::kBackButton);
    }
}

// The page is told a hundredth of the coins, cut to a whole number, while the player's XP is
// worked out from the full amount. For 12345 coins the page gets 123; for 50 it gets 0, yet
// AddXPForCoinAmount still receives 50.
void TriviaMachineLoader::RewardQuestion(EngineDictionary* event) {
    const std::int64_t amount = tree::Int64(event, "param1");
    for (int line = 0; line < 3; ++line) engine::Log("Coin to XP for trivia hardcoded in game!!!!");
    const auto shownXp = static_cast<std::int64_t>(static_cast<double>(amount) * kShownXpPerCoin);
    dorodavir::SpinGameManager::PostMessageToTWMachines("TRIVIA_XP", std::to_string(shownXp), PlayerKey(),
                                                        kMachineName);
    EngineDictionary* stats = PlayerRecord().triviaStats;
    // The count is kept as text, so it is read as a number, raised by one and written back as
    // text: "4" becomes "5".
    tree::Set(stats, "number_of_wins", std::to_string(tree::Int(stats, "number_of_wins") + 1));
    Casino().AddXPForCoinAmount(amount);
    // Refreshed last, after the XP has been added; without a HUD the reward still counts.
    if (tarnwick::TWGenericHud* hud = GenericHud()) hud->RefreshHUD(false);
}

} // namespace whitelabel
