#pragma once

#include <cstdint>
#include <string>

namespace tarnwick {

/// One row of a leaderboard, whichever reply it came from, as the list, its tiles and the podium show it. Rows are
/// owned through their value-object base.
class LBDataInterface {
public:
    virtual ~LBDataInterface() = default;

    /// The player key, to recognise the player's own row.
    virtual std::string GetId() const = 0;
    virtual std::string GetName() const = 0;
    virtual int GetRank() const = 0;
    /// A picture address when `GetIsDirectURL`, else the social-network id the address is built from.
    virtual std::string GetImageUrl() const = 0;
    /// The prize.
    virtual std::int64_t GetWin() const = 0;
    /// The score.
    virtual std::int64_t GetCoins() const = 0;
    virtual void SetRank(int rank) = 0;
    virtual void SetReward(long long reward) = 0;
    virtual bool GetIsDirectURL() const = 0;
};

} // namespace tarnwick
