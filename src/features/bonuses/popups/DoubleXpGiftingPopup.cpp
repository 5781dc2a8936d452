/*
 * Shows the multiplier as a still frame of an animation, writes the subtitles and refreshes a
 * countdown on every update. The play button, a touch that ends on it and the end of the boost all
 * lead to one closing method, and a flag lets only the first of them through. Time left is
 * measured against the server's clock, not the device's.
 */
#include "features/bonuses/popups/DoubleXpGiftingPopup.h"

#include "core/TWGame.h"
#include "data/player/TWUserDataManager.h"
#include "display/text/BitmapFontLabel.h"
#include "foundation/VLSDate.h"

#include <cmath>

namespace sunnyCove {

using namespace velisto;

namespace {

constexpr const char* kLayout = "DoubleXpGiftingPopup";
constexpr const char* kPlayButton = "PlayNow";
constexpr const char* kTimer = "Timer";
constexpr const char* kSubtitleFont = "HindGuntur_Medium_48";
constexpr const char* kHeadlineFont = "HindGuntur_Bold_40";
constexpr const char* kTimerFont = "HindGunturPurple_35";
constexpr float kTimerScale = 0.8f;
constexpr float kHeadlineScale = 1.1f;
constexpr float kSecondsPerDay = 86400;
/// The animation's first frame shows a multiplier of 2.
constexpr int kFirstMultiplierFrame = 2;

} // namespace

DoubleXpGiftingPopup::DoubleXpGiftingPopup(int multiplier, std::int64_t endTime, std::string message)
    : multiplier(multiplier), endTime(endTime), message(std::move(message)) {
    // The boost's clock runs whether or not the popup is on show, so it does not wait behind another popup.
    setOverlayPopUp(true);
}

std::string DoubleXpGiftingPopup::ConvertTimeToString(std::int64_t seconds) {
    if (seconds <= 0) return {};
    // A full day is the border: 86,399 seconds still reads as a clock time, 86,400 gives exactly 1
    // and "1 Day", and 90,000 gives about 1.04, rounded up to "2 Days".
    const float days = static_cast<float>(seconds) / kSecondsPerDay;
    if (days >= 1) {
        const auto whole = static_cast<long long>(std::ceil(days));
        return std::to_string(whole) + (days > 1 ? " Days" : " Day");
    }
    return VLSDate::StringWithFormat(static_cast<long>(seconds), "%T");
}

void DoubleXpGiftingPopup::LoadContent() {
    SCCPopupScreen::LoadContent();
    LoadLayout(kLayout, 1);
    BindButton(kPlayButton, {this, &DoubleXpGiftingPopup::ContinuePlayFunction});
    if (VLSBasicObject* animation = GetLayoutObjectByName("XpAnim")) {
        animation->SetAnimated(false);
        // A multiplier of 2 gives frame 0 and 5 gives frame 3. Anything below 2 would be negative
        // and is held at frame 0.
        animation->SetFrame(std::max(multiplier - kFirstMultiplierFrame, 0));
    }
    WriteSubtitles();
}

// Besides the wording, this gives the timer label its font and scale; Update changes only its
// text, so what is written there now lasts until the first countdown.
void DoubleXpGiftingPopup::WriteSubtitles() {
    if (!message.empty()) {
        WriteLabel("SubTitle", message, kSubtitleFont, 1);
        WriteLabel(kTimer, message, kTimerFont, kTimerScale);
        return;
    }
    WriteLabel("SubTitle1", "SPIN TO", kSubtitleFont, 1);
    WriteLabel("SubTitle2", "LEVEL UP!", kHeadlineFont, kHeadlineScale);
    WriteLabel("SubTitle3", std::to_string(multiplier) + "x FASTER", kSubtitleFont, 1);
    WriteLabel(kTimer, "Time Remaining", kTimerFont, kTimerScale);
}

void DoubleXpGiftingPopup::Update(std::int64_t milliseconds) {
    SCCPopupScreen::Update(milliseconds);
    const std::int64_t left = endTime - tarnwick::TWGame::GetUserDataManager()->GetCurrentServerTime();
    // Below one second the popup closes without writing the timer. Updates that still arrive
    // afterwards come here again, and the closed flag makes them do nothing.
    if (left < 1) return ContinuePlayFunction();
    if (auto* timer = GetLayoutObjectByName<BitmapFontLabel>(kTimer)) timer->SetText(ConvertTimeToString(left));
}

bool DoubleXpGiftingPopup::HandleTouchEndAtX(int x, int y) {
    // The base class handles the touch first, so the button's own callback may already have closed
    // the popup when the test below runs.
    const bool handled = SCCPopupScreen::HandleTouchEndAtX(x, y);
    VLSBasicObject* play = GetLayoutObjectByName(kPlayButton);
    if (play && play->ContainsPoint(x, y)) ContinuePlayFunction();
    return handled;
}

// A tap on the button reaches both its callback and the touch-up test: the popup closes once.
void DoubleXpGiftingPopup::ContinuePlayFunction() {
    if (!std::exchange(closed, true)) ClosePopUp();
}

} // namespace sunnyCove
