#include "tests/support/RefusedScreens.h"

#include "display/screens/VLSGameScreen.h"
#include "display/screens/VLSScreenManager.h"

#include <cxxabi.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace test {
namespace {

/// What the screen manager logs as it refuses a screen.
constexpr const char* kStackFull = "The screen stack is full";

std::string ClassNameOf(const velisto::VLSGameScreen& screen) {
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(typeid(screen).name(), nullptr, nullptr, nullptr), &std::free);
    return demangled ? demangled.get() : typeid(screen).name();
}

} // namespace

void FailOnRefusedScreen(const std::string& logLine) {
    if (logLine.find(kStackFull) == std::string::npos) return;
    // The stack refuses on the main loop's thread, which is the one that may read it.
    std::string held;
    for (const Ref<velisto::VLSGameScreen>& screen : velisto::VLSScreenManager::GetInstance()->GetScreens()) {
        held += (held.empty() ? "" : ", ") + ClassNameOf(*screen);
    }
    ADD_FAILURE() << "the screen stack is full and refused a screen, holding " << held
                  << " (bottom first): screens left by an earlier test, or too many of this one's, take its taps";
}

} // namespace test
