/*
 * Fills a statistics tab from its layout: as entries are created, labels take their text from the
 * model by name, and a rectangle becomes the container of favourite machines. Both paths need the
 * model to be set already, and without it they add nothing.
 */
#include "features/accounts/TWStatsContentInfoWidgetView.h"

#include "features/accounts/TWStatsContentInfoWidgetModel.h"
#include "lobby/icons/TWGenericIconsController.h"
#include "ui/widgets/TWWidgetsManager.h"

namespace tarnwick {

using namespace velisto;

TWStatsContentInfoWidgetView::TWStatsContentInfoWidgetView(const std::string& widgetId)
    : TWGenericPopupContainerView(widgetId) {
    LoadFontConfig(TWStatsContentInfoWidgetModel::_fontConfigFile);
}

VLSDrawable* TWStatsContentInfoWidgetView::CreateEntry(const LayoutEntry& entry) {
    if (entry.type == "Label") return AddStatisticsLabel(entry);
    // Whatever its name, a rectangle becomes a favourites container, so a layout with two would
    // get two.
    if (entry.type == "Rect") return AddFavourites(entry);
    return nullptr;
}

VLSDrawable* TWStatsContentInfoWidgetView::AddStatisticsLabel(const LayoutEntry& entry) {
    const auto* statistics = GetModel<TWStatsContentInfoWidgetModel>();
    if (!statistics) return nullptr;
    const std::optional<std::string> text = statistics->TextForLabel(entry.name);
    // Only an unknown name is skipped; an empty text still makes a label.
    return text ? AddLabel(entry, *text) : nullptr;
}

VLSDrawable* TWStatsContentInfoWidgetView::AddFavourites(const LayoutEntry& entry) {
    const auto* statistics = GetModel<TWStatsContentInfoWidgetModel>();
    if (!statistics) return nullptr;
    const Ref<TWIconContainerData> favourites = statistics->DescribeFavourites();
    auto [model, view] = TWGenericIconsController::CreateIconContainers(favourites.Get());
    if (!view) return nullptr;
    view->InitWithLayoutData(entry);
    view->initWithModel(std::move(model));
    // Every tab registers under the one name, the last one winning; each controller goes with its own view.
    TWWidgetsManager::Register<TWGenericIconsController>(view.get(), favourites->controllerName, true);
    // Ownership of the view passes on here, so the registration, which needs its pointer, has to
    // come first.
    return AddTouchableWidget(std::move(view));
}

} // namespace tarnwick
