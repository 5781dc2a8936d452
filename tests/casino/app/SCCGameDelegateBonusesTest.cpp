/*
 * Checks when the app offers a reward for signing in or for linking a social account. Logins, paid
 * flags and a saved flag for a waiting sync reward are set for each row, then the popup is asked
 * for. The returned value, the popup queue and the saved flag must agree afterwards.
 */
#include "casino/app/SCCGameDelegate.h"
#include "data/player/SunnyUserData.h"
#include "data/player/TWUserDataManager.h"
#include "foundation/VLSUserDefaults.h"
#include "tests/support/AppGameTest.h"
#include "ui/popups/TWPopupManager.h"

namespace {

using SCCSocialRewardTest = test::AppGameTest;

constexpr const char* kSyncRewardWaits = "SSO_ENABLE_FB_SYNC_REWARD";

TEST_F(SCCSocialRewardTest, ThePopupOpensOnlyForARewardStillDueAndTheCallSaysSo) {
    struct Row {
        const char* what;
        int logins;
        bool signInPaid;
        bool socialPaid;
        bool syncWaits;
        bool opens;
        bool syncWaitsAfter;
    };
    // Without a login the waiting flag is kept for later. Once there is a login the flag is
    // cleared, whether it opened the popup or was merely left over from a reward already paid.
    const Row kRows[] = {
        {"no login at all", 0, false, false, true, false, true},
        {"first sign-in unpaid", 1, false, false, false, true, false},
        {"social reward waits for its sync", 1, true, false, true, true, false},
        {"social reward not switched on", 1, true, false, false, false, false},
        {"both paid, flag left over", 1, true, true, true, false, false},
    };
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.what);
        tarnwick::TWUserDataManager::GetInstance()->setIsAnyLoginExist(row.logins);
        Record().isSSOLoginBonusAwarded = row.signInPaid;
        Record().isFBLoginBonusAwarded = row.socialPaid;
        velisto::UserDefaults().setBool(row.syncWaits, kSyncRewardWaits);
        // Popups of earlier rows would otherwise add to the queue size checked below.
        tarnwick::TWPopupManager::GetInstance()->RemoveAllPopupsFromQueue();

        EXPECT_EQ(App().ShowRewardPopup(true), row.opens);
        EXPECT_EQ(tarnwick::TWPopupManager::GetInstance()->GetPopupQueueSize(), row.opens ? 1 : 0);
        EXPECT_EQ(velisto::UserDefaults().getBool(kSyncRewardWaits), row.syncWaitsAfter);
    }
}

} // namespace
