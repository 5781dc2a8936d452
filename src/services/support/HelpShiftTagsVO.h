/*
 * Declares two sets of player facts for a support request: the values an agent reads, and the
 * flags and tier behind the request's tags. Both are plain data whose defaults stand for a player
 * nothing is known of yet. Each type's MapFields ties its members to string keys, so a new member
 * needs a line there besides its declaration.
 */
#pragma once

#include "data/config/TWBasicVO.h"

#include <cstdint>

namespace tarnwick {

/// What a support agent sees of the player.
class HelpShiftTagsVO : public TWBasicVO {
public:
    bool marbAdvantageCardRegister = false;
    int numberOfPurchases = 0;
    std::int64_t level = 0;
    std::int64_t xp = 0;
    // Held in 64 bits, as a 32-bit integer would end at 2,147,483,647.
    std::int64_t coins = 0;
    std::int64_t lastLogin = 0;
    std::int64_t joiningDate = 0;
    std::int64_t lastPurchaseDate = 0;
    int consecutiveDaysPlayed = 0;

protected:
    void MapFields(VOFields& fields) override {
        fields.Bind("marbAdvantageCardRegister", marbAdvantageCardRegister);
        fields.Bind("numberOfPurchases", numberOfPurchases);
        fields.Bind("level", level);
        fields.Bind("xp", xp);
        fields.Bind("coins", coins);
        fields.Bind("lastLogin", lastLogin);
        fields.Bind("joiningDate", joiningDate);
        fields.Bind("lastPurchaseDate", lastPurchaseDate);
        fields.Bind("consecutiveDaysPlayed", consecutiveDaysPlayed);
    }
};

/// What the tags of a support request are made from.
class HelpShiftHSTagsVO : public TWBasicVO {
public:
    bool isMonetizer = false;
    bool isWhale = false;
    int vipTier = 0;

protected:
    void MapFields(VOFields& fields) override {
        fields.Bind("isMonetizer", isMonetizer);
        fields.Bind("isWhale", isWhale);
        fields.Bind("vipTier", vipTier);
    }
};

} // namespace tarnwick
