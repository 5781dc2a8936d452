#pragma once

#include "engine/base/CallbackTarget.h"

#include <string>
#include <vector>

namespace velisto {

class TWWidgetView;

/// One layout of a model, with the number of sprite sheets that load with it.
struct LayoutData {
    std::string name;
    int sheetCount = 1;
};

/// What a widget is built from, and the base of every widget's data. The view owns its model.
class TWWidgetModel : public virtual CallbackTarget {
public:
    TWWidgetModel() = default;
    explicit TWWidgetModel(std::string layoutName, std::string fontConfig = {});
    TWWidgetModel(const TWWidgetModel&) = default;
    ~TWWidgetModel() override;

    /// Runs before the view loads anything.
    virtual void OnModelLoad() {}
    virtual void OnModelUnload() {}

    void AddLayout(std::string name, int sheetCount = 1);
    void LoadLayout(TWWidgetView* view);

    /// The view swallows every touch outside its valid touch area.
    bool fullScreenBlocker = false;
    std::string fontConfigCustomPath;
    /// When set, it replaces the font configuration that the view loaded itself.
    std::string fontConfigFile;

private:
    std::vector<LayoutData> layouts;
};

} // namespace velisto
