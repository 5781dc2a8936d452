#pragma once

#include "casino/CasinoAccess.h"
#include "casino/app/SunnyCoveUtils.h"
#include "data/player/SunnyUserData.h"
#include "tests/support/GameCoreTest.h"
#include "tests/support/MockCasino.h"

namespace test {

/// A loaded game on an empty lobby, with the app's utility and a mock casino whose coins and level are the record's.
class UtilityTest : public GameCoreTest {
protected:
    void SetUp() override;

    static sunnyCove::SunnyCoveUtils& Utility() { return *sunnyCove::SunnyCoveUtils::GetInstance(); }
    static sunnyCove::SunnyUserData& Record() { return *sunnyCove::SunnyUserData::GetInstance(); }
    static std::int64_t ServerTime() { return whitelabel::PlayerService().GetCurrentServerTime(); }
    static EngineDictionary* Tree(const std::string& json);
    /// Replaces a sheet of the loaded game data.
    static void SetSheet(const std::string& name, const std::string& rowsJson);
    static void SetActiveMachine(const std::string& machineId);

    /// Posts, and runs the frame that delivers it.
    void Deliver(const std::string& notification, EngineObject* object = nullptr);

    testing::NiceMock<MockCasino> casino;
};

} // namespace test
