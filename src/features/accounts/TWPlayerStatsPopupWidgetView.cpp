#include "features/accounts/TWPlayerStatsPopupWidgetView.h"

#include "foundation/NotBuiltYet.h"

namespace tarnwick {

velisto::Owned<TWGenericPopupContainerView> TWPlayerStatsPopupWidgetView::Create(const std::string& /*widgetId*/,
                                                                                 const std::string& /*sourceScreen*/,
                                                                                 int /*initialTab*/,
                                                                                 int /*favouritesCount*/) {
    NOT_BUILT_YET("TWPlayerStatsPopupWidgetView::Create");
    return nullptr;
}

} // namespace tarnwick
