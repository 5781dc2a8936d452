#pragma once

#include <string>

/// The native methods of the Java class com/velisto/vlsjavalib/VLSActivity.
namespace velisto::activity {

/// GL thread only.
void HandleHomeButton();
/// Any thread. Always true: the game takes the key.
bool HandleBackButton();
/// Any thread. A button of a native view has been pressed.
void ButtonHitCallback(const std::string& buttonName);

} // namespace velisto::activity
