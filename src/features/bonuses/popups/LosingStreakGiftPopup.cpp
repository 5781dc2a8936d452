/*
 * Offers three gift boxes that all hold the same amount, so the pick changes the show but not the
 * payment. A touch marks a box, and lifting the finger on it makes the choice final, pays and
 * saves at once. From then on the updates drive the rest: when the box's animation is nearly over,
 * the glow, the reward text and the new headline appear, coins fly to the HUD and a countdown
 * closes the popup. The game is hidden while loading and shown again on closing, when machines
 * also hear of the new balance.
 */
#include "features/bonuses/popups/LosingStreakGiftPopup.h"

#include "casino/CasinoAccess.h"
#include "casino/TWCasinoHUD.h"
#include "casino/WLUtility.h"
#include "data/config/LosingStreakBonusVO.h"
#include "display/text/BitmapFontLabel.h"
#include "display/tween/Tweener.h"
#include "engine/audio/EngineAudio.h"
#include "foundation/VLSNotificationCenter.h"
#include "foundation/VLSUtils.h"
#include "games/loaders/MPPDataManager.h"
#include "games/lounge/GoldParlorManager.h"
#include "games/web/SpinGameManager.h"
#include "lobby/catalogue/PokerMachineVO.h"
#include "services/analytics/PlayerReports.h"
#include "services/analytics/TarnwickAnalyticsManager.h"

using dorodavir::SpinGameManager;
using namespace whitelabel;
using velisto::BitmapFontLabel;
using velisto::VLSBasicObject;

