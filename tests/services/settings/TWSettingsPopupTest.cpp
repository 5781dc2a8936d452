/*
 * Opens the settings popup, flips its switches and taps its buttons, then checks what the delegate
 * heard, what was stored and what the game applies. App records each delegate call as a short
 * text, so one list shows both content and order. The fixture finds a row through its widget
 * controller, turns the switch's position into a frame position and taps there, as a player would.
 * Game state and stored defaults outlive a popup, so tests that depend on them set them before
 * Open.
 */
#include "services/settings/TWSettingsPopup.h"

#include "casino/TWCasinoManager.h"
#include "core/FeatureDelegates.h"
#include "core/TWGame.h"
#include "data/config/TWGameDataManager.h"
#include "data/player/TWUserDataManager.h"
#include "display/screens/DisplayInspector.h"
#include "display/text/BitmapFontLabel.h"
#include "engine/audio/EngineAudio.h"
#include "foundation/TreeBuilders.h"
#include "foundation/VLSUserDefaults.h"
#include "services/support/AppRating.h"
#include "tests/support/MockCasino.h"
#include "tests/support/PopupTest.h"
#include "tests/support/QueuedEvents.h"
#include "ui/widgets/TWWidgetsManager.h"

#include <cmath>

namespace tarnwick {
namespace {

using testing::ElementsAre;
using velisto::UserDefaults;

// Stands in for the game behind the popup. The list grows over all popups a test opens, until the
// test clears it.
struct App : TWSettingsPopupDelegate {
    void ShowPlayerSupport() override { heard.emplace_back("support"); }
    void RestorePurchase() override { heard.emplace_back("restore"); }
    void LikeUsTapped() override { heard.emplace_back("like"); }
    void RateUsTapped() override { heard.emplace_back("rate"); }
    void VolumeUpdated(bool music, bool effects) override {
        // Each bool prints as 0 or 1, music first: music off with effects on is "volume 01".
        heard.push_back("volume " + std::to_string(music) + std::to_string(effects));
    }
    void FeatureStateChanged(const std::string& feature, bool on) override {
        // The name is followed by the new state, so StatusDaub switched off is heard as
        // "StatusDaub0".
        heard.push_back(feature + std::to_string(on));
    }
    void CloseButtonClicked() override { heard.emplace_back("close"); }

    std::vector<std::string> heard;
};

class Settings : public test::PopupTest {
protected:
    explicit Settings(host::FrameSize size = {}) : PopupTest(size) {}

    // Without consumable packs the popup has no restore button.
    void Open(bool consumablePacks = true) {
        Show(MakeRef<TWSettingsPopup>(&app, "https://terms", "https://privacy", consumablePacks));
    }

    static TWButton& SwitchOf(const std::string& feature) {
        return *RowOf(feature).GetLayoutObjectByName<TWButton>("BtnOnOff");
    }

    void Flip(const std::string& feature) {
        // The centre is in the row's own coordinates. ToWorld and then ToFrame carry it to where
        // Tap expects it, so the tap lands right wherever the list has placed the row.
        const EnginePoint centre{SwitchOf(feature).GetCenterX(), SwitchOf(feature).GetCenterY()};
        Tap(velisto::DisplayInspector::ToFrame(RowOf(feature).ToWorld(centre)));
    }

    App app;

