/*
 * Opens the player's profile popup from the lobby and checks its tabs, its figures and the
 * renaming of the player. The fixture reaches the popup's view through the container's controller,
 * and small helpers turn its state into values to compare: which contents are visible, which tab
 * is selected, what a label says and which analytics events are queued. Tab tests tap buttons and
 * read visibility, since the content views exist from the opening on. Rename tests type into the
 * name field and follow the name through the server's word filter to the model and the label.
 */
#include "data/player/SunnyUserData.h"
#include "display/text/TWBMFontLabel.h"
#include "display/text/VLSTextFieldTTF.h"
#include "features/accounts/TWPlayerInfoWidgetView.h"
#include "features/accounts/TWPlayerStatsPopupWidgetView.h"
#include "features/accounts/TWStatsContentInfoWidgetView.h"
#include "foundation/VLSString.h"
#include "server/DevServer.h"
#include "tests/support/AppGameTest.h"
#include "tests/support/QueuedEvents.h"
#include "ui/popups/TWGenericPopupContainer.h"
#include "ui/widgets/TWButton.h"
#include "ui/widgets/TWWidgetsManager.h"

using namespace tarnwick;

namespace {

// Shown walks these nine ids in this order, so its result does not depend on the order of the
// taps. A content view whose id is not listed here would go unnoticed when visible.
const char* const kContents[] = {"PlayerStatsSlot",      "PlayerStatsPoker",      "PlayerStatsBingo",
                                 "PlayerStatsBlackjack", "PlayerStatsKeno",       "PlayerStatsRoulette",
                                 "PlayerStatsBingoKeno", "PlayerStatsScratchers", "PlayerStatsTableGames"};

class PlayerProfileTest : public test::AppGameTest {
protected:
    void SetUp() override {
        AppGameTest::SetUp();
        ASSERT_TRUE(RunUntilScreen("main_lobby"));
        Play("dismiss");
        // Comes before the popup is opened, because the opening is itself one of the events the
        // tests look for.
        test::QueueAnalyticsEvents();
    }

    // Gives null when the controller is not registered or its view is of another type, so callers
    // check the result before they use it.
    TWPlayerStatsPopupWidgetView* Open() {
        Play("open popup ProfileStats\nwait frames 60");
        const auto* controller =
            velisto::TWWidgetsManager::GetController<TWGenericPopupContainerController>("SettingsController");
        return controller ? controller->GetView<TWPlayerStatsPopupWidgetView>() : nullptr;
    }

    /// The content views on show.
    static std::vector<std::string> Shown(const TWPlayerStatsPopupWidgetView& profile) {
        std::vector<std::string> shown;
        for (const char* id : kContents) {
            const auto* view = profile.GetWidget<TWStatsContentInfoWidgetView>(id);
            if (view && view->GetVisibility()) shown.emplace_back(id);
        }
        return shown;
    }

    // The selected tab is the one whose button is disabled. A tab that is switched off would read
    // as selected too, so the roulette test asks the button itself. A missing button counts as not
    // selected.
    static bool Selected(const TWPlayerStatsPopupWidgetView& profile, const std::string& tab) {
        const auto* button = profile.GetLayoutObjectByName<TWButton>(tab);
        return button && button->IsDisabled();
    }

    static std::string Label(const velisto::TWWidgetView& view, const std::string& name) {
        const auto* label = view.GetLayoutObjectByName<velisto::TWBMFontLabel>(name);
        return label ? label->GetText() : "<none>";
    }

