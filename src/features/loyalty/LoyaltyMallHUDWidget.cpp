/*
 * Shows the mall's button in the lobby with the player's points, a repeating animation and, on
 * request, a message bubble. The points reach the label in two ways: each view update compares the
 * player service's figure with the last one written, and OnNotifyUIUpdate writes texts sent to the
 * widget. A click leads either to the mall's reveal or straight to the mall, whose address
 * LaunchUrl builds anew each time.
 */
#include "features/loyalty/LoyaltyMallHUDWidget.h"

#include "casino/CasinoAccess.h"
#include "casino/WLUtility.h"
#include "data/player/TWUserDataManager.h"
#include "display/EngineUtils.h"
#include "display/screens/VLSLoadingScreen.h"
#include "display/screens/VLSOverlayScreen.h"
#include "display/screens/VLSScreenManager.h"
#include "display/sprites/VLSBasicObject.h"
#include "display/text/TWBMFontLabel.h"
#include "engine/base/Log.h"
#include "features/loyalty/LoyaltyMallManager.h"
#include "features/loyalty/LoyaltyMallWebViewScreen.h"
#include "foundation/TreeBuilders.h"
#include "foundation/VLSUserDefaults.h"
#include "foundation/VLSUtils.h"
#include "services/analytics/PlayerReports.h"
#include "ui/widgets/TWButton.h"

#include <cstdio>
#include <cstdlib>

