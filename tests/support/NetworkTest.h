#pragma once

#include "foundation/Thread.h"
#include "foundation/VLSNotificationCenter.h"
#include "server/DevServer.h"
#include "tests/support/HostTest.h"

namespace test {

/// For tests of transfers that need no frames.
class NetworkTest : public HostTest {
protected:
    using HostTest::HostTest;

    static void WaitForWorkers() { ASSERT_TRUE(system_util::WaitForWorkers(std::chrono::seconds(60))); }

    /// Lets every transfer end, then delivers what they have posted.
    static void Settle() {
        WaitForWorkers();
        velisto::VLSNotificationCenter::sharedNotificationCenter()->ProcessFiredNotifications();
    }

    void WaitForRequest(const std::string& name) {
        ASSERT_TRUE(RunUntil([&] { return Server().CountRequests(name) > 0; }));
    }
};

} // namespace test
