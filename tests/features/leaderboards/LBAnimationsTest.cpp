/*
 * Plays the podium and rank-up popups inside the loaded app and checks what they put on the draw
 * list, among the layout's named objects and in the texture cache. A popup is built over several
 * frames, so each test adds it to the popup manager and runs frames until a named object exists
 * before looking at anything. The player's id and the Java layer's answers are set before the
 * popup is played, as they decide whose picture and name it shows. Emptying the popup queue and
 * running a few frames ends each celebration before another one starts.
 */
#include "features/leaderboards/LBAnimations.h"

#include "data/player/TWUserDataManager.h"
#include "display/sprites/VLSBasicObject.h"
#include "display/sprites/VLSParticleEmitter.h"
#include "display/sprites/VLSTexture2D.h"
#include "display/sprites/VLSTextureCache.h"
#include "display/text/TWBMFontLabel.h"
#include "host/java/JavaLayer.h"
#include "net/assets/TWProfilePicLoader.h"
#include "tests/support/AppGameTest.h"
#include "ui/popups/TWPopupManager.h"

#include <algorithm>

using namespace tarnwick;

namespace {

class LBAnimationsTest : public test::AppGameTest {
protected:
    void SetUp() override {
        AppGameTest::SetUp();
        ASSERT_TRUE(RunUntilScreen("main_lobby"));
        Play("dismiss");
    }

    /// The week's podium celebration, shown until its badge is made.
    Ref<TWPopupScreen> ShowPodium() {
        LBAnimations::GetInstance()->SetRank(1);
        Ref<TWPopupScreen> popup = LBAnimations::GetInstance()->PlayAnimation(LBAnimType::WeeklyWinner);
        TWPopupManager::GetInstance()->AddPopup(popup.Get(), false);
        // An ASSERT macro returns void and cannot stand in a function that gives back a popup. A
        // timeout here is therefore recorded as a failure, and the caller still gets the popup and
        // goes on.
        EXPECT_TRUE(RunUntil([&] { return popup->GetLayoutObjectByName("Badge") != nullptr; }));
        return popup;
    }

    /// Where each drawable lies on the popup's draw list, bottom first; -1 when it is not there.
    struct DrawOrder {
        int glitter = -1;
        int mask = -1;
        int badge = -1;
    };

    // Only the popup's direct children are searched, so a named object nested in another container
    // keeps -1. The first emitter found stands for the glitter, while the mask and the badge are
    // matched by identity with the layout's objects of those names.
    static DrawOrder OrderOn(TWPopupScreen& popup) {
        DrawOrder order;
        const std::vector<velisto::VLSDrawable*> children = popup.getChildren();
        for (int at = 0; at < static_cast<int>(children.size()); ++at) {
            if (order.glitter < 0 && dynamic_cast<velisto::VLSParticleEmitter*>(children[at])) order.glitter = at;
            if (children[at] == popup.GetLayoutObjectByName<velisto::VLSDrawable>("RankMask")) order.mask = at;
            if (children[at] == popup.GetLayoutObjectByName<velisto::VLSDrawable>("Badge")) order.badge = at;
        }
        return order;
    }

