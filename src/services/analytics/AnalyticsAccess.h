#pragma once

namespace tarnwick {

class TarnwickAnalyticsManager;

/// The analytics manager, the one every tracker event goes through.
TarnwickAnalyticsManager& Analytics();

} // namespace tarnwick
