#include "features/accounts/BaseSignInWidgetView.h"

#include "foundation/NotBuiltYet.h"
#include "ui/widgets/TWWidgetView.h"

namespace tarnwick {

velisto::Owned<velisto::TWWidgetView> BaseSignInWidgetView::Create(const std::string& /*rewardText*/) {
    NOT_BUILT_YET("BaseSignInWidgetView::Create");
    return nullptr;
}

} // namespace tarnwick
