/*
 * Shared helpers behind the account forms: tests on a typed address, the camera lift, fields built
 * from layout entries and a wait in whole seconds. KeyboardLift writes the engine's camera offset
 * and LiftedTouch reads it back, so the three touch handlers of AccountFormView pass on points
 * that match what the player sees while the screen is raised. The address tests work on views of
 * the caller's text and copy nothing. A TimedWait holds just a start and a length, so its owner
 * has to poll FireIfDue after arming it.
 */
#include "features/accounts/AccountForms.h"

#include "display/EngineUtils.h"
#include "display/text/VLSTextFieldTTF.h"
#include "display/tween/EaseNames.h"
#include "display/tween/Tweener.h"
#include "engine/base/Clock.h"
#include "engine/text/TextAlignment.h"
#include "features/accounts/AccountFormView.h"
#include "foundation/TreeReaders.h"
#include "net/assets/CustomFontVO.h"
#include "services/analytics/PlayerReports.h"
#include "ui/widgets/TWWidgetView.h"
#include "ui/widgets/TWWidgetsManager.h"

#include <algorithm>
#include <cmath>

namespace tarnwick::accounts {

using namespace velisto;

namespace {

constexpr char kPlaceholderSuffix[] = "SpaceHolder";
/// The rest after the "@" must be longer than this.
constexpr std::size_t kShortestDomain = 3;

// Only the space character counts, so tabs and line breaks stay. The result points into the
// caller's text and must not outlive it. In "  ab " the first hit is 2 and the last 3, which gives
// a length of 2.
std::string_view TrimSpaces(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

EngineRgb ColourOf(const CustomFontVO& font) {
    // Font configurations give each component from 0 to 1.
    const auto byte = [&font](const char* key) {
        // The clamp comes before the cast, since a component outside 0 to 1 would not fit a byte.
        // 0.5 becomes 127.5 and rounds to 128.
        return static_cast<std::uint8_t>(std::lround(std::clamp(tree::Float(font.fontColor, key), 0.0f, 1.0f) * 255));
    };
    return {byte("r"), byte("g"), byte("b")};
}

} // namespace

bool HasEmailShape(std::string_view text) {
    const std::size_t at = text.find('@');
    if (at == std::string_view::npos || at == 0) return false;
    const std::string_view rest = text.substr(at + 1);
    if (rest.size() <= kShortestDomain) return false;
    const std::size_t dot = rest.find('.');
    return dot != std::string_view::npos && dot > 0 && dot + 1 < rest.size();
}

bool IsValidEmailAddress(std::string_view text) {
    const std::string_view trimmed = TrimSpaces(text);
    return !trimmed.empty() && trimmed.find(' ') == std::string_view::npos && HasEmailShape(trimmed);
}

void KeyboardLift::RaiseTo(float offset, Callback onArrived) const {
    EngineUtils* settings = EngineUtils::GetInstance();
    // With no keyboard over the frame the target is 0, yet the tween is still added, so
    // `onArrived` goes the same way in both cases.
    const float target = VLSTextFieldTTF::KeyboardCoversFrame() ? offset : 0;
    Tweener::AddTween(kTweenEaseOutBack, settings->getCameraY(), target, kFrames, std::move(onArrived),
                      {owner, [](double value) { EngineUtils::GetInstance()->setCameraY(static_cast<float>(value)); }});
}

void KeyboardLift::DropNow() const {
    // The tween goes first, because one still running would write its next value over the 0.
    Tweener::RemoveTweensInAScreen(owner);
    EngineUtils::GetInstance()->setCameraY(0);
}

TouchPoint LiftedTouch(const TWWidgetView& view, int x, int y) {
    const float layer = view.objectLayer;
    // Besides marking a view that stays put, this return keeps the division below from dividing by
    // 0.
    if (layer == 0) return {x, y};
    const EngineUtils* settings = EngineUtils::GetInstance();
    // The camera is cut to whole points before the division and the quotient is cut again. A
    // camera at -81.5 on layer 2 gives -81, then -40.5, then a shift of -40.
    const auto shift = [layer](float camera) { return static_cast<int>(std::trunc(camera) / layer); };
    return {x + shift(settings->getCameraX()), y + shift(settings->getCameraY())};
}

// The point is worked out afresh for each event, so a touch made while the lift is still moving
// uses the offset of that moment. A refused touch returns false without reaching the base class.
bool AccountFormView::HandleTouchAtX(int x, int y) {
    const TouchPoint point = LiftedTouch(*this, x, y);
    return AcceptsTouches() && TWWidgetView::HandleTouchAtX(point.x, point.y);
}

bool AccountFormView::HandleTouchMoveAtX(int x, int y) {
    const TouchPoint point = LiftedTouch(*this, x, y);
    return AcceptsTouches() && TWWidgetView::HandleTouchMoveAtX(point.x, point.y);
}

bool AccountFormView::HandleTouchEndAtX(int x, int y) {
    const TouchPoint point = LiftedTouch(*this, x, y);
    return AcceptsTouches() && TWWidgetView::HandleTouchEndAtX(point.x, point.y);
}

std::optional<TextFieldStyle> TextFieldStyleFromConfig(const LayoutBuilder& view, const std::string& entryName) {
    // An entry "Email" needs the records "Email" and "EmailSpaceHolder".
    const CustomFontVO* font = view.GetCustomFontVOFromConfig(entryName);
    const CustomFontVO* placeholder = view.GetCustomFontVOFromConfig(entryName + kPlaceholderSuffix);
    if (!font || !placeholder) return std::nullopt;
    return TextFieldStyle{font->fontName, font->fontSize, ColourOf(*font), ColourOf(*placeholder)};
}

VLSTextFieldTTF* AddTextField(TWWidgetView& view, const LayoutEntry& entry, const TextFieldStyle& style,
                              const std::string& placeholder, VLSTextFieldDelegate* delegate) {
    auto* field = view.AddChild<VLSTextFieldTTF>(style.fontName, style.fontSize, engine::kAlignLeft);
    const auto pixelsPerPoint = static_cast<float>(EngineUtils::GetInstance()->GetDisplayFactor());
    field->setName(entry.name);
    field->SetVerticalAlignment(engine::kAlignTop);
    // Entries give their sizes in pixels. The field is as wide as its entry and only as tall: an area of twice that
    // height would reach past the gap between the fields of a form, and a tap in the gap would go to both.
    field->SetDimensions({entry.w / pixelsPerPoint, entry.h / pixelsPerPoint});
    // Unlike the size above, the position goes in undivided.
    field->SetCenter(entry.x, entry.y);
    field->setDelegate(delegate);
    field->setTextFieldFontColor(style.textColour);
    field->setColorSpaceHolder(style.placeholderColour);
    field->setPlaceHolder(placeholder);
    view.AddToInteractiveList(field);
    return field;
}

// A field that the layout did not make reads as empty, so callers need no null test of their own.
std::string TrimmedText(const VLSTextFieldTTF* field) {
    return field ? std::string(TrimSpaces(field->getString())) : std::string();
}

void TimedWait::Arm(int seconds) {
    startTime = engine::Clock::Seconds();
    delaySeconds = seconds;
}

// Armed for 5 at second 100, this gives 5 at once, 0 at 105 and -2 at 107.
std::int64_t TimedWait::RemainingSeconds() const { return startTime + delaySeconds - engine::Clock::Seconds(); }

bool TimedWait::FireIfDue() {
    if (!IsArmed() || RemainingSeconds() > 0) return false;
    // Disarmed before the caller hears of it, so a caller that arms the wait again in response
    // keeps the new wait.
    Disarm();
    return true;
}

void RearrangePanel(const std::string& controllerName) {
    const auto* controller = TWWidgetsManager::GetController(controllerName);
    if (auto* panel = controller ? controller->GetView<AccountPanel>() : nullptr) panel->ArrangeLayoutObjects();
}

void ReportManageAccount(const std::string& label, const std::string& value1, const std::string& value2,
                         const std::string& value3) {
    ReportPlayerAction("manage_account", label, value1, value2, value3);
}

} // namespace tarnwick::accounts
