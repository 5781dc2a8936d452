#pragma once

namespace sunnyCove {

/// What the server said of the reward behind a promotion link.
enum class AdjustRewardState {
    None = 0,
    Available = 1,
    Claimed = 2,
    Expired = 3,
    FriendsAndFamily = 4,
    Unavailable = 6
};

} // namespace sunnyCove
