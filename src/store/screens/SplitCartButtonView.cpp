#include "store/screens/SplitCartButtonView.h"

#include "foundation/NotBuiltYet.h"
#include "ui/widgets/TWWidgetView.h"

namespace tarnwick {

velisto::Owned<velisto::TWWidgetView> SplitCartButtonView::Create(const std::string&,
                                                                  std::unique_ptr<velisto::TWWidgetModel>) {
    NOT_BUILT_YET("SplitCartButtonView::Create");
    return nullptr;
}

} // namespace tarnwick
