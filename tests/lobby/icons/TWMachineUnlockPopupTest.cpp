/*
 * Drives the level-up popup through a small hand-made catalogue and checks which machines it
 * shows, in what order, and how each tile looks and reacts. Each popup test starts with ShowPopup,
 * which queues the popup for a level jump and runs frames before anything is read from its tiles.
 * The fixture keeps its own reference to the popup, so the tiles and the exit state can still be
 * inspected after a close has begun. The last test leaves the popup aside: it gathers the
 * announced level of each machine from the manager and compares it with the text on the lobby
 * tile.
 */
#include "lobby/icons/TWMachineUnlockPopup.h"

#include "display/screens/VLSScreenManager.h"
#include "display/sprites/VLSTextureCache.h"
#include "display/text/BitmapFontLabel.h"
#include "engine/graphics/EngineImage.h"
#include "foundation/VLSFileSaverAdapter.h"
#include "lobby/catalogue/TWMachineManager.h"
#include "lobby/catalogue/TWMachineVO.h"
#include "lobby/icons/MachineIcon.h"
#include "lobby/icons/TWGenericIconView.h"
#include "net/assets/TWAssetDownloadManager.h"
#include "tests/lobby/icons/IconTest.h"
#include "ui/popups/TWPopupManager.h"
#include "ui/widgets/TWButton.h"

#include <filesystem>
#include <map>

namespace {

using namespace tarnwick;

// Replaces the machine catalogue before each test, so the expected tiles depend on these five rows
// alone and not on the sample data that the base fixture loads.
class MachineUnlockPopupTest : public test::IconTest {
protected:
    void SetUp() override {
        IconTest::SetUp();
        // Three machines share level 8, one of them with a VIP tier, so a jump from 7 to 8 shows
        // that the VIP one is left out and that catalogue order is kept. Levels 10 and 12 provide
        // a next machine and a jump over several levels.
        whitelabel::GameData().setMachineData(Tree(R"({"MachineConfig": {"machine": [
            {"machine_identifier": "S_FirstEight", "machine_levelRequired": 8, "machine_jsGameType": 4},
            {"machine_identifier": "S_VipEight", "machine_levelRequired": 8, "machine_VIPTier": 2},
            {"machine_identifier": "S_SecondEight", "machine_levelRequired": 8, "machine_jsGameType": 4},
            {"machine_identifier": "S_Ten", "machine_levelRequired": 10},
            {"machine_identifier": "S_Twelve", "machine_levelRequired": 12}]}})"));
    }

    // Takes the level before and the level after the jump. The returned reference stays valid
    // because the member holds the popup; a second call in one test would let go of the first
    // popup and leave earlier references to it at risk.
    TWMachineUnlockPopup& ShowPopup(int from, int to) {
        popup = MakeRef<TWMachineUnlockPopup>(from, to, "MachineUnlockFontConfig.json");
        TWPopupManager::GetInstance()->AddPopup(popup);
        Frames(120);
        return *popup;
    }

    // Identifiers in tile order, so that a comparison checks the order as well as the choice. Each
    // tile must have a machine, since the pointer is followed without a check.
    static std::vector<std::string> Machines(const TWMachineUnlockPopup& shown) {
        std::vector<std::string> ids;
        for (const MachineIcon* tile : shown.GetTiles()) ids.push_back(tile->getMachine()->identifier);
        return ids;
    }

    // Counts as one reference of its own, which is why a popup that everything else has released
    // stands at a count of 1 and not 0.
    Ref<TWMachineUnlockPopup> popup;
};

// Going from 7 to 8 opens two machines and leaves one place for the nearest machine still locked,
// S_Ten. The opened tiles offer play and hide the level; the locked one does the reverse and shows
// "10".
TEST_F(MachineUnlockPopupTest, ShowsTheOpenedMachinesAndTheNextOneWithItsLevel) {
    TWMachineUnlockPopup& shown = ShowPopup(7, 8);
    EXPECT_THAT(Machines(shown), testing::ElementsAre("S_FirstEight", "S_SecondEight", "S_Ten"));
    const std::vector<MachineIcon*> tiles = shown.GetTiles();
    for (const MachineIcon* open : {tiles[0], tiles[1]}) {
        EXPECT_TRUE(open->GetPlayButton()->IsVisible());
        EXPECT_FALSE(open->GetLevelLabel()->IsVisible());
    }
    EXPECT_FALSE(tiles[2]->GetPlayButton()->IsVisible());
    EXPECT_TRUE(tiles[2]->GetLevelLabel()->IsVisible());
    EXPECT_EQ(tiles[2]->GetLevelLabel()->GetText(), "10");
    Shot("machine_unlock_popup");
}

