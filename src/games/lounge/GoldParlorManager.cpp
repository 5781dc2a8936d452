/*
 * Keeps the pots moving between polls and supplies the stamps and hashes that sign the page's
 * traffic. UpdateJackpotData drives the cycle: it asks for new figures once the interval is over
 * and steps the tickers at every call, while the reply handler replaces the figures and restarts
 * the tickers. The minor and major getters read those tickers, not the reported amounts.
 * Everything hangs on one shared instance, so the poll time, the last stamp and the signing key
 * are common to all callers.
 */
#include "games/lounge/GoldParlorManager.h"

#include "casino/CasinoAccess.h"
#include "casino/MachineIds.h"
#include "foundation/Settings.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSJSONParser.h"
#include "foundation/VLSNotificationCenter.h"
#include "foundation/VLSUtils.h"
#include "games/lounge/ChooseBetPopup.h"
#include "games/lounge/GoldParlorDefaultsVO.h"
#include "games/lounge/GoldParlorLoungeData.h"
#include "games/lounge/LoungeAccess.h"
#include "games/lounge/LoungeWebViewBaseScreen.h"
#include "games/lounge/LoungeWebViewScreen.h"
#include "games/web/GamePackageType.h"
#include "lobby/catalogue/TWMachineManager.h"
#include "lobby/catalogue/TWMachineVO.h"
#include "net/rpc/JSONRPCClient.h"
#include "ui/popups/TWPopupManager.h"

