#pragma once

#include <string>

namespace tarnwick {

/// The native view that covers the game window while a web game comes and goes. All its state is on the Java side.
class TWNativeTransitionAdapter {
public:
    static const char* TWNativeInTransitionCompleted() { return "TWNativeInTransitionCompleted"; }
    static const char* TWNativeOutTransitionCompleted() { return "TWNativeOutTransitionCompleted"; }

    static void Show();
    static void Hide();
    /// `viewClass` is a Java class of the app's own package.
    static void AddTransitionViewToWindow(const std::string& viewClass);
    static void StartInTransition();
    static void StartOutTransition();
    static void PushCustomViewToFront();
    static void RemoveTransitionView();
    static void UpdateLoadingText(const std::string& text);
};

} // namespace tarnwick
