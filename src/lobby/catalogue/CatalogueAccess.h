#pragma once

namespace tarnwick {

class TWMachineManager;

/// The machine catalogue, made on first use.
TWMachineManager& Catalogue();

} // namespace tarnwick