namespace goldparlor {
namespace {

using tarnwick::TWMachineCategory;
using LoungeData = GoldParlorManager::LoungeData;

/// The pots reach the server's next figure after this many updates: one interval of 10 seconds at 60 a second.
constexpr int kManagerTickSteps = 600;
constexpr const char* kFontConfig = "GoldParlorFontConfig.json";

// The cast gives null for an entry that is not a lounge, and the pot getters turn null into 0.
LoungeData* FindLounge(const EngineDictionary& lounges, const std::string& name) {
    return dynamic_cast<LoungeData*>(lounges.Get(name));
}

/// Provider games and the scratchers and keno that other studios make have no pots.
bool PlaysWithoutPots(const std::string& machineId) {
    using dorodavir::GamePackageType;
    tarnwick::TWMachineManager* machines = tarnwick::TWMachineManager::GetInstance();
    if (const tarnwick::TWMachineVO* slot = machines->GetMachineData(machineId, TWMachineCategory::Slots)) {
        const int type = slot->jsGameType;
        if (type == 3 || type == 7 || type == 9 || type == 10 || type == 11) return true;
        // A type 4 slot is ruled out only when "slot!" appears nowhere in its name; with it, the
        // checks below still decide.
        if (type == 4 && slot->name.find("slot!") == std::string::npos) return true;
    }
    if (machines->GetMachineData(machineId, TWMachineCategory::Scratchers)) return true;
    if (const tarnwick::TWMachineVO* keno = machines->GetMachineData(machineId, TWMachineCategory::Keno)) {
        if (keno->jsGameType == 9 || (keno->jsGameType == 4 && keno->name.find("keno!") == std::string::npos)) {
            return true;
        }
    }
    // Reached by ids that no check above settled, so a lounge's own id also counts as having no
    // pots.
    return whitelabel::IsLoungeId(machineId);
}

} // namespace

GoldParlorManager* GoldParlorManager::sharedManager() {
    // Allocated once and never deleted, so the pointer stays valid until the process ends.
    static auto* const instance = new GoldParlorManager;
    return instance;
}

// Resets the fields in place and keeps the instance, so pointers to the manager stay good. A new
// field needs its starting value here as well as in the class.
void GoldParlorManager::Purge() {
    GoldParlorManager& lounge = *sharedManager();
    lounge.lastPollTime = 0;
    lounge.baseMegaPotAmount = 0;
    lounge.megaIncPerSec = 0;
    lounge.updateInterval = 10;
    lounge.spinAnalyticsID.clear();
    lounge.lastIssuedTimeStamp = 0;
    lounge.loaderDelegate = nullptr;
    lounge.spinGameBetArray = MakeRef<EngineArray>();
    lounge.spinGameBetIndex = 0;
    lounge.newUser = false;
    lounge.iOSVersionBelow11 = false;
    lounge.megaPotTicker = MakeRef<tarnwick::TWGPNumberIncrementer<long long>>();
    lounge.lastJackpotDefaultBet = 0;
    lounge.lounges = MakeRef<EngineDictionary>();
    lounge.goldParlorActive = false;
    lounge.savedEventTimeStamp = 0;
    lounge.currentScreen = GoldParlorScreenType::MainLobby;
    lounge.jackpotWebView = nullptr;
    lounge.hashingKey = kDefaultHashingKey;
    lounge.currentLobby.clear();
    lounge.risingDigitalLoadingComplete = false;
    lounge.enteringScreen = false;
    lounge.enteringVIP = false;
    lounge.megaPotTarget = 0;
}

GoldParlorManager& Lounge() { return *GoldParlorManager::sharedManager(); }

void GoldParlorManager::UpdateJackpotData() {
    // A poll time of 0 makes the first update poll at once.
    if (whitelabel::ServerNow() - lastPollTime >= updateInterval) {
        // Noted before the request goes out: a slow or failed poll is then retried after a full
        // interval, not on the next frame.
        lastPollTime = whitelabel::ServerNow();
        GetJackpotDataFromServer();
    }
    megaPotTicker->Update();
    for (const auto& [name, lounge] : *lounges) {
        if (auto* data = dynamic_cast<LoungeData*>(lounge.Get())) data->UpdatePots();
    }
}

void GoldParlorManager::GetJackpotDataFromServer() {
    velisto::JSONRPCClient::CallServerMethodWithParams({this, &GoldParlorManager::GetJackpotDataFromServerSuccess},
                                                       {this, &GoldParlorManager::GetJackpotDataFromServerFailed},
                                                       "Jackpot.getData");
}

void GoldParlorManager::GetJackpotDataFromServerSuccess(EngineObject* reply) {
    // An answer without "data" is treated as a failure, which leaves the running pots alone.
    if (!tree::Has(reply, "data")) return GetJackpotDataFromServerFailed(reply);
    const EngineDictionary* record = tree::Dictionary(tree::Dictionary(reply, "data"), "data");
    if (!record) return;
    // The pots come as JSON text inside the reply, under "S", so they need a second parse.
    // Unreadable text ends here, before a field has changed.
    EngineDictionary* pots = tree::Dictionary(velisto::VLSJSONParser::ParseData(tree::Text(record, "S")));
    if (!pots) return;

    baseMegaPotAmount = tree::Int64(pots, "megaPotAmount");
    megaIncPerSec = tree::Int64(pots, "megaIncPerSec");
    // Without a positive interval every frame would poll again: the last one holds.
    if (const std::int64_t interval = tree::Int64(pots, "updateInterval"); interval > 0) updateInterval = interval;

    // Filled completely before it replaces the old table, so a lounge that the reply no longer
    // lists disappears and its getters return 0.
    const Ref<EngineDictionary> table = MakeRef<EngineDictionary>();
    for (const Ref<EngineDictionary>& row : tree::Each<EngineDictionary>(tree::Array(pots, "lounges"))) {
        // Building a row starts its tickers with the manager's interval, so updateInterval has to
        // be stored before this loop.
        const Ref<LoungeData> lounge = tarnwick::TWBasicVO::Build<LoungeData>(row.Get());
        table->Set(lounge->name, lounge);
    }
    lounges = table;

    // With a base of 50000, 20 a second and an interval of 10, the target is 50200.
    megaPotTarget = baseMegaPotAmount + updateInterval * megaIncPerSec;
    megaPotTicker->ChangeStartingValue(baseMegaPotAmount);
    megaPotTicker->UpdateTo(megaPotTarget, kManagerTickSteps);
    // Posted last, so that observers read the new pots and not a mixture of two replies.
    velisto::Post(kPotsArrived);
}

// The pots run to their targets and stand there until the next poll.
void GoldParlorManager::GetJackpotDataFromServerFailed(EngineObject*) {}

std::int64_t GoldParlorManager::GetMinorPotAmountForLounge(const std::string& name) const {
    const LoungeData* lounge = FindLounge(*lounges, name);
    return lounge ? lounge->GetMinorPot() : 0;
}

std::int64_t GoldParlorManager::GetMajorPotAmountForLounge(const std::string& name) const {
    const LoungeData* lounge = FindLounge(*lounges, name);
    return lounge ? lounge->GetMajorPot() : 0;
}

std::int64_t GoldParlorManager::GetCurrentMegaBaseAmount() const {
    // Worked out from the clock instead of the ticker: 4 seconds after the poll time, 50000 at 20
    // a second gives 50080. It does not stop at the target.
    return (whitelabel::ServerNow() - lastPollTime) * megaIncPerSec + baseMegaPotAmount;
}

std::int64_t GoldParlorManager::GetServerTimeStamp() {
    std::int64_t stamp = whitelabel::ServerNow();
    // Stamps strictly rise even within one second: if 100 was the last one and the clock still
    // says 100, this returns 101, and the next call 102.
    if (lastIssuedTimeStamp >= stamp) stamp = lastIssuedTimeStamp + 1;
    lastIssuedTimeStamp = stamp;
    return stamp;
}

std::string GoldParlorManager::GetTWHashValue(const std::string& a, const std::string& b) {
    // Nothing separates the player from the salt: the pages hash the same text.
    return velisto::VLSUtils::digestString(a + "|" + b + velisto::GetSettings().webMessageSalt);
}

LoungeWebViewScreen* GoldParlorManager::GetJackPotWebView() const { return jackpotWebView; }

void GoldParlorManager::ShowGame(bool flag) { LoungeWebViewBaseScreen::ShowGame(flag); }

void GoldParlorManager::HideGame(bool flag) { LoungeWebViewBaseScreen::HideGame(flag); }

void GoldParlorManager::Reload(bool flag) {
    // Restored before the page reloads, because a machine opened earlier may have left its own
    // name as the key.
    hashingKey = kDefaultHashingKey;
    risingDigitalLoadingComplete = false;
    LoungeWebViewBaseScreen::Reload(flag);
}

bool GoldParlorManager::ShowChooseBetPopup(const std::string& machineId, int callbackKind) {
    // False tells the caller that no popup was queued, so the choice of bet will not come from
    // here.
    if (PlaysWithoutPots(machineId)) return false;
    const Ref<GoldParlorDefaultsVO> defaults =
        whitelabel::GameData().GetFirstVO<GoldParlorDefaultsVO>(GoldParlorDefaultsVO::kSheet);
    if (!defaults || !defaults->enableBetChooser) return false;
    // The cast does not check its input: callbackKind must be 0 or 1, the values of
    // DataCallBackType.
    const auto kind = static_cast<DataCallBackType>(callbackKind);
    tarnwick::TWPopupManager::GetInstance()->AddPopup(MakeRef<ChooseBetPopup>(machineId, kFontConfig, kind).Get(),
                                                      false);
    return true;
}

} // namespace goldparlor
