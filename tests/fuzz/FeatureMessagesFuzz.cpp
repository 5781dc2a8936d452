#include "casino/CasinoAccess.h"
#include "data/player/TWUserDataManager.h"
#include "engine/base/AutoreleasePool.h"
#include "features/loyalty/LoyaltyMallHUDWidget.h"
#include "features/loyalty/LoyaltyMallWebViewScreen.h"
#include "foundation/Settings.h"
#include "jni/NativeWebGameScreenJni.h"
#include "server/DevServer.h"
#include "server/Json.h"
#include "tests/support/AppGameTest.h"
#include "tests/support/RunFixture.h"

namespace {

/// What the server answers the features with, from the start of a game to their own requests: the sweepstakes, the
/// subscriptions, the tournaments and leaderboards, the sales and challenges, the clubs and the mall, the gifts, the
/// rewards and the e-mail accounts.
constexpr const char* kFeatureMethods[] = {
    "User.getSweeptakesStatus",
    "User.getRewardHistory",
    "User.getActiveSubscriptionSale",
    "Subscription.getCollectedDates",
    "User.collectSubscriptionSale",
    "Duelora.getTournamentdata",
    "Leaderboard.getUserLeaderBoard",
    "Leaderboard.getLeaderBoard",
    "Leaderboard.getLeaderBoardRewardStatus",
    "Leaderboard.setLeaderBoard",
    "TimeEventData.getSalesV1",
    "TimeEventData.getEvents",
    "TimeEventData.skipDailyChallenge",
    "MarketingEvents.getAllEvents",
    "User.getRewardPoints",
    "User.setRewardPoints",
    "Vip.getStatus",
    "Jackpot.getData",
    "GameData.getTRCGameData",
    "TarnwickRewardClub.getTarnwickRewards",
    "Loyaltymall.createOrder",
    "Gifting.collectGifts",
    "Gifting.createGiftingLink",
    "RewardsManager.claimReward",
    "RewardsManager.updateReward",
    "Web.signup",
    "Web.signin",
    "Web.checkIsEmailVerified",
};

/// The game of a new player for the whole run. Each input becomes the well signed result of every feature's method;
/// the game then starts over, which asks for most of them, and makes the requests of its own that the rest answer.
/// Then the loyalty mall's page posts it, as it stands and as the payload of the page's own events.
class Replies : public test::AppGameTest {
public:
    // It lives for the whole run.
    Replies() { SetUp(); }
    void TestBody() override {}

    void Feed(const std::string& text) {
        for (const char* method : kFeatureMethods) Server().Answer(method, text);
        Game().ReloadGame();
        static_cast<void>(RunUntilLoaded());
        Frames(120);
        tarnwick::TWUserDataManager& player = *tarnwick::TWUserDataManager::GetInstance();
        player.GetSweepStakesWinners(nullptr);
        player.RedeemCoinsLoyaltyMall(R"({"productId":"coins_50k","price":500})",
                                      velisto::GetSettings().socialAppSecret);
        player.AddTarnwickRewardPoints(5);
        Frames(120);
        for (const char* method : kFeatureMethods) Server().ClearAnswer(method);

        const auto mall = MakeRef<tarnwick::LoyaltyMallWebViewScreen>(tarnwick::LoyaltyMallHUDWidget::LaunchUrl(),
                                                                      "Logo.jpg", false, true);
        mall->LoadContent();
        const std::string payload = server::WriteJson(Json::Value(text));
        for (const std::string& message :
             {text, R"({"event":"loyaltymall_machine_data_request","userID":)" + payload + "}",
              R"({"event":"machine_event","name":"redeemCoins","param1":)" + payload + R"(,"param2":"500"})",
              R"({"event":"machine_event","name":)" + payload + "}"}) {
            tarnwick::nativeLoyaltyMallJSCallBack(message);
            Frames(10);
        }
        mall->UnloadContent();
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Replies& replies = test::RunFixture<Replies>();
    const engine::AutoreleasePool pool;
    replies.Feed(std::string(data, data + size));
    return 0;
}
