#include "games/lounge/GParlorWidget.h"

#include "foundation/NotBuiltYet.h"

namespace tarnwick {

void GParlorWidgetView::RefreshGPWidgetView() { NOT_BUILT_YET("GParlorWidgetView::RefreshGPWidgetView"); }

} // namespace tarnwick
