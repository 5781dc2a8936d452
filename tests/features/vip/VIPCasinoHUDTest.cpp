/*
 * Takes a new player into the VIP lobby of the running app and checks, name by name, which items
 * of the HUD are visible there and which stay hidden.
 */
#include "features/vip/VIPCasinoHUD.h"

#include "casino/TWCasinoManager.h"
#include "display/sprites/VLSBasicObject.h"
#include "tests/support/HostTest.h"
#include "ui/widgets/TWIncrementerLabel.h"

namespace {

/// The real app, with a new player in the VIP room.
class VIPCasinoHUDTest : public test::HostTest {
protected:
    void SetUp() override {
        Host().Launch();
        Play("wait screen main_lobby\ndismiss\nopen screen vip_lobby\nwait screen vip_lobby\nwait frames 30");
    }

    // Layout objects are looked up first and number labels second, so a layout object hides a
    // label of the same name. A name found in neither counts as not shown.
    static bool Shows(const sunnyCove::VIPCasinoHUD& hud, const std::string& name) {
        if (const velisto::VLSBasicObject* object = hud.GetLayoutObjectByName(name)) return object->IsVisible();
        const tarnwick::TWNumberIncrementerLabel* label = hud.GetHudLabel(name);
        return label && label->IsVisible();
    }
};

TEST_F(VIPCasinoHUDTest, ShowsTheTierCrownAndNoEmptyBadges) {
    // The cast gives null when the casino's HUD is of another class, and the assertion then ends
    // the test before the pointer is used.
    const auto* hud = dynamic_cast<sunnyCove::VIPCasinoHUD*>(tarnwick::TWCasinoManager::GetInstance()->getHUD());
    ASSERT_NE(hud, nullptr);
    // A new player has no VIP tier, no XP boost and nothing unread.
    const std::pair<const char*, bool> kItems[] = {
        {"VipTier0", true},  {"VipTier1", false}, {"VipTier2", false},     {"VipTier3", false},
        {"VipTier4", false}, {"VipTier5", false}, {"XPBlastBadge", false}, {"XPBlastMeter", false},
        {"XPBlast", false},  {"BadgeBg", false},  {"InboxCount", false},   {"PrimaryCurrency", true},
    };
    for (const auto& [name, shown] : kItems) EXPECT_EQ(Shows(*hud, name), shown) << name;
}

} // namespace
