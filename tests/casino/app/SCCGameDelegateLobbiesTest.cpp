/*
 * Checks when the app announces a newly themed lounge. The fixture listens for the notification
 * that adds popups and counts the announcements among them, so a test sees what reaches the game
 * and not just what a call returns. The sheets and the record are set first, as the check reads
 * its conditions from both.
 */
#include "casino/app/SCCGameDelegate.h"
#include "core/TWGameState.h"
#include "data/player/SunnyUserData.h"
#include "foundation/VLSNotificationCenter.h"
#include "lobby/icons/RevivadUnlockPopup.h"
#include "tests/support/AppGameTest.h"

#include <string>

namespace {

/// A new themed lounge is announced once to a player who already knows the lounge.
class SCCCustomLoungeTest : public test::AppGameTest {
protected:
    void SetUp() override {
        AppGameTest::SetUp();
        velisto::VLSNotificationCenter::sharedNotificationCenter()->addObserver(
            Callback(listener.Get(),
                     [this](EngineObject* popup) {
                         // Other popups come through the same notification, so the cast picks out
                         // the announcement.
                         announced += dynamic_cast<tarnwick::RevivadUnlockPopup*>(popup) != nullptr;
                     }),
            tarnwick::TWGameState::kAddPopup);
    }

    /// Asks, and counts the announcements that reach the game.
    int Ask() {
        // The count starts afresh and is read a frame later, which gives the announcement time to
        // arrive.
        announced = 0;
        App().CheckAndTriggerCustomGoldParlorPopup();
        Frames(1);
        return announced;
    }

    Ref<EngineObject> listener = MakeRef<EngineObject>();
    int announced = 0;
};

TEST_F(SCCCustomLoungeTest, OnlyAnOpenUnannouncedThemedLoungeIsAnnounced) {
    struct Row {
        const char* what;
        bool knowsLounge;
        const char* loungeRow;
        const char* mobileDefaults;
        int expected;
    };
    // This lounge passes every condition. A row appends members that repeat a key, and the later
    // value has to win: unlockLevel 1 followed by 50 reads as 50.
    const std::string open = R"("enableCustomLounge": true, "customLoungeName": "Harbour", "unlockLevel": 1)";
    const Row kRows[] = {
        {"announced", true, "", "", 1},
        {"lounge not yet surfaced", false, "", "", 0},
        {"no themed lounge", true, R"(, "enableCustomLounge": false)", "", 0},
        {"no name", true, R"(, "customLoungeName": "")", "", 0},
        {"in maintenance", true, R"(, "maintenanceMode": true)", "", 0},
        {"switched off", true, R"(, "disableGoldParlor": true)", "", 0},
        {"level too low", true, R"(, "unlockLevel": 50)", "", 0},
        {"surfacing off in the app", true, "", R"([{"disableGpSurfacing": true}])", 0},
    };
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.what);
        Record().isGpSurfacingShown = row.knowsLounge;
        // An empty list means no lounge has been announced yet, so a row cannot fail to announce
        // because of the one before it.
        Record().customLoungePopupShown = MakeRef<EngineArray>();
        SetSheet("goldParlorDefaults", "[{" + open + row.loungeRow + "}]");
        SetSheet("mobileDefaults", *row.mobileDefaults ? row.mobileDefaults : "[{}]");
        EXPECT_EQ(Ask(), row.expected);
    }
}

TEST_F(SCCCustomLoungeTest, ALoungeIsAnnouncedOnlyUntilThePlayerHasSeenItsPopup) {
    Record().isGpSurfacingShown = true;
    SetSheet("mobileDefaults", "[{}]");
    SetSheet("goldParlorDefaults", R"([{"enableCustomLounge": true, "customLoungeName": "Harbour"}])");
    EXPECT_EQ(Ask(), 1);
    // Marks the popup of this lounge as seen, after which the same sheets no longer announce it.
    Record().CustomLoungePopupTriggered("Harbour");
    EXPECT_EQ(Ask(), 0);
}

} // namespace
