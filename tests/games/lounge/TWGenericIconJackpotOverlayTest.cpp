#include "games/lounge/TWGenericIconJackpotOverlay.h"

#include "display/screens/DisplayInspector.h"
#include "display/screens/VLSGameScreen.h"
#include "display/screens/VLSScreenManager.h"
#include "display/text/BitmapFontLabel.h"
#include "games/lounge/GoldParlorManager.h"
#include "tests/support/AppGameTest.h"
#include "ui/widgets/LayoutEntry.h"

#include <algorithm>

namespace {

/// The lounge's two machines in the slots room: Coral Queen, open from level 1, and Pelican Payday, locked until the
/// lounge itself opens at level 3, above a new player's.
class LoungeOverlayTest : public test::AppGameTest {
protected:
    void SetUp() override {
        AppGameTest::SetUp();
        ASSERT_TRUE(RunUntilScreen("main_lobby"));
        Play("dismiss\ntap SlotsButton\nwait screen slots_lobby\nwait frames 90");
    }

    /// The shown objects of that name on the room's screen.
    static std::vector<velisto::InspectedObject> Shown(const std::string& name) {
        std::vector<velisto::InspectedObject> shown;
        for (const velisto::InspectedObject& object :
             velisto::DisplayInspector::List(*velisto::VLSScreenManager::GetInstance()->GetTopScreen())) {
            if (object.name == name && object.drawable && object.shown) shown.push_back(object);
        }
        return shown;
    }
};

TEST_F(LoungeOverlayTest, TheLoungesTilesShowTheRunningPotAndALockedTapShowsTheNoteForItsTime) {
    EXPECT_EQ(Shown("JackpotBase").size(), 2U);
    const std::vector<velisto::InspectedObject> pots = Shown("JackpotValue");
    ASSERT_EQ(pots.size(), 2U);
    const auto* pot = dynamic_cast<velisto::BitmapFontLabel*>(pots[0].drawable);
    ASSERT_NE(pot, nullptr);
    // The pot runs on: the label shows it as of this frame's update, with thousands commas.
    std::string digits = pot->GetText();
    std::erase(digits, ',');
    const std::int64_t mega = goldparlor::GoldParlorManager::sharedManager()->GetCurrentMegaPotAmount();
    EXPECT_NEAR(static_cast<double>(std::stoll(digits)), static_cast<double>(mega), 100) << pot->GetText();
    EXPECT_EQ(Shown("JackpotAnimation").size(), 2U);
    EXPECT_TRUE(Shown("JackpotInfo").empty());

    // Pelican Payday's tile, locked below the lounge's level, shows the note for 150 frames; a second tap meanwhile
    // neither restarts nor stretches it.
    Play("tap 600 440");
    EXPECT_EQ(Shown("JackpotInfo").size(), 1U);
    Frames(100);
    Play("tap 600 440");
    Frames(60);
    EXPECT_TRUE(Shown("JackpotInfo").empty());
    EXPECT_EQ(Shown("JackpotBase").size(), 2U);
}

TEST(LoungeOverlay, OnlyTheEntriesItNamesMakeObjects) {
    const auto overlay = velisto::MakeOwned<tarnwick::TWGenericIconJackpotOverlay>();
    for (const char* name : {"JackpotOther", "JackpotSign", "Jackpot"}) {
        velisto::LayoutEntry entry;
        entry.type = "Machine";
        entry.name = name;
        overlay->LoadObjects(entry);
    }
    EXPECT_EQ(overlay->getNumberOfChildren(), 0);
    velisto::LayoutEntry info;
    info.type = "Machine";
    info.name = "JackpotInfo";
    overlay->LoadObjects(info);
    EXPECT_EQ(overlay->getNumberOfChildren(), 1);
}

} // namespace
