#pragma once

#include "features/vip/VIPStatusTierWidget.h"

namespace tarnwick {

class VIPBottomWidgetModel : public velisto::TWWidgetModel {};

/// The strip under the VIP room: the player's tier and points, and a button for the table of benefits.
class VIPBottomWidgetView : public velisto::VIPStatusTierWidgetView {
public:
    explicit VIPBottomWidgetView(const std::string& widgetId);

protected:
    velisto::VLSDrawable* CreateEntry(const velisto::LayoutEntry& entry) override;
};

} // namespace tarnwick