namespace tarnwick {
namespace {

constexpr std::int64_t kMillion = 1000000;
/// An overlay of the mall's points over the lobby; once the button shows the points it is taken away.
constexpr const char* kPointsOverlay = "LoyaltyMallHUDOverlayWidget";

const char* LayoutWord() {
    const velisto::EngineUtils* device = velisto::EngineUtils::GetInstance();
    if (device->getIsIPhoneX()) return "iPhoneX";
    if (device->getIsIPhone5()) return "iPhone5";
    if (device->getIsHDIpad() || device->getIsIPad() || device->getIsIPadPro()) return "iPad";
    // Also the answer for a device that none of the tests above recognises.
    return "iPhone4";
}

std::string Without(std::string text, const std::string& part) {
    // Removes the first occurrence only: "UpdatePoints1500" without "UpdatePoints" leaves "1500".
    if (const std::size_t at = text.find(part); at != std::string::npos) text.erase(at, part.size());
    return text;
}

} // namespace

std::string LoyaltyMallHUDWidgetModel::GetFormattedReward(std::int64_t points) {
    const std::string digits = std::to_string(points);
    engine::Log("Length %lu", static_cast<unsigned long>(digits.size()));
    // Up to six digits the number is written out, so 999999 reads 999,999; from seven on it is
    // given in millions.
    if (digits.size() < 7) return velisto::VLSUtils::FormatNumberWithComma(points);
    const float millions = static_cast<float>(points) / static_cast<float>(kMillion);
    char fixed[64];
    std::snprintf(fixed, sizeof fixed, "%.2f", static_cast<double>(millions));
    const std::string text = fixed;
    const std::size_t dot = text.find('.');
    const std::string whole = text.substr(0, dot);
    const std::string decimals = dot == std::string::npos ? "00" : text.substr(dot + 1);
    // 1,250,000 becomes 1.25M, while 2,000,000 has the decimals 00 and becomes 2M.
    if (whole.size() <= 3 && decimals != "00") return text + "M";
    // Rounding can carry into the next million (1,999,999 is 2.00): that whole part is the one to show.
    if (whole.size() <= 3) return whole + "M";
    // From a thousand millions on the decimals are dropped: 1,234,567,890 has the whole part 1234
    // and reads 1,234M.
    return velisto::VLSUtils::FormatNumberWithComma(points / kMillion) + "M";
}

velisto::VLSDrawable* LoyaltyMallHUDWidget::CreateEntry(const velisto::LayoutEntry& entry) {
    if (entry.Is("Button", "LoyaltyMallBtn")) return AddButton(entry, {this, &LoyaltyMallHUDWidget::OnGoButtonClicked});
    if (entry.Is("Label", "PointsLabel")) {
        // Nothing ever sets the model's points: a label made from them would read 0 for the lobby's first frames,
        // until a view update wrote the figure held. The label starts from the figure the player service holds.
        const TWUserDataManager* players = TWGame::GetUserDataManager();
        // Remembered so that ShowLatestPoints rewrites the label only when the service's figure
        // moves away from it.
        shownPoints = players ? players->getLoyaltyMallPointsValue() : 0;
        return pointsLabel = AddLabel(entry, LoyaltyMallHUDWidgetModel::GetFormattedReward(shownPoints));
    }
    if (entry.Is("Animation", "LMAnimation")) {
        velisto::VLSBasicObject* object = AddSprite(entry);
        object->SetAnimated(true);
        object->SetAnimationLoopCount(0);
        object->SetVisible(true);
        return animation = object;
    }
    return nullptr;
}

void LoyaltyMallHUDWidget::OnViewLoad() {
    // No callback is passed: the label follows the service's figure through ShowLatestPoints.
    if (TWUserDataManager* players = TWGame::GetUserDataManager()) players->GetVIPRewardPoints(false, nullptr);
}

void LoyaltyMallHUDWidget::OnViewUpdate() {
    // A bubble retired during its own Update below is kept until here, so that call can finish on
    // a living object.
    retiredBubble.reset();
    ShowLatestPoints();
    // The animation plays once, then waits: with a pause of 3 the next updates count 2, 1, 0 and
    // the one after plays it again. Without an animation the counter is not touched.
    if (animationCountdown < 1) {
        if (animation) {
            animation->SetAnimated(true);
            animation->SetAnimationLoopCount(1);
            animationCountdown = kAnimationPause;
        }
    } else {
        --animationCountdown;
    }
    if (messageBubble) messageBubble->Update();
}

void LoyaltyMallHUDWidget::ShowLatestPoints() {
    const TWUserDataManager* players = TWGame::GetUserDataManager();
    // The comparison is with the last figure taken from the service, not with the label's text. If
    // that figure is 500 and a notification writes 700, the label keeps 700 until the service
    // reports something other than 500.
    if (!players || !pointsLabel || players->getLoyaltyMallPointsValue() == shownPoints) return;
    const std::int64_t points = players->getLoyaltyMallPointsValue();
    shownPoints = points;
    pointsLabel->SetText(LoyaltyMallHUDWidgetModel::GetFormattedReward(points));
}

std::string LoyaltyMallHUDWidget::LaunchUrl() {
    velisto::VLSUserDefaults* defaults = velisto::VLSUserDefaults::standardUserDefaults();
    return LoyaltyMallManager::GenerateBaseTWHTMLURL(whitelabel::Casino().GetPrimaryCurrency(), whitelabel::PlayerKey(),
                                                     0, LayoutWord(), defaults->getBool(TWGame::kMusicKey, true),
                                                     defaults->getBool(TWGame::kEffectsKey, true), false,
                                                     "WLLoadingScreen", whitelabel::GameData().GetLoyaltyMallURL());
}

void LoyaltyMallHUDWidget::OnGoButtonClicked() {
    ReportGUI("loyalty_mall_icon", "open", "open_from_" + whitelabel::GameDelegate().getActiveLobbyNameForAnalytics());
    whitelabel::WLUtility* utility = whitelabel::WLUtility::GetInstance();
    // While the reveal can be shown, the click starts it and returns without loading the mall
    // here.
    if (utility->CheckLoyaltyMallSurfacingCanBeShown()) {
        utility->CreateCurtainRaiser("LMUnlock", 1);
        utility->SetBlobVariablesForLoyaltyMallSurfacing();
        return;
    }
    velisto::VLSLoadingScreen::GetInstance()->LoadScreen(
        MakeRef<LoyaltyMallWebViewScreen>(LaunchUrl(), "Logo.jpg", false, true).Get(), false, nullptr);
}

void LoyaltyMallHUDWidget::OnNotifyUIUpdate(const std::string& text) {
    // The text is a command word joined to its value, and the first word found decides. After
    // "RemoveOverlay" the rest is shown as it stands; after "UpdatePoints" it is read as a number
    // and formatted, and a rest without digits counts as 0.
    if (text.find("RemoveOverlay") != std::string::npos) {
        const velisto::VLSScreenManager* screens = velisto::VLSScreenManager::GetInstance();
        if (velisto::VLSOverlayScreen* overlay = screens ? screens->GetOverlay() : nullptr) {
            overlay->RemoveVLSUpdatable(kPointsOverlay, false);
        }
        if (pointsLabel) {
            pointsLabel->SetText(Without(text, "RemoveOverlay"));
            pointsLabel->SetVisible(true);
        }
    } else if (text.find("UpdatePoints") != std::string::npos) {
        if (pointsLabel) {
            pointsLabel->SetText(
                LoyaltyMallHUDWidgetModel::GetFormattedReward(std::atoll(Without(text, "UpdatePoints").c_str())));
            pointsLabel->SetVisible(true);
        }
    } else if (text.find("ShowMessageBubble") != std::string::npos) {
        MessageBubbleParameters parameters;
        parameters.type = "BoxBubbleType3";
        parameters.arrow = "Arrow_Bottom_Left";
        parameters.ticks = 300;
        parameters.delegate = this;
        auto bubble = MessageBubbleWidget::ShowMessageBubble(
            std::move(parameters), {static_cast<float>(width) / 4, static_cast<float>(height) / 2});
        // Checked before the old bubble is removed: if no new one could be made, the old one
        // stays.
        if (!bubble) return;
        RemovedMessageBubble();
        // The plain pointer is taken before the bubble is moved into the display list, since the
        // local variable gives it up there.
        messageBubble = bubble.get();
        AddToInteractiveList(addDisplayChild(std::move(bubble)));
    }
}

void LoyaltyMallHUDWidget::RemovedMessageBubble() {
    MessageBubbleWidget* bubble = messageBubble;
    // With no bubble up this does nothing, so it can be called before showing the first one.
    if (!bubble) return;
    RemoveFromInteractiveList(bubble);
    messageBubble = nullptr;
    // Still inside the bubble's own call: it goes at the next update.
    retiredBubble = removeDisplayChild(bubble);
}

void LoyaltyMallHUDWidget::ButtonClicked() {
    // The bubble goes first, so it is no longer up or clickable when the popup loads.
    RemovedMessageBubble();
    ReportPlayerAction("lm_restoration_popup", "open", "", "open_from_main_lobby");
    TWGame::GetInstance()->LoadPopup(
        "VerifyEmailAndRestorePointsPopup", true, true,
        tree::MakeDictionary(
            {{"triggeredFrom", "main_lobby"}, {"retriggerToSource", "0"}, {"analytics", "main_lobby"}}));
}

} // namespace tarnwick