    // Matches any part of an event line, so "player_stats/edit_name" finds a rename event whatever
    // follows it.
    static bool Reported(const std::string& part) {
        const std::vector<std::string> events = test::QueuedEvents();
        return std::any_of(events.begin(), events.end(),
                           [&](const std::string& line) { return line.find(part) != std::string::npos; });
    }
};

TEST_F(PlayerProfileTest, OpensOnSlotsAndEachTabShowsItsOwnFamily) {
    TWPlayerStatsPopupWidgetView* profile = Open();
    ASSERT_NE(profile, nullptr);
    EXPECT_TRUE(Reported("player_stats/click/open_from_main_lobby"));
    for (const char* id : kContents) EXPECT_NE(profile->GetWidget(id), nullptr) << id;
    EXPECT_EQ(Shown(*profile), std::vector<std::string>{"PlayerStatsSlot"});
    EXPECT_TRUE(Selected(*profile, "SlotTab"));

    struct Row {
        const char* tab;
        const char* content;
    };
    // "KenoBingo" is neither keno nor bingo.
    const Row kRows[] = {
        {"pokerTab", "PlayerStatsPoker"}, {"KenoBingoTab", "PlayerStatsBingoKeno"},   {"KenoTab", "PlayerStatsKeno"},
        {"BingoTab", "PlayerStatsBingo"}, {"TableGamesTab", "PlayerStatsTableGames"}, {"SlotTab", "PlayerStatsSlot"}};
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.tab);
        Tap(row.tab);
        Frames(2);
        EXPECT_EQ(Shown(*profile), std::vector<std::string>{row.content});
        EXPECT_TRUE(Selected(*profile, row.tab));
        // SlotTab is selected at the opening, so it serves as the tab that must have been
        // released; in its own row, pokerTab takes that part.
        EXPECT_FALSE(Selected(*profile, row.tab == std::string("SlotTab") ? "pokerTab" : "SlotTab"));
    }
    // A name without a family's word shows nothing.
    profile->TabSwitch(velisto::VLSString::createWithString("PokerTab"));
    // Case matters: "pokerTab" shows poker in the rows above, "PokerTab" does not. The content
    // shown before is hidden all the same.
    EXPECT_TRUE(Shown(*profile).empty());

    Play("dismiss");
    EXPECT_TRUE(Reported("player_stats/close/open_from_main_lobby"));
}

TEST_F(PlayerProfileTest, RouletteSwitchedOffStaysGreyAndDeaf) {
    SetSheet("platformDataConfig", R"([{"rouletteEnabled": false}])");
    TWPlayerStatsPopupWidgetView* profile = Open();
    ASSERT_NE(profile, nullptr);
    const auto* roulette = profile->GetLayoutObjectByName<TWButton>("RouletteTab");
    ASSERT_NE(roulette, nullptr);
    EXPECT_TRUE(roulette->IsDisabled());
    EXPECT_FLOAT_EQ(roulette->GetColor().r, 0.5F);
    // Roulette is tapped once before and once after a change of tab, because such a change
    // disables one button and enables another, and that must not wake this one.
    Tap("RouletteTab");
    Tap("pokerTab");
    Tap("RouletteTab");
    Frames(2);
    EXPECT_EQ(Shown(*profile), std::vector<std::string>{"PlayerStatsPoker"});
    EXPECT_TRUE(roulette->IsDisabled());
    EXPECT_NE(profile->GetWidget("PlayerStatsRoulette"), nullptr) << "made, and hidden";
}

TEST_F(PlayerProfileTest, TheCardShowsTheTabsFiguresAndCutsLongNames) {
    // Set before the popup opens, so that it is built with these figures. The count 1234567 has to
    // come out grouped as 1,234,567.
    Record().blackjackStats = Tree(R"({"first_played": 1615420800, "number_of_blackjacks": 1234567})");
    TWPlayerStatsPopupWidgetView* profile = Open();
    ASSERT_NE(profile, nullptr);
    const auto* card = profile->GetWidget<TWPlayerInfoWidgetView>("PlayerInfo");
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(Label(*card, "nameLabel"), "Guest");
    EXPECT_EQ(Label(*card, "ConsecutiveDaysTxt"), "Consecutive days played: 1");
    const auto* blackjack = profile->GetWidget<TWStatsContentInfoWidgetView>("PlayerStatsBlackjack");
    ASSERT_NE(blackjack, nullptr);
    EXPECT_EQ(Label(*blackjack, "CustomText1"), "Blackjacks Hit:");
    EXPECT_EQ(Label(*blackjack, "CustomLabel1"), "1,234,567");
    EXPECT_EQ(Label(*blackjack, "FavoriteTitle"), "FAVORITE GAMES");

    // Eleven bytes are allowed. "Annabel Lee" has exactly eleven and stays whole; "Annabel Leigh"
    // has thirteen and keeps its first eleven before the dots.
    EXPECT_EQ(TWPlayerInfoWidgetView::GetTrimmedName("Annabel Lee"), "Annabel Lee");
    EXPECT_EQ(TWPlayerInfoWidgetView::GetTrimmedName("Annabel Leigh"), "Annabel Lei...");
    // The eleventh byte is the first half of "é": the cut falls before it.
    EXPECT_EQ(TWPlayerInfoWidgetView::GetTrimmedName("Marguerit\xC3\xA9s"), "Marguerit\xC3\xA9...");
    // Eleven letters but twelve bytes, so the name is cut. Ten bytes are kept, since an eleventh
    // would be half a letter and leave broken UTF-8.
    EXPECT_EQ(TWPlayerInfoWidgetView::GetTrimmedName("Margueriteé"), "Marguerite...");
}

