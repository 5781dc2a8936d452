// The casino record's balances, power-ups and one-off flags.

#include "casino/TWCasinoManager.h"
#include "core/TWGame.h"
#include "data/config/TWGameDataManager.h"
#include "data/player/Saturating.h"
#include "data/player/TWUserDataManager.h"
#include "data/player/WLUserData.h"
#include "features/levels/TWLevelManager.h"
#include "foundation/TreeBuilders.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSString.h"
#include "lobby/catalogue/TWMachineManager.h"
#include "lobby/catalogue/TWMachineVO.h"
#include "services/analytics/PlayerReports.h"
#include "services/analytics/TarnwickAnalyticsManager.h"
#include "store/purchases/TWPowerUpsVO.h"

#include <algorithm>

namespace whitelabel {
namespace {

using tarnwick::SaturatingAdd;
using tarnwick::TarnwickAnalyticsManager;
using tarnwick::TWUserDataManager;

bool ListContains(const EngineArray* list, const std::string& text) {
    const std::vector<std::string> texts = tree::Texts(list);
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// Saves only when the list has grown, so triggering the same entry again costs no request.
void AddOnceAndSave(EngineArray* list, const std::string& text) {
    if (ListContains(list, text)) return;
    tree::Add(list, text);
    TWUserDataManager::GetInstance()->SaveModifiedUserData();
}

// Reads the balances at the time of the call, so it has to run after the reward is credited for
// the event to show the new totals.
void ReportSubscriptionReward(tarnwick::SourceType kind, std::int64_t amount) {
    const TWUserDataManager& manager = *TWUserDataManager::GetInstance();
    const auto balances = tarnwick::PlayerBalances::Current();
    TarnwickAnalyticsManager::GetInstance()->TrackEconomySource(
        kind, "coins", "purchase_bonus_day" + std::to_string(manager.GetSubscriptionSaleCurrentDay()),
        manager.GetSubscriptionSalePackName(), "", std::to_string(amount), balances.coins, balances.xp, "");
}

/// The screen on top, or the analytics name of the bingo room that it shows.
std::string PowerUpLocation() {
    const std::string& screen = tarnwick::TWGame::GetInstance()->getCurrentScreen();
    auto* room = tarnwick::TWMachineManager::GetInstance()->GetMachineData(screen, tarnwick::TWMachineCategory::Bingo);
    return room ? room->GetMachineAnalyticsName() : screen;
}

} // namespace

// Only the value moves; the gap to the baseline is what the next delta save reports.
std::int64_t WLUserData::AddCoins(std::int64_t amount) { return coins = SaturatingAdd(coins, amount); }

std::int64_t WLUserData::AddEnergy(std::int64_t amount) { return energy = SaturatingAdd(energy, amount); }

std::int64_t WLUserData::AddPaidCoins(std::int64_t amount) { return paidCoins = SaturatingAdd(paidCoins, amount); }

std::int64_t WLUserData::AddXp(std::int64_t amount) {
    tarnwick::TWLevelManager::GetInstance()->UpdateXP(amount);
    return xp;
}

// Moves value and baseline by the same amount: from 100 and 100, a grant of 25 gives 125 and 125,
// with nothing left to send.
void WLUserData::UpdateAndSyncLocalCoins(std::int64_t amount) {
    AddCoins(amount);
    MoveBaseline("coins", amount);
}

void WLUserData::UpdateAndSyncLocalEnergy(std::int64_t amount) {
    AddEnergy(amount);
    MoveBaseline("energy", amount);
}

// Adds to xp directly instead of calling AddXp, so the level manager is not told of this change
// from here.
void WLUserData::UpdateAndSyncLocalXp(std::int64_t amount) {
    xp = SaturatingAdd(xp, amount);
    MoveBaseline("xp", amount);
}

// Ends like UpdateAndSyncLocalCoins, but by way of the virtual method for confirmed offsets, so a
// derived record's handling of a confirmation runs too.
void WLUserData::AddCoinOffsetForDisplay(std::int64_t amount) {
    AddCoins(amount);
    UpdateOffsetUserDataDictionary(tree::MakeDictionary({{"coins", amount}}));
}

// Does nothing unless the manager says that a reward is due. A trial reward raises coins only and
// is reported as free; a paid one also counts towards paidCoins.
bool WLUserData::UpdateCustomSubscription() {
    const TWUserDataManager& manager = *TWUserDataManager::GetInstance();
    if (!manager.GetSubscriptionSaleEligibleForReward()) return false;

    const std::int64_t amount = manager.GetSubscriptionAmount();
    const bool paid = !manager.GetSubscriptionSaleTrialPeriod();
    tarnwick::TWCasinoManager::GetInstance()->AddPrimaryCurrency(amount);
    // The casino manager credits the coins, and the baseline has to follow by hand. Without this
    // the next delta save would report the reward as a change made on the device.
    MoveBaseline("coins", amount);
    if (paid) {
        AddPaidCoins(amount);
        MoveBaseline("paidCoins", amount);
    }
    ReportSubscriptionReward(paid ? tarnwick::SourceType::Paid : tarnwick::SourceType::Free, amount);
    return true;
}

bool WLUserData::ShowReimbersment() {
    // Read from the raw parameters, as the record has no member for it. Any amount below 1 counts
    // as no grant.
    if (tree::Int64(getParameters(), "reimbursement") < 1) return false;
    AddReimbursement();
    return true;
}

void WLUserData::AddReimbursement() { TWUserDataManager::GetInstance()->AddReimbursement(); }

int WLUserData::SumPowerUps(int lastItem) const {
    std::int64_t total = 0;
    for (int item = 1; item <= lastItem; ++item) total += tree::Int(powerUps, "powerItem" + std::to_string(item));
    return static_cast<int>(total);
}

// The number of entries serves as the highest item number, so the keys have to run from
// "powerItem1" without a gap. With counts of 2, 0 and 5 there are three entries, and the result is
// 7.
int WLUserData::GetUserPowerUpCount() const { return SumPowerUps(tree::Count(powerUps)); }

void WLUserData::UpdatePowerup(EngineDictionary* used) { TWUserDataManager::GetInstance()->UpdatePowerup(used); }

// Takes over the new counts, then reports the use. The order matters: the balance list at the end
// of the event is built from powerUps and has to show what is left after the use.
void WLUserData::UpdatePowerupData(const EngineDictionary* reply) {
    UpdateAndSyncLocalPowerUps(tree::Dictionary(reply, "powerUps_"));

    const EngineDictionary* paidUsed = tree::Dictionary(reply, "paidPowerUpsOffset");
    // The event carries a single list. Any entry among the paid offsets makes it a paid use with
    // that list; otherwise the free offsets are reported.
    const bool paid = tree::Count(paidUsed) > 0;
    const EngineDictionary* used = paid ? paidUsed : tree::Dictionary(reply, "powerUpsOffset");
    TarnwickAnalyticsManager& analytics = *TarnwickAnalyticsManager::GetInstance();
    analytics.TrackEconomySink(paid ? tarnwick::SinkType::Paid : tarnwick::SinkType::Free,
                               analytics.GetTertiaryCurrencyName(), "powerup_activated", PowerUpLocation(),
                               GetPowerAnalyticsList(used, true), std::to_string(coins), std::to_string(xp),
                               tarnwick::PlayerBalances::Current().other, GetPowerBalanceAnalyticsList());
}

void WLUserData::UpdateAndSyncLocalPowerUps(const EngineDictionary* counts) {
    // The counts are kept twice, in the raw parameters and in the member. Both are updated here,
    // because powerUps has no entry in Format() to carry a change from one to the other.
    UpdateDictionary(counts, getParameters());
    UpdateDictionary(counts, powerUps);
}

// With analytics IDs "a" and "b" and counts of 2 and 0, the result is "a:2,b:0", or just "a:2"
// when zeros are skipped.
std::string WLUserData::GetPowerAnalyticsList(const EngineDictionary* counts, bool skipZero) {
    const auto kinds = tarnwick::TWGameDataManager::GetInstance()->GetVOMap<velisto::TWPowerUpsVO>("powerups", "id");
    std::vector<std::string> entries;
    for (const auto& [id, count] : tree::Entries(counts)) {
        const auto kind = kinds.find(id);
        // An id that the game data does not list has no analytics name, so it is left out.
        if (kind == kinds.end() || (skipZero && tree::Int(count) == 0)) continue;
        entries.push_back(kind->second->analyticsID + ":" + tree::Text(count));
    }
    return velisto::VLSString::Join(entries, ",");
}

bool WLUserData::IsMachineFUECompleted(const std::string& machineId) const {
    return ListContains(machineFUEBonusShown, machineId);
}

void WLUserData::MachineFUEBonusTriggered(const std::string& machineId) {
    // Set before the call below so that a save started there includes it. If the machine is
    // already listed, no save starts and the flag waits for the next one.
    completedFUEBonus = true;
    AddOnceAndSave(machineFUEBonusShown, machineId);
}

bool WLUserData::IsCustomLoungePopupTriggered(const std::string& name) const {
    return ListContains(customLoungePopupShown, name);
}

void WLUserData::CustomLoungePopupTriggered(const std::string& name) { AddOnceAndSave(customLoungePopupShown, name); }

} // namespace whitelabel
