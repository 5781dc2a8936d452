/*
 * Holds one player's leaderboard row and serves it through the interface that the list uses.
 * Identity, coins and a first reward come from the row when SetVOVariables runs. SetRank and
 * SetReward then complete it, so they must be called after reading, and again after each new
 * reading.
 */
#pragma once

#include "data/config/LBDataInterface.h"
#include "data/config/TWBasicVO.h"

namespace tarnwick {

/// A row of the weekly leaderboard. The server sends no position: the list numbers its rows, and the prize table fills
/// in the prize.
class TWLeaderboardDataVO : public TWReadOnlyVO, public LBDataInterface {
public:
    void SetVOVariables() override {
        TWReadOnlyVO::SetVOVariables();
        // Neither this flag nor the rank has a key in MapFields, so they are reset by hand;
        // otherwise a row read again would keep its old position.
        isDirectURL = false;
        rank = 0;
    }

    std::string GetId() const override { return userId; }
    std::string GetName() const override { return firstName; }
    int GetRank() const override { return rank; }
    // Gives the fb_id and not an address, which is why GetIsDirectURL stays false.
    std::string GetImageUrl() const override { return fbId; }
    std::int64_t GetWin() const override { return reward; }
    std::int64_t GetCoins() const override { return coins; }
    void SetRank(int value) override { rank = value; }
    // Overwrites the reward read from the row, and GetWin returns the new value.
    void SetReward(long long value) override { reward = value; }
    bool GetIsDirectURL() const override { return isDirectURL; }

protected:
    void MapFields(VOFields& fields) override {
        fields.Bind("user_id", userId);
        fields.Bind("fb_id", fbId);
        fields.Bind("first_name", firstName);
        fields.Bind("coins", coins);
        fields.Bind("reward", reward);
    }

private:
    bool isDirectURL = false;
    int rank = 0;
    std::string userId;
    std::string fbId;
    std::string firstName;
    std::int64_t coins = 0;
    std::int64_t reward = 0;
};

} // namespace tarnwick