    static velisto::TWWidgetView& RowOf(const std::string& feature) {
        // The controller is looked up by name, such as "SettingsScrollerController_StatusDaub", so
        // the popup must have been opened before.
        return *velisto::TWWidgetsManager::GetController("SettingsScrollerController_" + feature)->GetView();
    }
};

TEST_F(Settings, TurnsMusicOffForGoodWithTheWebViewsOutOfTheWay) {
    testing::NiceMock<test::MockCasino> casino;
    bool webViewsVisible = true;
    // Keeps the latest value passed, so the flag follows the popup hiding the views on opening and
    // showing them again on closing.
    ON_CALL(casino, SetVisibleHTMLViews).WillByDefault(testing::SaveArg<0>(&webViewsVisible));
    TWCasinoManager::GetInstance()->SetCasinoInterface(&casino);

    Open();
    EXPECT_FALSE(webViewsVisible);
    Flip("AudioMusic");
    // The back key does not close this popup; only after CloseBtn do the web views return.
    Host().PressBack();
    EXPECT_TRUE(PopupStaysOpen());
    Tap("CloseBtn");
    EXPECT_FALSE(PopupStaysOpen());
    EXPECT_TRUE(webViewsVisible);
    EXPECT_THAT(app.heard, ElementsAre("volume 01", "close"));
    EXPECT_THAT(test::QueuedEvents(), ElementsAre("gui/settings/music/off///0/0/0"));

    velisto::VLSUserDefaults::Purge();
    // Raised to 1 first, so that the 0 read below can only come from ResetSoundandMusic applying
    // the stored switch.
    EngineAudio::Shared().SetMusicVolume(1);
    TWGame::GetInstance()->ResetSoundandMusic();
    EXPECT_EQ(EngineAudio::Shared().GetMusicVolume(), 0);
    Open();
    // Frame 1 of a switch is off and frame 0 is on.
    EXPECT_EQ(SwitchOf("AudioMusic").GetFrame(), 1);
    EXPECT_EQ(SwitchOf("AudioEffects").GetFrame(), 0);
}

// Only the close and account buttons store the sound switches; liking or rating closes the popup with the change
// applied to the game for this run alone.
TEST_F(Settings, StoresTheSoundSwitchesOnlyThroughCloseAndAccount) {
    // One row for each button that closes the popup, with whether the flipped switch is stored on
    // that way out.
    const struct {
        const char* button;
        bool stored;
    } kWaysOut[] = {{"btnLikeUs", false}, {"btnRateUs", false}, {"btnManageAccount", true}, {"CloseBtn", true}};
    for (const auto& way : kWaysOut) {
        // Each pass turns effects on again, both stored and in the game, or the pass before would
        // leave them off and Flip would turn them on.
        UserDefaults().setBool(true, "AudioEffects");
        TWGame::GetInstance()->setStatusEffects(true);
        Open();
        Flip("AudioEffects");
        Tap(way.button);
        EXPECT_FALSE(PopupStaysOpen()) << way.button;
        EXPECT_FALSE(TWGame::GetInstance()->getStatusEffects()) << way.button;
        // For btnLikeUs the stored value is still true, so the reset below brings effects back;
        // for CloseBtn it is false and they stay off.
        EXPECT_EQ(UserDefaults().getBool("AudioEffects", true), !way.stored) << way.button;
        // The next start applies what was stored.
        TWGame::GetInstance()->ResetSoundandMusic();
        EXPECT_EQ(TWGame::GetInstance()->getStatusEffects(), !way.stored) << way.button;
    }
    // Of the four ways out, only btnManageAccount asks for a popup.
    EXPECT_THAT(game.requestedPopups, ElementsAre("SingleSignOnPopup"));
}

TEST_F(Settings, StoresAFeatureSwitchAtOnce) {
    TWGame::GetInstance()->setStatusDaub(true);
    Open();
    Flip("StatusDaub");
    // Read while the popup is still open: unlike the sound switches, this one does not wait for a
    // closing button.
    EXPECT_FALSE(UserDefaults().getBool("StatusDaub", true));
    EXPECT_FALSE(TWGame::GetInstance()->getStatusDaub());
    EXPECT_EQ(SwitchOf("StatusDaub").GetFrame(), 1);
    EXPECT_THAT(app.heard, ElementsAre("StatusDaub0"));
}

TEST_F(Settings, OffersRestoreOnceAndSubscriptionsOnlyWithALink) {
    Open(false);
    EXPECT_FALSE(IsShown("btnRestore"));
    EXPECT_FALSE(IsShown("btnManageSubscriptions"));
    Tap("CloseBtn");
    ASSERT_FALSE(PopupStaysOpen());

    // The link has to be in the configuration before Open, which decides whether the subscriptions
    // button is shown.
    TWGame::GetGameDataManager()->setGameConfig(tree::MakeDictionary({{"manageSubscriptionLink", "https://manage"}}));
    Open();
    Flip("StatusDaub");
    Shot("settings");
    // Drops the "StatusDaub0" that the flip above added.
    app.heard.clear();
    for (const char* button : {"btnRestore", "btnRestore", "btnPlayerSuport", "btnTerms", "btnManageSubscriptions"})
        Tap(button);
    // The second tap on btnRestore is not heard. Terms and subscriptions do not reach the delegate
    // either; they open their links, in the order tapped.
    EXPECT_THAT(app.heard, ElementsAre("restore", "support"));
    EXPECT_EQ(Java().CallsTo("OpenURL").at(0).Text(0), "https://terms");
    EXPECT_EQ(Java().CallsTo("OpenURL").at(1).Text(0), "https://manage");
}

// On a wide phone the popup moves to the middle of the screen; the rows inside its list must move with it once only.
class WidePhoneSettings : public Settings {
protected:
    // A frame much wider than it is high, which makes the popup move to the middle.
    WidePhoneSettings() : Settings({1624, 750}) {}
};

TEST_F(WidePhoneSettings, KeepsEverySwitchAndItsNameInsideTheWell) {
    Open();
    const auto well = velisto::DisplayInspector::Find("SwitchesWell");
    ASSERT_TRUE(well);
    // The well is 204 points wide.
    constexpr float kHalfWell = 102;
    for (const char* feature : {"AudioMusic", "AudioEffects", "StatusVoiceCallout", "StatusDaub"}) {
        for (const char* part : {"BtnOnOff", "ItemText"}) {
            const velisto::VLSBasicObject& object = *RowOf(feature).GetLayoutObjectByName(part);
            const EnginePoint centre = RowOf(feature).ToWorld(EnginePoint{object.GetCenterX(), object.GetCenterY()});
            // Compares horizontal centres only: a row shifted twice would put its switch or name
            // more than 102 points from the middle of the well.
            EXPECT_LT(std::abs(centre.x - well->center.x), kHalfWell) << feature << " " << part;
        }
    }
}

// Two people on one phone keep a record each, yet the phone's id is one: it is the id shown, not the record's key.
TEST_F(Settings, ShowsThePhonesPlatformIdAndNotTheRecordsKey) {
    TWUserDataManager& players = *TWUserDataManager::GetInstance();
    // The key differs from the platform id set next, so a label showing the wrong one of the two
    // fails the comparison.
    players.SetBlobID("record-of-the-second-player");
    players.TWIDAdvancedFetchCompleted("cove0123456789abcdef0123456789abcdef");
    Open();
    const auto label = velisto::DisplayInspector::Find("UserID");
    ASSERT_TRUE(label);
    // The cast gives null for any other kind of drawable, and the assertion then stops the test
    // before the text is read.
    const auto* text = dynamic_cast<const velisto::BitmapFontLabel*>(label->drawable);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->GetText(), "User ID : cove0123456789abcdef0123456789abcdef");
}

TEST_F(Settings, DisablesRatingForAVersionThatWasRated) {
    // Marked as rated before Open. The same button closes the popup in the test of the ways out,
    // so its staying open shows that the tap did nothing.
    velisto::RateThisVersion("https://store");
    Open();
    Tap("btnRateUs");
    EXPECT_TRUE(PopupStaysOpen());

    // Three parts weigh 10000, 100 and 1: 1 * 10000 + 2 * 100 + 3 = 10203. The two-part "2.0"
    // gives 2, and an empty text gives 0.
    EXPECT_EQ(velisto::GetVersionFromString("1.2.3"), 10203);
    EXPECT_EQ(velisto::GetVersionFromString("2.0"), 2);
    EXPECT_EQ(velisto::GetVersionFromString(""), 0);
}

} // namespace
} // namespace tarnwick
