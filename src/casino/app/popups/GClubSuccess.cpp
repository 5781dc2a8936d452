/*
 * Fixes the reward when the popup is built, shows it, and pays it at the first collect. The source
 * of the amount depends on whether the player came from running out of coins. Collecting starts a
 * countdown in updates, at the end of which the popup closes itself. For the out-of-coins route it
 * also posts a notification and reports the carousel as completed.
 */
#include "casino/app/popups/GClubSuccess.h"

#include "casino/CasinoAccess.h"
#include "casino/TWCasinoHUD.h"
#include "core/TWPlatformMediator.h"
#include "data/player/IncentivesVO.h"
#include "foundation/NumberConversion.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSNotificationCenter.h"
#include "foundation/VLSUtils.h"
#include "lobby/catalogue/TWMachineVO.h"
#include "services/analytics/PlayerReports.h"
#include "services/analytics/TarnwickAnalyticsManager.h"
#include "store/sales/TWSalesManager.h"

using namespace tarnwick;
using namespace velisto;
using namespace whitelabel;

namespace sunnyCove {
namespace {

constexpr char kMessage[] = "Success! Thank you for verifying your Club G number. You have been awarded:";
constexpr std::int64_t kStandardReward = 50000;
constexpr int kUpdatesAfterCollect = 96;

// The first matching row decides; the standard reward applies only when there is no such row.
std::int64_t IncentiveReward() {
    for (const auto& incentive : GameData().GetVOVector<IncentivesVO>(IncentivesVO::kSheet)) {
        if (incentive->id == "GclubConnectSuccess") return StringToNumber<std::int64_t>(incentive->amount);
    }
    return kStandardReward;
}

// Reads to the end of the sheet, so the last matching row decides: rows of 20000 and then 30000
// give 30000. With no match the reward is 0, not the standard one.
std::int64_t FreeCoinsReward() {
    std::int64_t reward = 0;
    for (const EngineDictionary* row : TWBasicVO::RowsOf(GameData().getSheetData("freeCoinsConfig"))) {
        if (tree::Text(row, "type") == TWPlatformMediator::IN_GAME_REWARD_CLUBG)
            reward = tree::Int64(row, "rewardValue");
    }
    return reward;
}

// The out-of-coins placement is asked first and wins if both are set. With neither, the placement
// is empty.
const char* CarouselPlacement() {
    const TWSalesManager* sales = TWSalesManager::GetInstance();
    if (sales->getOocPlacement()) return "ooc_carousel";
    return sales->getLocPlacement() ? "loc_carousel" : "";
}

// Runs after the payment, so the balances are read once the reward has been added. Without an
// active machine the origin is just "open_from_".
void ReportCarouselCompleted() {
    const TWMachineVO* machine = GameDelegate().getActiveMachine();
    const auto balances = PlayerBalances::Current();
    TarnwickAnalyticsManager::GetInstance()->TrackGUI(
        CarouselPlacement(), "property_linking", "open_from_" + (machine ? machine->identifier : ""), balances.coins,
        balances.xp, balances.other, TrackingTarget::InHouse, "completed");
}

} // namespace

GClubSuccess::GClubSuccess(bool fromOutOfCoins)
    : fromOutOfCoins(fromOutOfCoins), reward(fromOutOfCoins ? FreeCoinsReward() : IncentiveReward()) {}

void GClubSuccess::LoadContent() {
    SCCPopupScreen::LoadContent();
    LoadLayout("GClubSuccessPopup", 1);
    WriteLabel("GClubSuccessLabel", kMessage, kBodyFont, 0.5f);
    // Shows the same stored value that is paid later, with separators: 50000 reads "50,000".
    WriteLabel("RewardLabel", VLSUtils::FormatNumberWithComma(reward), "SourceSansBoldPurple_100", 0.8f,
               engine::kAlignLeft);
    closeButton = BindSmallButton("CloseBtnBigBg", {this, &GClubSuccess::CollectButtonPressed});
    collectButton = BindButton("Collect", {this, &GClubSuccess::CollectButtonPressed});
}

void GClubSuccess::Update(std::int64_t milliseconds) {
    SCCPopupScreen::Update(milliseconds);
    // Zero means that no countdown is running. From 96, the 96th update brings it to zero and
    // closes the popup once.
    if (updatesUntilClose > 0 && --updatesUntilClose == 0) ClosePopUp();
}

void GClubSuccess::CollectButtonPressed() {
    // Collect, close and the back button all end here. Disabling the buttons does not stop the
    // back button, so this flag is what keeps the reward from being paid twice.
    if (std::exchange(collected, true)) return;
    updatesUntilClose = kUpdatesAfterCollect;
    DisableAllButtons();
    Pay();
    if (!fromOutOfCoins) return;
    Post("ClubGOOCClose");
    ReportCarouselCompleted();
}

// The balance is changed and saved before any display work. The flying coins need both a HUD and
// the collect button as their starting point; without either, the reward is still paid and
// reported.
void GClubSuccess::Pay() const {
    Casino().AddPrimaryCurrency(reward);
    PlayerService().SaveOffsetUserData();
    if (TWCasinoHUD* hud = Casino().getHUD(); hud && collectButton) {
        hud->CollectCoinsFrom({collectButton->GetCenterX(), collectButton->GetCenterY()});
    }
    Casino().TriggerMachineEventCoinSource(SourceType::Free, "club_bonus", reward, "", "");
}

} // namespace sunnyCove
