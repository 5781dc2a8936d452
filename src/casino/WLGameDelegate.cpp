#include "casino/WLGameDelegate.h"

#include "foundation/NotBuiltYet.h"

namespace whitelabel {

void WLGameDelegate::UserLowOnCoins(bool, std::int64_t) { NOT_BUILT_YET("WLGameDelegate::UserLowOnCoins"); }

} // namespace whitelabel