// The unlock pill stands clear of the play button under it, and of the level of a machine to come: closer than a few
// points, two raised shapes read as touching.
TEST_F(MachineUnlockPopupTest, EachTilesPillStandsClearOfThePlayButtonOrLevelBelowIt) {
    constexpr float kClearance = 4;
    // The vertical axis points up, so the bottom edge is the centre less half the height. A pill
    // centred at 60 and 20 high has its bottom at 50, and whatever lies below may then reach up to
    // 46 at most.
    const auto bottom = [](const velisto::VLSBasicObject& shape) { return shape.GetCenterY() - shape.GetHeight() / 2; };
    const auto top = [](const velisto::VLSBasicObject& shape) { return shape.GetCenterY() + shape.GetHeight() / 2; };
    TWMachineUnlockPopup& shown = ShowPopup(7, 8);
    // Without this count an empty tile list would pass, because the loop would check nothing.
    ASSERT_EQ(shown.GetTiles().size(), 3U);
    for (MachineIcon* tile : shown.GetTiles()) {
        SCOPED_TRACE(tile->getMachine()->identifier);
        const auto* pill = tile->GetLayoutObjectByName<velisto::VLSBasicObject>("UnlockText");
        ASSERT_NE(pill, nullptr);
        EXPECT_TRUE(pill->IsVisible());
        const velisto::VLSBasicObject* below = tile->GetPlayButton();
        // Opened tiles have the play button under the pill. The tile of the machine to come hides
        // that button, so its level label is measured instead.
        if (!below->IsVisible()) below = tile->GetLevelLabel();
        ASSERT_TRUE(below && below->IsVisible());
        EXPECT_GE(bottom(*pill) - top(*below), kClearance);
    }
}

// Presses the second tile and not the first, so a popup that opened its first machine whichever
// button was pressed would fail.
TEST_F(MachineUnlockPopupTest, PlayClosesThePopupAndOpensThatMachine) {
    TWMachineUnlockPopup& shown = ShowPopup(7, 8);
    TWButton& play = *shown.GetTiles()[1]->GetPlayButton();
    // Touches are given in screen pixels, two to each layout point, so the button's centre is
    // doubled.
    const int x = static_cast<int>(2 * play.GetCenterX());
    const int y = static_cast<int>(2 * play.GetCenterY());
    // A tap is a touch and its release at the same place; both have to be sent.
    velisto::VLSScreenManager::GetInstance()->HandleTouchAtX(x, y);
    velisto::VLSScreenManager::GetInstance()->HandleTouchEndAtX(x, y);
    ASSERT_TRUE(RunUntil([&] { return Game().getCurrentScreen() == "S_SecondEight"; }));
    EXPECT_TRUE(shown.getExitingPopUp());
}

// From 5 to 12 four machines without a VIP tier open: two at level 8, then those at 10 and 12.
// With three places the earliest, S_FirstEight, drops out, and nothing lies beyond level 12 to be
// shown as next.
TEST_F(MachineUnlockPopupTest, ALongJumpShowsItsLastThreeMachines) {
    EXPECT_THAT(Machines(ShowPopup(5, 12)), testing::ElementsAre("S_SecondEight", "S_Ten", "S_Twelve"));
}

