#pragma once

#include <string>

namespace test {

/// Fails the running test when the logged line is the screen stack's refusal of a screen. A full stack refuses the
/// next screen with that line alone, and the test's taps then land on screens that were there before it.
void FailOnRefusedScreen(const std::string& logLine);

} // namespace test
