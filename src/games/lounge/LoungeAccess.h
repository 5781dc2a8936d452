#pragma once

namespace goldparlor {

class GoldParlorManager;

/// The lounge's manager, made on first use.
GoldParlorManager& Lounge();

} // namespace goldparlor
