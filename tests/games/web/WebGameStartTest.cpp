/*
 * Starts the whole app and checks that the connector's pages are on disk, a session token arrives
 * after one request, and the casino's interface is the connector's.
 */
#include "games/web/SCCCasinoInterface.h"
#include "games/web/SpinGameManager.h"
#include "server/DevServer.h"
#include "tests/support/AppGameTest.h"

#include <filesystem>

namespace {

class WebGameStartTest : public test::AppGameTest {};

TEST_F(WebGameStartTest, TheAppInstallsTheConnectorPagesAndHoldsASessionTokenOnceLoaded) {
    EXPECT_TRUE(std::filesystem::exists(Documents() / "DORODAVIR/TWHTML/index.html"));
    // Waiting for the token comes first, because the request count below means little before it.
    ASSERT_TRUE(RunUntil([] { return !dorodavir::SpinGameManager::GetToken().empty(); }));
    EXPECT_EQ(Server().CountRequests("/api/token"), 1);
    EXPECT_NE(dynamic_cast<sunnyCove::SCCCasinoInterface*>(whitelabel::Casino().GetCasinoInterface()), nullptr);
}

} // namespace
