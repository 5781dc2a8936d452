#pragma once

#include "engine/base/EngineObject.h"
#include "features/challenges/TWQuestAction.h"

#include <cstdint>
#include <string>

namespace tarnwick {

/// An event outside the games offered to the quests: a bonus, a gift, a level, an unlock, a purchase or a named
/// event. The fields that the event does not concern keep their none values, so a condition on them fails.
class TWGenericAction : public TWQuestAction, public EngineObject {
public:
    enum TWGenericBonusType { kNoBonus = -1, kHourlyBonus = 0, kDailyBonus = 1 };
    enum TWgenericGiftType { kNoGift = -1 };
    /// Named events; the challenges announce themselves with `kChallengesLoaded` once their data is in.
    enum TWGenericEventType { kNoEvent = 0, kChallengesLoaded = 1 };

    static constexpr std::int64_t kNone = -1;

    TWGenericAction(int bonusType, std::int64_t bonusAmount, int giftType, std::int64_t giftAmount, std::int64_t level,
                    std::string machineId, std::string purchaseItem, std::string purchasePrice, int eventType)
        : bonusType(bonusType), bonusAmount(bonusAmount), giftType(giftType), giftAmount(giftAmount), level(level),
          machineId(std::move(machineId)), purchaseItem(std::move(purchaseItem)),
          purchasePrice(std::move(purchasePrice)), eventType(eventType) {}

    bool EqualValidation(std::string type, std::string value) override;
    bool LessThanValidation(std::string type, std::string value) override;
    bool GreaterThanValidation(std::string type, std::string value) override;
    int FindValueIndex(std::string, std::string) override { return -1; }
    /// For GLU: 1 when the level reached is the value's level.
    int FindValueCount(std::string type, std::string value) override;
    std::int64_t UpdateCount(std::string updateType) override;
    bool CheckGenre(std::string genre) override { return genre == "GENERIC"; }

    int bonusType = kNoBonus;
    std::int64_t bonusAmount = kNone;
    int giftType = kNoGift;
    std::int64_t giftAmount = kNone;
    std::int64_t level = kNone;
    std::string machineId;
    std::string purchaseItem;
    /// Decimal text, as the store shows it.
    std::string purchasePrice;
    int eventType = kNoEvent;
};

/// One casino event being reported: made with the none values, given one event's fields, fired once.
struct TWGenericActionTrigger {
    void TriggerGenericAction();

    int bonusType = TWGenericAction::kNoBonus;
    std::int64_t bonusAmount = TWGenericAction::kNone;
    int giftType = TWGenericAction::kNoGift;
    std::int64_t giftAmount = TWGenericAction::kNone;
    std::int64_t level = TWGenericAction::kNone;
    std::string machineId;
    std::string purchaseItem;
    std::string purchasePrice;
    int eventType = TWGenericAction::kNoEvent;
};

} // namespace tarnwick
