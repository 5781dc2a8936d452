/*
 * Holds the outcome of one video-poker hand, with scalars stored by value and the card lists and
 * final hand kept as engine containers. MapFields links each member to its message key, and the
 * class does no evaluation of its own.
 */
#pragma once

#include "data/config/TWBasicVO.h"

#include <cstdint>

namespace tarnwick {

/// One hand of the video-poker page, as its game message reports it under "_gameResult".
class PokerGameResultVO : public TWReadOnlyVO {
public:
    // The Ref members start out null, so check them before reading a result that may not have been
    // filled.
    Ref<EngineArray> dealtCards;
    int deuceCount = 0;
    /// The final hand, with its "_cards" and "_cardCount".
    Ref<EngineDictionary> hand;
    int handType = 0;
    // 64 bits wide, unlike the int counters around it; narrowing it could cut off a large win.
    std::int64_t handWin = 0;
    Ref<EngineArray> holdStatus;
    int ident = 0;
    int ident2 = 0;
    int jokerCount = 0;
    std::string name;
    int rank = 0;
    Ref<EngineArray> super;
    int type = 0;
    bool freeRide = false;
    // Two separate names, each with its own key: this one and the one for the dealt hand.
    std::string handAnalyticsName;
    std::string dealtHandAnalyticsName;

protected:
    // Each key is the member's name with an underscore in front, so handWin is read from
    // "_handWin". The underscore is part of the message format.
    void MapFields(VOFields& fields) override {
        fields.Bind("_dealtCards", dealtCards);
        fields.Bind("_deuceCount", deuceCount);
        fields.Bind("_hand", hand);
        fields.Bind("_handType", handType);
        fields.Bind("_handWin", handWin);
        fields.Bind("_holdStatus", holdStatus);
        fields.Bind("_ident", ident);
        fields.Bind("_ident2", ident2);
        fields.Bind("_jokerCount", jokerCount);
        fields.Bind("_name", name);
        fields.Bind("_rank", rank);
        fields.Bind("_super", super);
        fields.Bind("_type", type);
        fields.Bind("_freeRide", freeRide);
        fields.Bind("_handAnalyticsName", handAnalyticsName);
        fields.Bind("_dealtHandAnalyticsName", dealtHandAnalyticsName);
    }
};

} // namespace tarnwick
