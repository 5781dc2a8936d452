#pragma once

#include "data/config/TWBasicVO.h"

#include <cstdint>

namespace tarnwick {

/// The rules of one type of gift, a row of the sheet "TWGiftingConfig" found by "type": its texts, how many may be sent
/// and claimed in a window, and how long windows and received gifts last. Times are in seconds; -1 means never.
class TWGiftingConfig : public TWReadOnlyVO {
public:
    enum MessageKind { kRequestMessage = -1, kSendMessage = 0, kClaimMessage = 1 };

    /// A claim message that the row leaves empty is its request message. A default row makes its type the gifting
    /// system's default gift.
    void SetVOVariables() override;

    /// The message of that kind, filled in; empty for another kind.
    std::string GetMessage(int kind, const std::string& name) const;
    /// Puts the name for "{name}" and this type's value for "{value}".
    std::string Replacing(const std::string& message, const std::string& name) const;

    std::string type;
    std::string name = "coins";
    std::string rTitle;
    std::string rMessage;
    std::string sTitle;
    std::string sMessage;
    std::int64_t rLimit = 0;
    std::int64_t sLimit = 0;
    std::int64_t cLimit = 0;
    bool isDefault = false;
    std::string value;
    std::string collectAction;
    std::int64_t sCoolDownTime = kDay;
    std::int64_t cCoolDownTime = kDay;
    std::int64_t rCoolDownTime = kDay;
    std::int64_t cExpiryTime = kDay;
    std::string iconAsset;
    std::string cMessage;

protected:
    void MapFields(VOFields& fields) override;

private:
    static constexpr std::int64_t kDay = 86400;
};

} // namespace tarnwick
