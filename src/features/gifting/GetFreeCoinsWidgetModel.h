#pragma once

#include "ui/widgets/TWWidgetModel.h"

#include <cstdint>
#include <string>

namespace velisto {

/// What a free-coins tile offers and where it appears. Only the social-login and players-club tiles have a reward.
enum class FreeCoinsWidgetType : std::int32_t {
    FBConnectWidget = 3,
    EmailConnectWidget = 4,
    SocialLoginConnectWidget = 6,
    WatchAdWidget = 7,
    ClubGConnectWidget = 8,
};

/// One free-coins tile's offer, from its row of "freeCoinsConfig".
class GetFreeCoinsWidgetModel : public TWWidgetModel {
public:
    void InitializeFreeCoinsWidget(FreeCoinsWidgetType widgetKind, std::string caption, std::int64_t value,
                                   std::string info, float worth, std::string offer, std::string pack) {
        kind = widgetKind;
        rewardType = std::move(caption);
        rewardValue = value;
        infoText = std::move(info);
        dollarWorth = worth;
        offerId = std::move(offer);
        inAppPack = std::move(pack);
    }

    FreeCoinsWidgetType kind = FreeCoinsWidgetType::SocialLoginConnectWidget;
    std::int64_t rewardValue = 0;
    float dollarWorth = 0;
    std::string infoText;
    std::string rewardType;
    std::string offerId;
    std::string inAppPack;
};

} // namespace velisto
