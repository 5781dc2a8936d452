#pragma once

#include "lobby/screens/BubblePopup.h"

namespace sunnyCove {

/// Explains the VIP room.
class VIPInfoPopup : public tarnwick::BubblePopup {
public:
    explicit VIPInfoPopup(bool applyTween) : BubblePopup("VIPInfoPopup", "InfoText", kTicksOnScreen, applyTween) {}

private:
    static constexpr int kTicksOnScreen = 300;
};

/// Says that the VIP room's rewards are yet to come.
class VIPRewardPopup : public tarnwick::BubblePopup {
public:
    explicit VIPRewardPopup(bool applyTween)
        : BubblePopup("VIPRewardPopup", "ComingSoonToolKit", kTicksOnScreen, applyTween) {}

private:
    static constexpr int kTicksOnScreen = 120;
};

} // namespace sunnyCove