TEST_F(PlayerProfileTest, ANewNameIsKeptOnlyOnceTheWordFilterPassesIt) {
    TWPlayerStatsPopupWidgetView* profile = Open();
    ASSERT_NE(profile, nullptr);
    auto* card = profile->GetWidget<TWPlayerInfoWidgetView>("PlayerInfo");
    ASSERT_NE(card, nullptr);
    auto* field = card->GetLayoutObjectByName<velisto::VLSTextFieldTTF>("Nametextfield");
    ASSERT_NE(field, nullptr);
    // True means only that rename mode has ended, shown by the edit button being back. A name
    // refused by the filter gives true as well, so callers check the label or the model for the
    // result.
    const auto confirm = [&](const std::string& typed) {
        // Still in rename mode after the blanks, the player taps the field again.
        if (card->GetLayoutObjectByName("NameEditBtn")->IsVisible()) {
            Tap("NameEditBtn");
        } else {
            // The edit button is hidden in rename mode and cannot be tapped, so the field is given
            // the input directly.
            field->AttachIME();
        }
        Frames(2);
        field->setString(typed);
        Frames(2);
        Play("wait ready ConfirmNameBtn\ntap ConfirmNameBtn\nwait frames 2");
        return RunUntil([&] { return card->GetLayoutObjectByName("NameEditBtn")->IsVisible(); });
    };

    // A blank alone is taken away, and an empty name cannot be confirmed.
    Tap("NameEditBtn");
    Frames(2);
    field->setString(" ");
    Frames(2);
    EXPECT_EQ(field->getString(), "");
    EXPECT_TRUE(card->GetLayoutObjectByName<TWButton>("ConfirmNameBtn")->IsDisabled());
    field->setString("   ");
    Frames(2);
    EXPECT_FALSE(card->CheckForValidName("   "));

    ASSERT_TRUE(confirm("Heck Yeah"));
    EXPECT_EQ(Label(*card, "nameLabel"), "Guest") << "refused by the filter";
    EXPECT_FALSE(Reported("player_stats/edit_name"));

    // The blanks around the name are taken off before it is kept and shown.
    ASSERT_TRUE(confirm("  Ann  "));
    EXPECT_EQ(Label(*card, "nameLabel"), "Ann");
    EXPECT_EQ(card->GetModel<TWPlayerInfoWidgetModel>()->playerName, "Ann");
    EXPECT_TRUE(Reported("player_stats/edit_name/open_from_main_lobby"));

    ASSERT_TRUE(confirm("Bartholomew the Great"));
    // Two separate cuts apply: the model keeps the fifteen characters of "Bartholomew the", and
    // the label shows the first eleven with dots.
    EXPECT_EQ(card->GetModel<TWPlayerInfoWidgetModel>()->playerName, "Bartholomew the");
    EXPECT_EQ(Label(*card, "nameLabel"), "Bartholomew...");
    // One request for each of the three confirmed names; the blank entries at the start sent none.
    EXPECT_EQ(Server().CountRequests("User.badWordFilter"), 3);
}

TEST_F(PlayerProfileTest, AFailedFilterLeavesTheCardInRenameMode) {
    TWPlayerStatsPopupWidgetView* profile = Open();
    ASSERT_NE(profile, nullptr);
    auto* card = profile->GetWidget<TWPlayerInfoWidgetView>("PlayerInfo");
    auto* field = card->GetLayoutObjectByName<velisto::VLSTextFieldTTF>("Nametextfield");
    Server().AddFault(server::Fault::Fail, "User.badWordFilter");
    Tap("NameEditBtn");
    Frames(2);
    field->setString("Ann");
    // The 120 frames give the failed answer time to arrive, so the checks below see the card after
    // the failure and not while it waits.
    Play("wait ready ConfirmNameBtn\ntap ConfirmNameBtn\nwait frames 120");
    EXPECT_EQ(Server().CountRequests("User.badWordFilter"), 1);
    EXPECT_TRUE(card->GetLayoutObjectByName("ConfirmNameBtn")->IsVisible());
    EXPECT_EQ(Label(*card, "nameLabel"), "Guest");
    // The name is not typed again: the field still holds "Ann", and the fault was used up by the
    // first request, so this one gets through.
    Play("wait ready ConfirmNameBtn\ntap ConfirmNameBtn");
    ASSERT_TRUE(RunUntil([&] { return Label(*card, "nameLabel") == "Ann"; }));
}

} // namespace