namespace sunnyCove {
namespace {

constexpr char kSound[] = "LosingStreakBonus.mp3";
constexpr char kCoinFlySound[] = "coinFly.mp3";
constexpr char kLosingStreakTextFont[] = "SourceSansBoldPurple_60";
constexpr float kRewardTextScale = 0.6f;
constexpr float kHighlight = 1.35f;
constexpr int kGlowFrames = 20;
// Counted from the end of the glow: the coins fly 20 + 50 = 70 frames after it starts.
constexpr int kCoinFlyDelay = 50;
/// Machine game types that hear of a new balance.
constexpr int kBalanceAwareGameTypes[] = {2, 6};

// The second text is used only when it is asked for and not empty, so a sheet that leaves it out
// falls back to the normal one.
const std::string& Chosen(const std::string& normal, const std::string& lowOnCoins, bool useLowOnCoins) {
    return useLowOnCoins && !lowOnCoins.empty() ? lowOnCoins : normal;
}

// Sends each action twice, once per tracking target, because the two take the action in different
// argument positions.
void Track(const char* action) {
    const auto balances = tarnwick::PlayerBalances::Current();
    auto* analytics = tarnwick::TarnwickAnalyticsManager::GetInstance();
    analytics->TrackGUI("losing_streak", action, "", balances.coins, balances.xp, "",
                        tarnwick::TrackingTarget::InHouse);
    analytics->TrackGUI("losing_streak", "", action, balances.coins, balances.xp, "",
                        tarnwick::TrackingTarget::External);
}

} // namespace

// Whether the player was short of the last bet is settled here, before the gift is paid. Asked
// later, the balance would already include the gift and the answer could change.
LosingStreakGiftPopup::LosingStreakGiftPopup(std::int64_t amount, bool lowOnCoins)
    : SCCPopupScreen(true), amount(amount),
      shortOfLastBet(Casino().GetPrimaryCurrency() < WLUtility::GetInstance()->getLastBet()) {
    const auto rows =
        tarnwick::TWBasicVO::GetVOVector<LosingStreakBonusVO>(GameData().getSheetData("losingStreakBonus"));
    // Without a row the texts keep their initial values, and the gift itself still works.
    if (rows.empty()) return;
    const LosingStreakBonusVO& row = *rows.front();
    title = Chosen(row.bonusPickTextTitle, row.bonusPickTextTitleLOC, lowOnCoins);
    headlineBeforePick = Chosen(row.bonusPickTextPre, row.bonusPickTextPreLOC, lowOnCoins);
    headlineAfterPick = Chosen(row.bonusPickTextPost, row.bonusPickTextPostLOC, lowOnCoins);
}

void LosingStreakGiftPopup::LoadContent() {
    SpinGameManager::HideGame(true);
    SCCPopupScreen::LoadContent();
    LoadLayout("LoosingStreakBonusPopup", 1);
    ArrangeLayoutObjects();
    Track("trigger");
}

velisto::VLSDrawable* LosingStreakGiftPopup::CreateEntry(const velisto::LayoutEntry& entry) {
    if (entry.type == "Label") return addDisplayChild(entry.Make<velisto::TWBMFontLabel>());
    if (entry.type == "Animation") return AddSprite(entry);
    return SCCPopupScreen::CreateEntry(entry);
}

// Fills the list of gifts, which must not grow or shrink while a box is picked: the pick is a
// pointer into that list.
void LosingStreakGiftPopup::ArrangeLayoutObjects() {
    headline = WriteLabel("Headline", headlineBeforePick, kLosingStreakTextFont, 0.75f);
    WriteLabel("Title", title, kTitleFont, 0.7f);
    for (int number = 1; number <= 3; ++number) {
        auto* box = GetLayoutObjectByName<VLSBasicObject>("GiftBox" + std::to_string(number));
        if (box) {
            box->SetAnimated(false);
            box->SetFrame(0);
        }
        BitmapFontLabel* text =
            WriteLabel("RewardText" + std::to_string(number), "", kLosingStreakTextFont, kRewardTextScale);
        if (text) text->SetVisible(false);
        // An entry is added even if its box or text is missing, so that position in the list still
        // matches the box number. This is why users of the list check both pointers.
        gifts.push_back({box, text});
    }
    glow = GetLayoutObjectByName<VLSBasicObject>("Glow");
    for (const char* name : {"Glow", "Glow1"}) SetObjectVisible(name, false);
}

bool LosingStreakGiftPopup::HandleTouchAtX(int x, int y) {
    const bool handled = SCCPopupScreen::HandleTouchAtX(x, y);
    // A final choice, or a box already under the finger, blocks another pick.
    if (chosen || picked) return handled;
    for (const Gift& gift : gifts) {
        if (!gift.box || !gift.box->ContainsPoint(x, y)) continue;
        picked = &gift;
        gift.box->SetAlpha(kHighlight);
        EngineAudio::Shared().PlayEffect(kSound);
        break;
    }
    return handled;
}

// Sliding off the box drops the pick and restores its alpha. Sliding on to another box does not
// pick that one; it takes a new touch.
bool LosingStreakGiftPopup::HandleTouchMoveAtX(int x, int y) {
    const bool handled = SCCPopupScreen::HandleTouchMoveAtX(x, y);
    if (chosen || !picked || !picked->box || picked->box->ContainsPoint(x, y)) return handled;
    picked->box->SetAlpha(1.0f);
    picked = nullptr;
    return handled;
}

bool LosingStreakGiftPopup::HandleTouchEndAtX(int x, int y) {
    const bool handled = SCCPopupScreen::HandleTouchEndAtX(x, y);
    // Only a finger lifted on the same box it went down on counts. Once a box is chosen, later
    // touches stop here, so the gift is paid once.
    if (chosen || !picked || !picked->box || !picked->box->ContainsPoint(x, y)) return handled;
    VLSBasicObject& box = *picked->box.Get();
    box.SetAlpha(1.0f);
    box.SetScaleFromCenter(1.0f);
    box.SetAnimated(true);
    box.SetAnimSpeed(0.3f);
    box.SetAnimationLoopCount(0);
    // The amount is written while the text is still hidden; StartParticleAnim reveals it.
    if (picked->rewardText) picked->rewardText->SetText(velisto::VLSUtils::FormatNumberWithComma(amount));
    GiftBoxClicked();
    Track("click");
    return handled;
}

// Makes the choice final and darkens the other boxes. The coins are added before the save is
// started, and the observer then waits for that save to finish.
void LosingStreakGiftPopup::GiftBoxClicked() {
    chosen = true;
    for (const Gift& gift : gifts) {
        if (&gift != picked && gift.box) gift.box->SetColor(0.2f, 0.2f, 0.2f, 1.0f);
    }
    EngineAudio::Shared().PlayEffect(kSound);
    Casino().AddPrimaryCurrency(amount);
    PlayerService().SaveOffsetUserData();
    velisto::Observe("TWGameEvents::SaveOffsetDataCallCompleted", this, &LosingStreakGiftPopup::SaveAfterLevelUP);
}

void LosingStreakGiftPopup::SaveAfterLevelUP() {
    // One answer is enough; without this, later saves would also reload the game.
    velisto::StopObserving("TWGameEvents::SaveOffsetDataCallCompleted", this);
    // Reloads only for a player who could not afford the last bet when the popup was created.
    if (shortOfLastBet) SpinGameManager::Reload(true);
}

void LosingStreakGiftPopup::Update(std::int64_t milliseconds) {
    SCCPopupScreen::Update(milliseconds);
    // Nothing counts down until a box is chosen, so the popup waits for the player as long as it
    // takes.
    if (!chosen) return;
    if (closeCountdown > 0 && --closeCountdown == 0) ClosePopUp();
    if (!glowStarted && IsPickedBoxOpen()) StartParticleAnim();
    // The closing countdown doubles as the angle: it falls by 1 per update, so the glow turns by 2
    // each time.
    if (glowStarted && glow) glow->SetRotation(static_cast<float>(2 * closeCountdown));
}

bool LosingStreakGiftPopup::IsPickedBoxOpen() const {
    const VLSBasicObject* box = picked ? picked->box.Get() : nullptr;
    // With a single frame the division below would be by zero.
    if (!box || box->GetMaxFrames() < 2) return false;
    // With 11 frames the last index is 10: frame 8 gives 0.8 and is not yet enough, frame 9 gives
    // 0.9 and is.
    return box->getCurrentFrame() / static_cast<float>(box->GetMaxFrames() - 1) > 0.8f;
}

void LosingStreakGiftPopup::StartParticleAnim() {
    // Set before anything else, so that Update starts the effect once even if there is no glow to
    // show.
    glowStarted = true;
    if (!glow) return;
    // The shift assumes that the glow is laid out at the first box and that the boxes are evenly
    // spaced. With centres at 200 and 350 the spacing is 150, so a pick of the third box, index 2,
    // moves the glow by 300.
    const float spacing =
        gifts.size() > 1 && gifts[0].box && gifts[1].box ? gifts[1].box->GetCenterX() - gifts[0].box->GetCenterX() : 0;
    const auto index = static_cast<float>(picked - gifts.data());
    glowPosition = {glow->GetCenterX() + spacing * index, glow->GetCenterY()};
    glow->SetVisible(true);
    for (const char* name : {"Glow", "Glow1"}) {
        if (auto* each = GetLayoutObjectByName<VLSBasicObject>(name)) {
            each->SetCenter(glowPosition.x, glowPosition.y);
            // Starts at nothing, as the tween below grows the glow from 0 to 1.
            each->SetScaleFromCenter(0);
        }
    }
    if (picked->rewardText) {
        picked->rewardText->SetVisible(true);
        picked->rewardText->SetOrigin(glowPosition);
    }
    // The box over its glow, both over the rest.
    setToTop(glow);
    if (picked->box) setToTop(picked->box);
    velisto::Tweener::AddTween(velisto::kTweenEaseOutQuint, 0, 1, kGlowFrames, Callback::Unowned([] {}),
                               {this, &LosingStreakGiftPopup::ParticleAnimUpdate});
    velisto::Tweener::AddDelay(kGlowFrames + kCoinFlyDelay, {this, &LosingStreakGiftPopup::FlyCoins});
}

void LosingStreakGiftPopup::ParticleAnimUpdate(float progress) {
    if (headline) {
        const bool second = progress >= 0.5f;
        if (second) headline->SetText(headlineAfterPick);
        // Fades the old headline out in the first half and the new one in during the second, so
        // the text changes while invisible. Progress 0.25 gives 0.5, 0.5 gives 0 and 0.75 gives
        // 0.5 again. The clamp keeps the product within 0 to 255 for the conversion to a byte.
        const float fade = second ? (progress - 0.5f) * 2 : (0.5f - progress) * 2;
        headline->SetAlpha(static_cast<std::uint8_t>(std::clamp(fade, 0.0f, 1.0f) * 255));
    }
    if (glow) {
        glow->SetAlpha(progress);
        glow->SetScaleFromCenter(progress);
    }
    if (picked && picked->rewardText) {
        // The text ends at its normal scale of 0.6, 50 points along y from the glow's centre.
        picked->rewardText->SetScaleFromCenter(progress * kRewardTextScale);
        picked->rewardText->SetOrigin({glowPosition.x, glowPosition.y + 50 * progress});
    }
}

void LosingStreakGiftPopup::FlyCoins() {
    EngineAudio::Shared().PlayEffect(kCoinFlySound);
    if (tarnwick::TWCasinoHUD* hud = Casino().getHUD()) hud->CollectCoinsFrom({glowPosition.x, glowPosition.y + 5});
}

// Undoes the hiding done in LoadContent. The balance is read here, after the gift was added, so
// the machines receive the new total.
void LosingStreakGiftPopup::ClosePopUp() {
    SpinGameManager::ShowGame(true);
    tarnwick::TWGameDelegate& delegate = GameDelegate();
    Casino().TriggerMachineEventCoinSource(tarnwick::SourceType::Free, "losing_streak", amount,
                                           delegate.getActiveScreenName(), "");
    const std::int64_t balance = Casino().GetPrimaryCurrency();
    const std::string& player = PlayerService().GetUserIdWithPrefix();
    // Only machines of the listed game types are told, and a poker machine's data manager is
    // updated as well. Without an active machine both steps are skipped.
    if (const tarnwick::TWMachineVO* machine = delegate.getActiveMachine();
        machine && std::ranges::find(kBalanceAwareGameTypes, machine->jsGameType) != std::end(kBalanceAwareGameTypes)) {
        SpinGameManager::PostCoinUpdateToTWMachines(balance, machine->name, player);
        if (dynamic_cast<const tarnwick::PokerMachineVO*>(machine)) MPPDataManager::GetInstance()->UpdateCoins(balance);
    }
    if (delegate.getIsGoldParlorActive())
        goldparlor::GoldParlorManager::sharedManager()->PostCoinUpdateToTWMachines(balance, player);
    velisto::Post(kCollected);
    SCCPopupScreen::ClosePopUp();
}

void LosingStreakGiftPopup::UnloadContent() {
    SCCPopupScreen::UnloadContent();
    // A save that answers later, or never, finds nobody.
    velisto::StopObserving("TWGameEvents::SaveOffsetDataCallCompleted", this);
    // The pick points into this list, so it is cleared along with it and cannot outlive its entry.
    gifts.clear();
    picked = nullptr;
}

} // namespace sunnyCove
