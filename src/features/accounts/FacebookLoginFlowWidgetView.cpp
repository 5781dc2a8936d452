#include "features/accounts/FacebookLoginFlowWidgetView.h"

#include "foundation/NotBuiltYet.h"
#include "ui/widgets/TWWidgetView.h"

namespace velisto {

Owned<TWWidgetView> FacebookLoginFlowWidgetView::Create(std::vector<std::string>, const std::string&) {
    NOT_BUILT_YET("FacebookLoginFlowWidgetView::Create");
    return nullptr;
}

} // namespace velisto
