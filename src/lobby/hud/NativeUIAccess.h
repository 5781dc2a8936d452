#pragma once

namespace tarnwick {

class TWNativeUIBridge;

/// The bridge that draws the HUD's and the side menu's native views, made on first use.
TWNativeUIBridge& NativeUI();

} // namespace tarnwick
