#pragma once

#include "games/loaders/MachineLoader.h"
#include "tests/support/UtilityTest.h"

namespace test {

/// A loaded game on the main lobby with one machine of each category in the catalogue, and a mock casino that books
/// coins into the player's record.
class LoaderTest : public UtilityTest {
protected:
    void SetUp() override;

    static whitelabel::MachineLoader& Loader() { return *whitelabel::MachineLoader::getInstance(); }
    /// Hands one page message, written as the members of a JSON object, to the machine loader.
    static void Send(const std::string& members);
    static void Open(tarnwick::TWMachineCategory category, const std::string& machineId);
};

} // namespace test
