#pragma once

#include "data/config/TWBasicVO.h"
#include "ui/widgets/TWWidgetModel.h"

namespace tarnwick {

/// A past sweepstakes winner, which is also the model of the winner's tile. All fields are texts as the server sends
/// them.
class SweepStakesLeaderboardTileModel : public TWBasicVO, public velisto::TWWidgetModel {
public:
    /// The pictures of the tiles are downloaded into folders of their own, made here when missing.
    SweepStakesLeaderboardTileModel();

    std::string draw;
    std::string name;
    /// The prize, without a currency sign.
    std::string win;
    /// The claim date; a text without "/" means not claimed yet.
    std::string claimed;
    /// An id prefix, "_" and the social-network id.
    std::string userId;

protected:
    void MapFields(VOFields& fields) override {
        fields.Bind("draw", draw);
        fields.Bind("name", name);
        fields.Bind("win", win);
        fields.Bind("claimed", claimed);
        fields.Bind("userId", userId);
    }
};

} // namespace tarnwick
