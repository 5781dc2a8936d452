#pragma once

#include "casino/CasinoAccess.h"
#include "tests/support/GameCoreTest.h"

namespace sunnyCove {
class SCCGameDelegate;
class SunnyUserData;
} // namespace sunnyCove

namespace test {

/// The game with this app's own delegate and utility, loaded as a new player. The casino interface and HUD are the
/// ones that the app installs; a test that opens screens needs them to be built.
class AppGameTest : public GameCoreTest {
protected:
    AppGameTest();
    /// With a delegate of the app's own kind that a test has changed.
    explicit AppGameTest(std::unique_ptr<sunnyCove::SCCGameDelegate> app);
    /// On a screen of that size.
    explicit AppGameTest(host::FrameSize size);
    void SetUp() override;

    static sunnyCove::SCCGameDelegate& App();
    static sunnyCove::SunnyUserData& Record();
    static EngineDictionary* Tree(const std::string& json);
    /// Replaces a sheet of the loaded game data.
    static void SetSheet(const std::string& name, const std::string& rowsJson);
    static void SetActiveMachine(const std::string& machineId);
    /// Posts, and runs the frame that delivers it.
    void Deliver(const std::string& notification, EngineObject* object = nullptr);
};

} // namespace test
