/*
 * Plays the power-up store inside the running game against the development server. Steps are
 * written as short scripts for Play, which tap, wait and compare coins; between them the tests
 * read labels and buttons by name, ask the popup whether its button glows, and look up the
 * server's own counts. A purchase is judged on both sides, by the balance and panel in the game
 * and by the requests and record on the server.
 */
#include "store/screens/PowerUpViewPopup.h"

#include "data/player/SunnyUserData.h"
#include "display/screens/DisplayInspector.h"
#include "display/text/BitmapFontLabel.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSNotificationCenter.h"
#include "server/DevServer.h"
#include "server/PlayerRecord.h"
#include "server/World.h"
#include "store/purchases/InGameCurrencyCartView.h"
#include "store/purchases/UserPowerUpsView.h"
#include "store/sales/TWSalesManager.h"
#include "store/screens/SCCInGamePurchases.h"
#include "tests/support/AppGameTest.h"
#include "ui/popups/TWPopupManager.h"
#include "ui/widgets/TWButton.h"

#include <algorithm>

using sunnyCove::PowerUpViewPopup;
using tarnwick::TWSalesManager;

namespace {

// The server's name for the purchase request, used both to count purchases and to make one fail.
constexpr const char* kBuyItem = "InGamePurchase.updatePowerUpsV1";

// A missing object or one of another type gives a readable text and not a crash, so the failed
// comparison says what was wrong.
std::string LabelOf(const std::string& name) {
    const auto object = velisto::DisplayInspector::Find(name);
    const auto* label = object ? dynamic_cast<velisto::BitmapFontLabel*>(object->drawable) : nullptr;
    return label ? label->GetText() : "(no label)";
}

bool IsShownObject(const std::string& name) {
    const auto object = velisto::DisplayInspector::Find(name);
    return object && object->drawable && object->shown;
}

// A missing object, or one that is not a button, counts as not enabled.
bool IsButtonEnabled(const std::string& name) {
    const auto object = velisto::DisplayInspector::Find(name);
    const auto* button = object ? dynamic_cast<tarnwick::TWButton*>(object->drawable) : nullptr;
    return button && !button->IsDisabled();
}

/// The power-up store of the coin cart, open over the lobby of a player with 100,000 coins. The items of the shipped
/// sheet cost 2,000 (3 power-ups), 3,500 (6), 6,000 (12) and 11,000 coins (25).
class PowerUpStoreTest : public test::AppGameTest {
protected:
    PowerUpStoreTest() = default;
    // Lets a derived fixture choose another screen size before the game starts.
    explicit PowerUpStoreTest(host::FrameSize size) : AppGameTest(size) {}

    // The order matters: the lobby must be up and the balance saved, then the sales must have
    // arrived, because the popup is built from the coin cart. Waiting for Buy_1 at the end lets
    // each test tap at once.
    void SetUp() override {
        AppGameTest::SetUp();
        // Pins the starting balance from which the tests below reckon, such as 98,000 after an
        // item for 2,000.
        Play("wait screen main_lobby\ndismiss\nwait saved\nexpect coins 100000");
        ASSERT_TRUE(RunUntil([] { return TWSalesManager::GetInstance()->GetPurchaseCartSale("coin") != nullptr; }));
        popup = MakeRef<PowerUpViewPopup>(TWSalesManager::GetInstance()->GetPurchaseCartSale("coin"), true);
        tarnwick::TWPopupManager::GetInstance()->AddPopup(popup.Get());
        Play("wait popup PowerUpViewPopup\nwait ready Buy_1");
    }

    // Reads the player's record inside the callback and carries out just a copied string, so
    // nothing of the server's world is used after it.
    std::string ServerCount(const char* kind) {
        std::string count;
        Server().WithWorld([&](server::World& world) {
            count = server::PlayerRecord(world, kPlayerKey).Document("powerUps")[kind].asString();
        });
        return count;
    }

