#pragma once

namespace velisto {

/// The renderer calls this on the GL thread whenever its surface has been made. The first call starts the game; a
/// later one means that the GL context was lost, or the device turned.
void nativeInit(int width, int height);

} // namespace velisto
