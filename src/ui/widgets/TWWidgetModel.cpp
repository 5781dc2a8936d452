/*
 * Keeps a widget's layouts and loads them into a view in the order they were added.
 */
#include "ui/widgets/TWWidgetModel.h"

#include "engine/base/Log.h"
#include "ui/widgets/TWWidgetView.h"

namespace velisto {

TWWidgetModel::TWWidgetModel(std::string layoutName, std::string fontConfig) : fontConfigFile(std::move(fontConfig)) {
    AddLayout(std::move(layoutName));
}

TWWidgetModel::~TWWidgetModel() { engine::Log("Destroying TWWidgetModel!"); }

void TWWidgetModel::AddLayout(std::string name, int sheetCount) { layouts.push_back({std::move(name), sheetCount}); }

void TWWidgetModel::LoadLayout(TWWidgetView* view) {
    // Goes through a copy, as loading may add a layout to this model and so invalidate the loop's
    // iterators.
    for (const LayoutData& layout : std::vector(layouts)) view->LoadLayout(layout.name, layout.sheetCount);
}

} // namespace velisto
