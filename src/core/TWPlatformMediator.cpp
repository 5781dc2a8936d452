/*
 * Asks the server to credit a reward and reports the outcome by notification. A spinner covers the
 * wait, and both outcomes take it down. The balance is fetched again after a reply with data and
 * after every failure, so what the player sees comes from the server's record.
 */
#include "core/TWPlatformMediator.h"

#include "core/TWGame.h"
#include "data/player/TWUserDataManager.h"
#include "engine/base/Log.h"
#include "foundation/VLSJSONParser.h"
#include "foundation/VLSNotificationCenter.h"
#include "net/rpc/DescribeFailure.h"
#include "net/rpc/JSONRPCClient.h"
#include "services/device/TWGenericUtils.h"

namespace tarnwick {

using namespace velisto;

namespace {

// Showing and hiding the spinner must use the same tag, hence one constant for both.
constexpr const char* kRewardTag = "RewardInGameCurrecny";

} // namespace

TWPlatformMediator* TWPlatformMediator::GetInstance() {
    // Never deleted, so the callbacks bound to it stay valid however late a reply comes.
    static auto* instance = new TWPlatformMediator;
    return instance;
}

void TWPlatformMediator::RewardInGameCurrecny(const std::string& rewardType) {
    TWGame::GetTWGameDelegate()->ShowLoadSpinner(kRewardTag);
    JSONRPCClient::CallServerMethodWithParams(Callback(this, &TWPlatformMediator::RewardInGameCurrecnySuccess),
                                              Callback(this, &TWPlatformMediator::RewardInGameCurrecnyFailed),
                                              "InGamePurchase.updateReward",
                                              {TWUserDataManager::GetInstance()->GetUserIdWithPrefix(), rewardType,
                                               TWGenericUtils::GetPlatform(), TWGenericUtils::GetGameVersion()});
}

void TWPlatformMediator::RewardInGameCurrecnySuccess(EngineObject* reply) {
    if (reply) {
        engine::Log("RewardInGameCurrecnySuccess data : %s", VLSJSONParser::GetJsonString(reply).c_str());
        // Listeners hear of the reward before the refresh is requested, so they should not expect
        // the new balance yet.
        Post(IN_GAME_REWARD_SUCCESS, reply);
        TWUserDataManager::GetInstance()->UserDataRefreshServer(kRewardTag, nullptr);
    }
    // Outside the test, so that an empty reply takes the spinner down too.
    TWGame::GetTWGameDelegate()->HideLoadSpinner(kRewardTag);
}

void TWPlatformMediator::RewardInGameCurrecnyFailed(EngineObject* failure) {
    TWGame::GetTWGameDelegate()->HideLoadSpinner(kRewardTag);
    // A reply that was lost or damaged may follow a reward that the server paid: its balance is the one to show.
    TWUserDataManager::GetInstance()->UserDataRefreshServer("", nullptr);
    // A null failure has already led to a refresh, but it is neither logged nor announced.
    if (!failure) return;
    engine::Log("RewardInGameCurrecnyFailed data : %s", DescribeFailure(failure).c_str());
    Post(IN_GAME_REWARD_FAILED, failure);
}

} // namespace tarnwick
