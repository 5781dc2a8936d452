#pragma once

#include "ui/widgets/TWWidgetView.h"

namespace velisto {

class VIPStatusTierWidgetModel : public TWWidgetModel {};

/// A tier's badge and name, with the player's points. Tier -1 is the player's own.
class VIPStatusTierWidgetView : public TWWidgetView {
public:
    VIPStatusTierWidgetView(const std::string& widgetId, int tier);

protected:
    VLSDrawable* CreateEntry(const LayoutEntry& entry) override;

private:
    int tier;
};

} // namespace velisto
