#pragma once

// The native methods of the Java class com/velisto/vlsjavalib/LoyaltyMallWebViewActivity, which tells how the
// loyalty mall's page loaded. Any thread: each only posts a notification for the next frame.
namespace tarnwick {

void nativeWebviewLoadError();
void nativeWebviewLoaded();

} // namespace tarnwick
