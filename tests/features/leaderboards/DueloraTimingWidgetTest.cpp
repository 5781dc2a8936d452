/*
 * Checks which of two buttons the tournament timer offers, feeding replies straight into the
 * widget's handler instead of going through the server. The widget is built once the lobby is up
 * and is never put on a screen.
 */
#include "features/leaderboards/DueloraTimingWidget.h"

#include "foundation/TreeBuilders.h"
#include "tests/support/AppGameTest.h"

using tarnwick::DueloraTimingWidget;

namespace {

class DueloraTimingWidgetTest : public test::AppGameTest {
protected:
    void SetUp() override {
        AppGameTest::SetUp();
        ASSERT_TRUE(RunUntilScreen("main_lobby"));
        timer = velisto::MakeOwned<DueloraTimingWidget>("Timer");
        timer->LoadFontConfig("LeaderboardFontConfig.json");
        timer->initWithModel(
            velisto::MakeModel<tarnwick::DueloraTimingWidgetModel>("TournamentTimingWidget_layout_widget"));
    }

    // A name missing from the layout also counts as not shown; both names are expected visible at
    // some point, which rules out a misspelling.
    bool Shown(const std::string& name) const {
        const auto* button = timer->GetLayoutObjectByName<velisto::VLSBasicObject>(name);
        return button && button->IsVisible();
    }

    // Two statuses are nested: the outer one is the request's, the inner one the link's.
    static EngineDictionary* Reply(int status, int linkStatus) {
        return tree::MakeDictionary({{"status", status}, {"data", tree::MakeDictionary({{"status", linkStatus}})}});
    }

    velisto::Owned<DueloraTimingWidget> timer;
};

TEST_F(DueloraTimingWidgetTest, AGuestIsOfferedTheConnectAndALinkedLoginTurnsItIntoInvites) {
    EXPECT_TRUE(Shown("FBConnectBtn"));
    EXPECT_FALSE(Shown("InviteFriendsBtn"));
    // Only the link's own, accepted reply counts.
    timer->UpdateUIAfterFetchingData("SomethingElse", true, Reply(200, 1));
    // Each of these differs from the accepted call in one respect only: first the outer status,
    // then the success flag.
    timer->UpdateUIAfterFetchingData("UpdateSocialLogin", true, Reply(500, 1));
    timer->UpdateUIAfterFetchingData("UpdateSocialLogin", false, Reply(200, 1));
    EXPECT_TRUE(Shown("FBConnectBtn"));
    timer->UpdateUIAfterFetchingData("UpdateSocialLogin", true, Reply(200, 1));
    EXPECT_TRUE(Shown("InviteFriendsBtn"));
    EXPECT_FALSE(Shown("FBConnectBtn"));
}

} // namespace
