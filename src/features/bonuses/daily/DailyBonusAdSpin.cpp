/*
 * Claims the ad spin, copies the answer into the player service and keeps a per-player day mark in
 * the user defaults, which tells later whether today's spin is used. The mark is written only once
 * an answer has been read, so a claim that got no reply leaves the spin open.
 */
#include "features/bonuses/daily/DailyBonusAdSpin.h"

#include "casino/CasinoAccess.h"
#include "data/player/TWUserDataManager.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSUserDefaults.h"
#include "foundation/VLSUtils.h"
#include "net/rpc/JSONRPCClient.h"

namespace tarnwick::daily_bonus_ad_spin {
namespace {

constexpr const char* kClaimMethod = "User.earnDailyBonusAdSpin";
/// The player and the server's day of the last ad spin answered, as "PLAYER|DAY".
constexpr const char* kUsedKey = "DAILY_BONUS_AD_SPIN_USED";
/// The server counts its days in UTC.
constexpr std::int64_t kSecondsPerDay = 24 * 60 * 60;

std::string TodayOfPlayer() {
    TWUserDataManager& player = whitelabel::PlayerService();
    // Whole division gives the day number: second 86399 is day 0 and 86400 is day 1. The player's
    // id keeps one account's mark from counting for another on the same device.
    return player.GetUserIdWithPrefix() + "|" + std::to_string(player.GetCurrentServerTime() / kSecondsPerDay);
}

} // namespace

void Claim(Callback answered, Callback notReached) {
    TWUserDataManager& player = whitelabel::PlayerService();
    const std::string playerId = player.GetUserIdWithPrefix();
    velisto::JSONRPCClient::CallServerMethodWithHashing(
        std::move(answered), std::move(notReached), player.getFBSecretKey(), player.GetCurrentServerTime(),
        kClaimMethod, {playerId, velisto::VLSUtils::digestString(playerId + "|" + player.getFBSecretKey())});
}

bool ReadAnswer(const EngineDictionary* reply) {
    const EngineDictionary* data = tree::Dictionary(reply, "data");
    // Both fields are tested before anything is stored, so a partial answer changes neither the
    // player service nor the day mark.
    if (!tree::Has(data, "dailyBonusBoughtSpins") || !tree::Has(data, "dailyBonusWedgeIndex")) return false;
    TWUserDataManager& player = whitelabel::PlayerService();
    player.setDailyBonusWedgeIndex(tree::Int(data, "dailyBonusWedgeIndex"));
    player.dailyBonusBoughtSpins = tree::Int(data, "dailyBonusBoughtSpins");
    velisto::UserDefaults().setString(TodayOfPlayer(), kUsedKey);
    velisto::UserDefaults().synchronize();
    return true;
}

bool UsedToday() { return velisto::UserDefaults().getString(kUsedKey) == TodayOfPlayer(); }

} // namespace tarnwick::daily_bonus_ad_spin