    // Kept by the fixture so that a test can ask the popup about its glow, which has no label to
    // read.
    Ref<PowerUpViewPopup> popup;
};

TEST_F(PowerUpStoreTest, EachItemShowsWhatItGivesAndItsPriceInCoins) {
    const struct {
        const char* row;
        const char* count;
        const char* price;
    } kRows[] = {{"1", "3", "2,000"}, {"2", "6", "3,500"}, {"3", "12", "6,000"}, {"4", "25", "11,000"}};
    for (const auto& row : kRows) {
        EXPECT_EQ(LabelOf(std::string("ItemCount_") + row.row), row.count) << row.row;
        EXPECT_EQ(LabelOf(std::string("ItemPrice_") + row.row), row.price) << row.row;
        EXPECT_TRUE(IsButtonEnabled(std::string("Buy_") + row.row)) << row.row;
    }
    EXPECT_FALSE(IsShownObject("PowerUpCount_1")) << "the panel opens only on request";
}

TEST_F(PowerUpStoreTest, AnItemIsPaidOnceAndTheButtonOpensThePanelWithTheNewCounts) {
    // The game shows 98,000 at once, and again after the save, when the server must hold the same
    // amount.
    Play("tap Buy_1\nwait popup PurchaseSuccessPopup\nexpect coins 98000\nwait ready Continue\ntap Continue\n"
         "wait popup PowerUpViewPopup\nwait saved\nexpect server.coins coins\nexpect coins 98000");
    EXPECT_EQ(Server().CountRequests(kBuyItem), 1);
    // The balance already went down with the request. An amount left among the offsets would stand
    // for the same coins a second time.
    EXPECT_FALSE(tree::Has(tarnwick::TWGame::GetUserData()->GetOffsetTWUserDataDictionary(), "coins"));
    EXPECT_FALSE(popup->IsGlowing()) << "only a pack of the sheet bought with coins makes the button glow";

    Play("wait ready MyPowerupBtn\ntap MyPowerupBtn\nwait frames 5");
    ASSERT_TRUE(IsShownObject("PowerUpCount_1"));
    // The first two kinds of the sheet, and the counts that the server keeps for them.
    EXPECT_EQ(LabelOf("PowerUpName_1"), "Single Daub");
    // Compared with the server's record and not with a fixed number, so the starting stock of the
    // player does not matter.
    EXPECT_EQ(LabelOf("PowerUpCount_1"), ServerCount("powerItem1"));
    EXPECT_EQ(LabelOf("PowerUpName_2"), "Double Daub");
    EXPECT_EQ(LabelOf("PowerUpCount_2"), ServerCount("powerItem2"));
    EXPECT_FALSE(IsButtonEnabled("MyPowerupBtn")) << "the button waits while the panel is open";

    Play("wait ready ClosePanelBtn\ntap ClosePanelBtn\nwait frames 5");
    EXPECT_FALSE(IsShownObject("PowerUpCount_1"));
    EXPECT_TRUE(IsButtonEnabled("MyPowerupBtn"));
    // Still one: opening and closing the panel must not send a purchase.
    EXPECT_EQ(Server().CountRequests(kBuyItem), 1);
}

TEST_F(PowerUpStoreTest, APackBoughtWithCoinsStartsOneGlowThatTheButtonStopsAndTheNextPurchaseStartsAfresh) {
    // The glow changes the button's colour, so one channel is enough to follow it. A missing
    // button gives -1, which lies outside the glow's range and fails the checks.
    const auto brightness = [] {
        const auto object = velisto::DisplayInspector::Find("MyPowerupBtn");
        return object && object->drawable ? object->drawable->GetColor().r : -1.0f;
    };
    velisto::Post(sunnyCove::SCCInGamePurchasesEvents::OnPurchaseSuccess());
    // Ten frames put the first glow in mid-swing when the second notice comes.
    Play("wait frames 10");
    // Two purchases in a row: the second finds the glow running and starts none of its own.
    velisto::Post(sunnyCove::SCCInGamePurchasesEvents::OnPurchaseSuccess());
    ASSERT_TRUE(popup->IsGlowing());
    // Both start outside the range, low above 1.3 and high below 0.7, so the first sample replaces
    // them.
    float low = 2;
    float high = 0;
    // Samples each frame over 70 frames, long enough to meet both ends of the swing.
    for (int frame = 0; frame < 70; ++frame) {
        Play("wait frames 1");
        low = std::min(low, brightness());
        high = std::max(high, brightness());
    }
    // One tween between 0.7 and 1.3 each way; a second one would drive the colour from two places.
    EXPECT_NEAR(low, 0.7f, 0.05f);
    EXPECT_NEAR(high, 1.3f, 0.05f);

    Play("wait ready MyPowerupBtn\ntap MyPowerupBtn\nwait frames 5");
    EXPECT_FALSE(popup->IsGlowing());
    // Stopping must also restore the plain colour; a tween that merely ended would leave the
    // button at whatever brightness it had reached.
    EXPECT_FLOAT_EQ(brightness(), 1.0f);
    // The button is disabled while the panel is open, so it is closed before the next purchase.
    Play("wait ready ClosePanelBtn\ntap ClosePanelBtn\nwait frames 5");
    velisto::Post(sunnyCove::SCCInGamePurchasesEvents::OnPurchaseSuccess());
    Play("wait frames 1");
    EXPECT_TRUE(popup->IsGlowing());
    // One frame after the notice the value is still near 0.7. A glow that went on from the plain
    // colour would be near 1.0.
    EXPECT_LT(brightness(), 0.8f) << "the glow starts again from its low end";
}

TEST_F(PowerUpStoreTest, AShortageOpensTheCoinStoreAndAsksTheServerNothing) {
    // The out-of-coins moment offers its sale first; the coin store waits behind it.
    Play("coins 1000\nwait saved\ntap Buy_1\nwait popup TWSalePopup\nexpect coins 1000\nback\nwait popup "
         "CoinsViewPopup");
    // With 1,000 coins against a price of 2,000 the game decides by itself, before any request.
    EXPECT_EQ(Server().CountRequests(kBuyItem), 0);
}

TEST_F(PowerUpStoreTest, AFailedPurchaseShowsTheErrorAndChangesNothing) {
    // Taken before the fault is set, as the value that the failed purchase must leave as it was.
    const std::string before = ServerCount("powerItem1");
    Server().AddFault(server::Fault::Fail, kBuyItem);
    Play("tap Buy_1\nwait popup PurchaseFailedPopup\nwait frames 30");
    EXPECT_EQ(LabelOf("Heading"), "PURCHASE ERROR");
    // The full balance must stand in the game and on the server, so no coins are lost to the
    // failed request.
    Play("wait saved\nexpect coins 100000\nexpect server.coins coins");
    EXPECT_EQ(ServerCount("powerItem1"), before);
    EXPECT_FALSE(popup->IsGlowing());
}

/// The same store on a phone wider than the layouts, which centre themselves on it.
class WidePowerUpStoreTest : public PowerUpStoreTest {
protected:
    // The size goes through the base fixture, since it must be known before SetUp opens the lobby
    // and the store.
    WidePowerUpStoreTest() : PowerUpStoreTest(host::FrameSize{1624, 750}) {}
};

TEST_F(WidePowerUpStoreTest, TheItemsStayInTheMiddleOfTheStore) {
    const auto title = velisto::DisplayInspector::Find("PowerupTitle");
    const auto first = velisto::DisplayInspector::Find("Buy_1");
    const auto last = velisto::DisplayInspector::Find("Buy_4");
    // Stops here if an object is missing, because the next check reads all three.
    ASSERT_TRUE(title && first && last);
    // The rows were once moved by the centring twice: once with the store, once more with their own layout.
    EXPECT_NEAR((first->center.x + last->center.x) / 2, title->center.x, 2.0f);
}

} // namespace