// The sheet may name the small picture without its extension; its size and turning point are whole halves and
// quarters of its pixels, and the popup gives the texture back as it closes.
TEST_F(MachineUnlockPopupTest, APictureNamedWithoutExtensionShowsAtWholeHalvesOfItsPixels) {
    const std::string pack = "S_LighthouseLuck_icons";
    const std::string folder = TWAssetDownloadManager::GetInstance()->GetAssetDestinationForId(pack);
    // An empty folder would put the picture straight into the documents directory, so the test
    // stops before writing anything.
    ASSERT_FALSE(folder.empty());
    const std::filesystem::path picture =
        velisto::VLSFileSaverAdapter::GetFilePathInDocuments(folder) + "/OddSizedIcon-hd.png";
    std::filesystem::create_directories(picture.parent_path());
    // Both sides are odd so that halving leaves a fraction: 101 by 75 gives 50.5 by 37.5, which
    // must come out as 50 by 37. The quarters, 25.25 and 18.75, must come out as 25 and 18.
    EngineImage odd = EngineImage::Transparent(101, 75);
    std::fill(odd.pixels.begin(), odd.pixels.end(), 0xff);
    ASSERT_TRUE(odd.Save(picture));
    // Takes the place of the fixture's five rows, so the jump to level 8 yields this single tile.
    // The row gives the bare name, while the file on disk carries the "-hd.png" ending.
    whitelabel::GameData().setMachineData(Tree(R"({"MachineConfig": {"machine": [
        {"machine_identifier": "S_OddSized", "machine_levelRequired": 8, "machine_iconAssets": [")" +
                                               pack + R"("], "machine_smallIcon": "OddSizedIcon"}]}})"));

    TWMachineUnlockPopup& shown = ShowPopup(7, 8);
    ASSERT_EQ(Machines(shown), std::vector<std::string>{"S_OddSized"});
    const velisto::VLSBasicObject* image = shown.GetTiles()[0]->GetPicture();
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->GetWidth(), 50);
    EXPECT_EQ(image->GetHeight(), 37);
    EXPECT_EQ(const_cast<velisto::VLSBasicObject*>(image)->GetRotationCenter(), (EnginePoint{25, 18}));
    // The cache counts uses under the bare name as well. One use while the popup is open is the
    // baseline for the zero expected after it closes.
    EXPECT_EQ(velisto::VLSTextureCache::GetUseCount("OddSizedIcon"), 1);

    shown.ClosePopUp();
    // Waits until the fixture's reference is the only one left, which means that the popup has
    // left the screen and its manager. The member still keeps the object alive, so the texture has
    // to be given back by closing and not by destruction.
    ASSERT_TRUE(RunUntil([&] { return popup->GetReferenceCount() == 1; }));
    Frames(2);
    EXPECT_EQ(velisto::VLSTextureCache::GetUseCount("OddSizedIcon"), 0);
}

/// The sample catalogue as a new player meets it: what the level-up announces against what the slots room's tiles say.
using SampleUnlockTest = test::IconTest;

TEST_F(SampleUnlockTest, EveryMachineIsAnnouncedAtTheLevelThatItsTileShows) {
    // The level at which the announcement after a level-up names each machine as unlocked.
    std::map<std::string, int> announced;
    constexpr int kHighestLevel = 100;
    // Goes up one level at a time, so each machine is filed under the exact level that announces
    // it. One wide jump would return the machines without telling at which level each opened.
    // Level 1 is a starting point only and announces nothing.
    for (int level = 2; level <= kHighestLevel; ++level) {
        for (const TWMachineVO* machine :
             TWMachineManager::GetInstance()->GetUnlockingMachineSetForLevelJump(level - 1, level))
            announced[machine->identifier] = level;
    }
    // Proves that the map holds a known machine, so the loop below cannot pass by having nothing
    // to compare.
    ASSERT_EQ(announced.count("S_PelicanPayday"), 1U);

    std::vector<std::string> compared;
    for (const auto& [id, level] : announced) {
        SCOPED_TRACE(id);
        // One tile at a time, so that each is on screen and drawn.
        if (screen) screen->ExitScreen();
        Frames(2);
        ShowMachines({id + ":0:1"});
        TWGenericIconView* icon = Icon(id);
        ASSERT_NE(icon, nullptr);
        // A machine under maintenance, or one that this build cannot play, says so in place of a level.
        if (StateOf(id) != kMachineStateLocked) continue;
        ASSERT_TRUE(Shows(*icon, "UnlockText"));
        std::string shown = dynamic_cast<velisto::BitmapFontLabel&>(*icon->GetIconObject("UnlockText")).GetText();
        // Drops the words before the first digit, so "Level 10" becomes "10". A text with no digit
        // is erased completely and then fails the comparison, as does anything left after the
        // number.
        shown.erase(0, shown.find_first_of("0123456789"));
        EXPECT_EQ(shown, std::to_string(level));
        compared.push_back(id);
    }
    // Machines in other states are skipped above, so this makes sure that at least one known
    // machine really was compared.
    EXPECT_THAT(compared, testing::Contains("S_PelicanPayday"));
}

} // namespace
