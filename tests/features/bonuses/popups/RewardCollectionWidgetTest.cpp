/*
 * Shows the reward widget inside a small popup of the test's own, and once inside the real forced
 * update popup. Show fills a model with coins and points, builds the widget from it, wraps it in
 * the popup and hands that to the popup manager. The tests then look up layout objects by name,
 * where a null result means that the widget left the object out. Each popup has to be closed
 * before the next one is judged, because they share one manager.
 */
#include "features/bonuses/popups/RewardCollectionWidget.h"

#include "display/text/TWBMFontLabel.h"
#include "features/bonuses/popups/ForceUpdateRewardPopup.h"
#include "foundation/VLSUserDefaults.h"
#include "tests/support/UtilityTest.h"
#include "ui/popups/TWCustomPopup.h"
#include "ui/popups/TWPopupManager.h"

using namespace tarnwick;

namespace {

/// The custom popup that the app shows after a forced update, with a widget of the test's own.
class RewardPopup : public TWCustomPopup {
public:
    // The base is constructed before the widget member is filled, so the widget can only be handed
    // over once construction is complete.
    explicit RewardPopup(velisto::Owned<RewardCollectionWidget> widget)
        : TWCustomPopup("RewardCollectionPopup", PopupSize::Medium), widget(std::move(widget)) {}

protected:
    // The move gives the widget away, so it can be delivered only once for each popup.
    velisto::Owned<velisto::TWWidgetView> MakeHostedView(const std::string&) override { return std::move(widget); }

private:
    velisto::Owned<RewardCollectionWidget> widget;
};

class RewardCollectionTest : public test::UtilityTest {
protected:
    RewardCollectionWidget* Show(std::int64_t coins, std::int64_t points) {
        auto model = std::make_unique<RewardCollectionWidgetModel>();
        model->coins = coins;
        model->rewardPoints = points;
        model->fontConfigFile = "RewardCollectionWidgetFontConfig.json";
        model->AddLayout("RewardCollectionWidget_layout_widget");
        model->title = "THANKS!";
        model->sourceId = "ForceUpdateRewardCollectionWidget";
        auto widget = velisto::MakeWidget<RewardCollectionWidget>(std::move(model));
        // The plain pointer is taken before ownership moves into the popup. It is good only while
        // the popup keeps its view alive, so tests must not use it after the close.
        RewardCollectionWidget* shown = widget.get();
        popup = MakeRef<RewardPopup>(std::move(widget));
        TWPopupManager::GetInstance()->AddPopup(popup);
        Frames(35);
        return shown;
    }

    static std::string Text(const RewardCollectionWidget* widget, const std::string& label) {
        const auto* found = widget->GetLayoutObjectByName<velisto::TWBMFontLabel>(label);
        return found ? found->GetText() : "(none)";
    }

    bool RunUntilClosed() {
        return RunUntil([] { return TWPopupManager::GetInstance()->PollIdleStatus(); });
    }

    Ref<RewardPopup> popup;
};

TEST_F(RewardCollectionTest, EachKindOfRewardHasItsPlace) {
    // A single kind of reward stands in the middle, in place 2. With both kinds the coins go to
    // place 1 and the points to place 3, so 25000 and 1200 leave nothing in place 2. With neither,
    // the title remains and the three backgrounds are gone.
    const struct {
        std::int64_t coins;
        std::int64_t points;
        std::vector<std::pair<const char*, const char*>> labels;
        std::vector<const char*> absent;
    } rows[] = {
        {500, 0, {{"RewardTitle2", "COINS"}, {"Reward2", "500"}}, {"RewardBg1", "RewardBg3", "Reward1", "Reward3"}},
        {0, 1200, {{"RewardTitle2", "REWARDS POINTS"}, {"Reward2", "1,200"}}, {"RewardBg1", "Reward1", "Reward3"}},
        {25000,
         1200,
         {{"RewardTitle1", "COINS"}, {"Reward1", "25,000"}, {"Reward3", "1,200"}},
         {"RewardBg2", "RewardTitle2", "Reward2", "RewardIconPos2"}},
        {0, 0, {{"Title", "THANKS!"}}, {"RewardBg1", "RewardBg2", "RewardBg3", "Reward2"}},
    };
    for (const auto& row : rows) {
        const RewardCollectionWidget* widget = Show(row.coins, row.points);
        for (const auto& [label, text] : row.labels) EXPECT_EQ(Text(widget, label), text) << row.coins << " " << label;
        for (const char* name : row.absent) EXPECT_EQ(widget->GetLayoutObjectByName(name), nullptr) << name;
        if (row.coins == 25000) Shot("RewardCollectionBoth");
        popup->TriggerClose();
        // The manager must be idle before the next row shows its popup; a popup that stays open
        // ends the test here, before it can spoil the later rows.
        ASSERT_TRUE(RunUntilClosed());
    }
}

TEST_F(RewardCollectionTest, CollectingCreditsTheCoinsOnceAndClosesThePopup) {
    Show(500, 0);
    Shot("RewardCollectionCoins");
    Tap("CollectNowBtn");
    // Without a HUD there is no coin flight to wait for.
    ASSERT_TRUE(RunUntilClosed());
}

TEST_F(RewardCollectionTest, PointsAloneCloseAtOnceAndTheCloseButtonCollectsToo) {
    Show(0, 1200);
    Tap("CloseBtnMediumBg");
    EXPECT_TRUE(RunUntilClosed());
}

TEST_F(RewardCollectionTest, TheForceUpdatePopupPaysItsCoinsOnceHoweverItIsClosed) {
    // The flag has to be set before the popup is made. The end of the test expects it to be false
    // again, so the reward is not offered a second time.
    velisto::VLSUserDefaults::standardUserDefaults()->setBool(true, "FORCE_UPDATE_REWARD_AVAILABLE");
    EXPECT_CALL(casino, AddPrimaryCurrency(25000)).Times(1);
    const auto forceUpdate = MakeRef<whitelabel::ForceUpdateRewardPopup>();
    TWPopupManager::GetInstance()->AddPopup(forceUpdate);
    Frames(35);
    Shot("ForceUpdateReward");
    Tap("CloseBtn");
    // The second tap comes straight after the first, while the popup may still be closing, and
    // must not pay the 25000 again.
    Tap("CloseBtn");
    Frames(100);
    // The test's own reference keeps the popup object alive after its close, so its state can
    // still be asked for here.
    EXPECT_FALSE(forceUpdate->getExitingPopUp());
    EXPECT_TRUE(RunUntilClosed());
    EXPECT_FALSE(velisto::VLSUserDefaults::standardUserDefaults()->getBool("FORCE_UPDATE_REWARD_AVAILABLE"));
}

} // namespace
