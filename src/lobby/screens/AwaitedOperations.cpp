// Operations of the hourly bonus that the main lobby's bar calls before the hourly bonus has its bodies. They go from
// here when its own file gains them.
#include "features/bonuses/hourly/HourlyBonusView.h"
#include "foundation/NotBuiltYet.h"

namespace velisto {

void HourlyBonusView::SwitchTimerView(bool) { NOT_BUILT_YET("HourlyBonusView::SwitchTimerView"); }
void HourlyBonusView::RefreshHourlyBonus(std::int64_t, bool) { NOT_BUILT_YET("HourlyBonusView::RefreshHourlyBonus"); }
void HourlyBonusView::HandleWatchAdButton() { NOT_BUILT_YET("HourlyBonusView::HandleWatchAdButton"); }

} // namespace velisto
