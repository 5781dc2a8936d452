#pragma once

namespace tarnwick {

class TWSalesManager;

/// The sales manager; made again after a reset, so do not keep it.
TWSalesManager& Sales();

} // namespace tarnwick
