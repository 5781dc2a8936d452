#pragma once

namespace velisto {

class EngineUtils;

/// The device's screen, its sizes and its settings, made on first use.
EngineUtils& Device();

} // namespace velisto
