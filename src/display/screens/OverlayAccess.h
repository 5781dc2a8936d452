#pragma once

namespace velisto {

class VLSOverlayScreen;

/// The overlay that the screen manager draws above every screen and popup.
VLSOverlayScreen* Overlay();

} // namespace velisto