    // A lookup by name gives one object and would hide a second one of the same name, hence the
    // count over the whole list. Empty entries are passed over.
    static int LayoutObjectsNamed(TWPopupScreen& popup, const std::string& name) {
        const std::vector<velisto::VLSDrawable*> objects = popup.GetLayoutObjects();
        return static_cast<int>(std::count_if(objects.begin(), objects.end(), [&](velisto::VLSDrawable* object) {
            return object && object->HasName(name);
        }));
    }
};

TEST_F(LBAnimationsTest, AGuestsMaskArtIsDrawnAboveTheGlitterAndAPlayersPictureTakesItsPlace) {
    // The house gives its guests ids with this mark; a player signed in has the network's id.
    whitelabel::PlayerService().SetFacebookID("TW_5501");
    Ref<TWPopupScreen> guest = ShowPodium();
    DrawOrder order = OrderOn(*guest);
    // The cast gives null for a plain sprite and for a missing object alike. The order checks
    // below tell the two apart, since a missing mask has -1 and cannot lie above the glitter.
    EXPECT_EQ(dynamic_cast<TWProfilePicLoader*>(guest->GetLayoutObjectByName("RankMask")), nullptr);
    EXPECT_GE(order.glitter, 0);
    EXPECT_GT(order.mask, order.glitter) << "the mask art went back on top, above the glitter";
    EXPECT_GT(order.badge, order.mask);
    TWPopupManager::GetInstance()->RemoveAllPopupsFromQueue();
    Frames(5);

    whitelabel::PlayerService().SetFacebookID("1234567");
    Ref<TWPopupScreen> player = ShowPodium();
    order = OrderOn(*player);
    auto* picture = dynamic_cast<TWProfilePicLoader*>(player->GetLayoutObjectByName("RankMask"));
    ASSERT_NE(picture, nullptr);
    // Signed in to no network, the player sees the mask's own art, which lies on another sheet than the badge's.
    EXPECT_EQ(picture->GetAnimationName(), "LeaderboardRewardScreen_01");
    EXPECT_EQ(CountLogLines("Missing picture"), 0);
    // Two would mean that the mask's art stayed in the list beside the picture that replaced it;
    // none would mean that the picture never took over the name.
    EXPECT_EQ(LayoutObjectsNamed(*player, "RankMask"), 1) << "the mask art left the layout's objects";
    EXPECT_GT(order.mask, order.glitter);
    EXPECT_GT(order.badge, order.mask);
    TWPopupManager::GetInstance()->RemoveAllPopupsFromQueue();
    Frames(5);
}

TEST_F(LBAnimationsTest, ThePodiumStandsOnItsJpegBackgroundAndGivesItBack) {
    Ref<TWPopupScreen> podium = ShowPodium();
    // Index 0 is the bottom of the draw list, so this also checks that nothing is drawn beneath
    // the background.
    const auto* background = dynamic_cast<velisto::VLSBasicObject*>(podium->getChildren().at(0));
    ASSERT_NE(background, nullptr);
    ASSERT_NE(background->GetTexture(), nullptr);
    EXPECT_EQ(background->GetTexture()->fileName, "LeaderboardBg-hd.jpg");
    EXPECT_EQ(CountLogLines("Missing picture"), 0) << "asked for another kind of picture first";
    EXPECT_EQ(velisto::VLSTextureCache::GetUseCount("LeaderboardBg"), 1);
    TWPopupManager::GetInstance()->RemoveAllPopupsFromQueue();
    Frames(5);
    // The test's own reference to the popup is still in scope here, so the count has to fall
    // through the popup's removal and not through its destruction.
    EXPECT_EQ(velisto::VLSTextureCache::GetUseCount("LeaderboardBg"), 0);
}

TEST_F(LBAnimationsTest, TheRankUpsRocketsAreObjectsOfItsLayout) {
    Ref<TWPopupScreen> climb = LBAnimations::GetInstance()->PlayAnimation(LBAnimType::RankUp);
    TWPopupManager::GetInstance()->AddPopup(climb.Get(), false);
    ASSERT_TRUE(RunUntil([&] { return climb->GetLayoutObjectByName("RankUp") != nullptr; }));
    for (const char* rocket : {"RocketGlow", "RocketGlow1", "RocketGlow2"}) {
        // A missing rocket and one of another type both come out as null, and the streamed name
        // tells which of the three failed.
        EXPECT_NE(dynamic_cast<velisto::VLSParticleEmitter*>(climb->GetLayoutObjectByName(rocket)), nullptr) << rocket;
    }
    TWPopupManager::GetInstance()->RemoveAllPopupsFromQueue();
    Frames(5);
}

// Ten characters and fewer stand whole; a longer name keeps eleven, whatever bytes each takes.
TEST_F(LBAnimationsTest, AWinnersNameIsCutByCharactersNotBytes) {
    // A guest's id keeps the network's picture out of it.
    whitelabel::PlayerService().SetFacebookID("TW_5501");
    Java().Answer("IsLoggedIn", true);
    const std::pair<const char*, const char*> kNames[] = {
        {"Zoë-Amélie", "Zoë-Amélie"}, {"Renée-Éloïse", "Renée-Éloïs.."}, {"Annabelle-Lee", "Annabelle-L.."}};
    // "Zoë-Amélie" is ten characters but twelve bytes in UTF-8, and must stay whole.
    // "Renée-Éloïse" has twelve characters: eleven stay and two dots follow. The answer has to be
    // in place before the podium is built, so every name gets a popup of its own.
    for (const auto& [given, shown] : kNames) {
        Java().Answer("GetFirstName", given);
        Ref<TWPopupScreen> podium = ShowPodium();
        const auto* name = podium->GetLayoutObjectByName<velisto::TWBMFontLabel>("RewardName");
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->GetText(), shown) << given;
        TWPopupManager::GetInstance()->RemoveAllPopupsFromQueue();
        Frames(5);
    }
    Java().Answer("IsLoggedIn", false);
}

} // namespace
