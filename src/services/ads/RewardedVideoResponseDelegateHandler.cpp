/*
 * Sends the coins of a paid reward flying to the HUD, then passes each reward entry on to be
 * counted and saved.
 */
#include "services/ads/RewardedVideoResponseDelegateHandler.h"

#include "casino/CasinoAccess.h"
#include "casino/TWCasinoHUD.h"
#include "engine/base/Log.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSJSONParser.h"

namespace tarnwick {

void RewardedVideoResponseDelegateHandler::OnRewardedAdBonusCollect(EngineDictionary* rewards, EnginePoint point) {
    engine::Log("Add reward: %s", velisto::VLSJSONParser::GetJsonString(rewards).c_str());
    if (TWCasinoHUD* hud = whitelabel::Casino().getHUD()) hud->CollectCoinsFrom(point);
    for (const auto& [name, amount] : tree::Entries(tree::Dictionary(rewards, "rewards"))) {
        // With {"coin": 500, "Xp": 20} this runs twice: 500 is added to the paid coins, 20 changes
        // nothing, and both calls save.
        UpdateReward(tree::Int64(amount.Get()), name);
    }
}

void RewardedVideoResponseDelegateHandler::UpdateReward(std::int64_t amount, const std::string& name) {
    if (name == "coin") whitelabel::PlayerRecord().AddPaidCoins(amount);
    whitelabel::PlayerService().SaveOffsetUserData();
}

} // namespace tarnwick
