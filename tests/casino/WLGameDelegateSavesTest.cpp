#include "casino/app/SCCGameDelegate.h"
#include "core/TWGame.h"
#include "data/player/SunnyUserData.h"
#include "data/player/TWUserDataManager.h"
#include "engine/base/EngineDictionary.h"
#include "server/DevServer.h"
#include "tests/support/AppGameTest.h"

#include <vector>

namespace {

using tarnwick::TWGame;

constexpr char kFullSave[] = "User.setData";
constexpr char kDeltaSave[] = "User.setOffsetDataWithHashing";

class WLGameDelegateSavesTest : public test::AppGameTest {
protected:
    static bool Unsent() { return !Record().GetOffsetTWUserDataDictionary()->IsEmpty(); }
};

TEST_F(WLGameDelegateSavesTest, EveryTwelveHundredFramesBothSavesGoOut) {
    // A change made while a save is in flight follows it as soon as it ends; so a coin is added only while none is,
    // and every save after the first that loading may still owe is the timer's. A save is seen on the frame that
    // sends it: the reply comes some frames later, as many as the server takes.
    const auto inFlight = [] { return TWGame::GetUserDataManager()->getOffsetServerCallInProgress(); };
    const int deltas = Server().CountRequests(kDeltaSave);
    const int fullSaves = Server().CountRequests(kFullSave);
    std::vector<int> sentAt;
    for (int frame = 0; frame < 3000 && sentAt.size() < 3; ++frame) {
        if (!Unsent() && !inFlight()) Record().AddCoins(1);
        const bool unsent = Unsent();
        const bool wasInFlight = inFlight();
        const int received = Server().CountRequests(kDeltaSave);
        Frames(1);
        // A reply within the frame that sent the save would leave no call open; other replies (a refresh, a full
        // save) may also take in the delta, so only one that the server got counts.
        const bool answeredAtOnce = unsent && !Unsent() && Server().CountRequests(kDeltaSave) > received;
        if (!wasInFlight && (inFlight() || answeredAtOnce)) sentAt.push_back(frame);
    }
    ASSERT_EQ(sentAt.size(), 3U);
    EXPECT_NEAR(sentAt[2] - sentAt[1], 1200, 1);
    ASSERT_TRUE(RunUntil([&] { return !inFlight() && Server().CountRequests(kDeltaSave) == deltas + 3; }));
    EXPECT_GE(Server().CountRequests(kFullSave), fullSaves + 2);
    EXPECT_EQ(Server().GetCoins(), Record().GetPrimaryCurrency());
}

} // namespace
