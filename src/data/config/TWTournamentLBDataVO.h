/*
 * Turns one entry of a tournament ranking into the answers that LBDataInterface gives. MapFields
 * fills the private fields by key, and the getters hand them out, so a row can be shown through
 * the interface alone.
 */
#pragma once

#include "data/config/LBDataInterface.h"
#include "data/config/TWBasicVO.h"

namespace tarnwick {

/// A row of a tournament's leaderboard ("rank_list"). The server's position stands, and a tournament row carries no
/// prize of its own.
class TWTournamentLBDataVO : public TWReadOnlyVO, public LBDataInterface {
public:
    void SetVOVariables() override {
        TWReadOnlyVO::SetVOVariables();
        isDirectURL = true;
    }

    std::string GetId() const override { return id; }
    std::string GetName() const override { return name; }
    int GetRank() const override { return rank; }
    std::string GetImageUrl() const override { return imageURL; }
    std::int64_t GetWin() const override { return 0; }
    // The score is reported as coins: a row with "win" 500 answers 500 here and 0 from GetWin.
    std::int64_t GetCoins() const override { return win; }
    // Ignores its argument, so the bound rank survives a caller that renumbers rows.
    void SetRank(int) override {}
    void SetReward(long long) override {}
    bool GetIsDirectURL() const override { return isDirectURL; }

protected:
    void MapFields(VOFields& fields) override {
        fields.Bind("rank", rank);
        fields.Bind("id", id);
        fields.Bind("name", name);
        fields.Bind("win", win);
        fields.Bind("imageURL", imageURL);
    }

private:
    bool isDirectURL = true;
    int rank = 0;
    std::string id;
    std::string name;
    std::int64_t win = 0;
    std::string imageURL;
};

} // namespace tarnwick
