#include "casino/app/SCCGameDelegate.h"
#include "core/TWGame.h"
#include "data/player/SunnyUserData.h"
#include "data/player/TWUserDataManager.h"
#include "engine/base/EngineDictionary.h"
#include "server/DevServer.h"
#include "tests/support/AppGameTest.h"

namespace {

using tarnwick::TWGame;

constexpr char kFullSave[] = "User.setData";
constexpr char kDeltaSave[] = "User.setOffsetDataWithHashing";

class WLGameDelegateSavesTest : public test::AppGameTest {
protected:
    static bool Unsent() { return !Record().GetOffsetTWUserDataDictionary()->IsEmpty(); }
};

TEST_F(WLGameDelegateSavesTest, EveryTwelveHundredFramesBothSavesGoOut) {
    // A change made while a save is in flight follows it at once: the second save that takes one is the timer's.
    for (int save = 0; save < 2; ++save) {
        Record().AddCoins(1);
        ASSERT_TRUE(RunUntil([] { return !Unsent(); }));
    }
    int frames = 0;
    for (; TWGame::GetUserDataManager()->getOffsetServerCallInProgress() && frames < 1300; ++frames) Frames(1);
    const int deltas = Server().CountRequests(kDeltaSave);
    const int fullSaves = Server().CountRequests(kFullSave);

    Record().AddCoins(500);
    const std::int64_t coins = Record().GetPrimaryCurrency();
    for (; Unsent() && frames < 1300; ++frames) Frames(1);
    EXPECT_GE(frames, 1199);
    EXPECT_LE(frames, 1200);
    ASSERT_TRUE(RunUntil([&] { return Server().CountRequests(kDeltaSave) == deltas + 1; }));
    EXPECT_EQ(Server().CountRequests(kFullSave), fullSaves + 1);
    EXPECT_EQ(Server().GetCoins(), coins);
}

} // namespace
