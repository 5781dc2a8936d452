#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Color.h"
#include "engine/base/Weak.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace velisto {
class LayoutBuilder;
class TWWidgetView;
class VLSTextFieldDelegate;
class VLSTextFieldTTF;
struct LayoutEntry;
} // namespace velisto

/// What every panel of the account screens shares: the address checks, the lift of the screen over the on-screen
/// keyboard, the making of a text field from a layout entry, a wait of whole seconds, and the panels' analytics.
namespace tarnwick::accounts {

// Addresses.

/// The check of the sign-in, sign-up and password forms. Spaces at both ends are ignored (but the address is sent as
/// typed); a space inside, an empty local part, a rest after the first "@" of 3 bytes or less, or a rest whose first
/// "." has nothing before or after it fails.
bool IsValidEmailAddress(std::string_view text);
/// The looser check of the connect form: only the "@" and "." rules, on the text exactly as typed.
bool HasEmailShape(std::string_view text);

// The keyboard.

/// The camera's vertical offsets, in points, that keep a field clear of the keyboard.
inline constexpr float kEmailFieldLift = -80;
inline constexpr float kSecondFieldLift = -100;
inline constexpr float kLowFieldLift = -150;

/// Tweens the camera's vertical offset, which moves every view that follows the camera. The tween belongs to the
/// owner and ends with it.
class KeyboardLift {
public:
    static constexpr int kFrames = 10;

    explicit KeyboardLift(const CallbackTarget* owner) : owner(owner) {}

    /// From wherever the camera is now; `onArrived` runs when the camera gets there. Where the keyboard keeps off the
    /// frame the camera stays where it rests.
    void RaiseTo(float offset, Callback onArrived = {}) const;
    void Lower(Callback onArrived = {}) const { RaiseTo(0, std::move(onArrived)); }
    /// Stops the tween and puts the camera back at once, as a panel that goes away must.
    void DropNow() const;

private:
    const CallbackTarget* owner;
};

/// A touch in the coordinates of a view that follows the camera: the camera's offset, in whole points and divided by
/// the view's camera layer, is added back. A view that does not follow the camera gets the touch as it is.
struct TouchPoint {
    int x = 0;
    int y = 0;
};
TouchPoint LiftedTouch(const velisto::TWWidgetView& view, int x, int y);

// Text fields.

struct TextFieldStyle {
    std::string fontName;
    float fontSize = 0;
    EngineRgb textColour;
    EngineRgb placeholderColour;
};

/// The style that a font configuration gives an entry: the font and colour of the entry's own record, the placeholder
/// colour of the record named after it with "SpaceHolder". Nothing when either record is missing.
std::optional<TextFieldStyle> TextFieldStyleFromConfig(const velisto::LayoutBuilder& view,
                                                       const std::string& entryName);

/// A left-aligned field on the entry's box, drawn by the view and in its touch list, that tells `delegate`.
velisto::VLSTextFieldTTF* AddTextField(velisto::TWWidgetView& view, const velisto::LayoutEntry& entry,
                                       const TextFieldStyle& style, const std::string& placeholder,
                                       velisto::VLSTextFieldDelegate* delegate);

/// The field's text without blanks at either end: what the forms test for being empty.
std::string TrimmedText(const velisto::VLSTextFieldTTF* field);

// Waits.

/// A wait of whole seconds on the engine's clock, which fires once. It is due as soon as its time is reached or
/// passed, so a second skipped in the background or in a stall does not lose it.
class TimedWait {
public:
    static constexpr int kNotArmed = -1;

    void Arm(int seconds);
    void Disarm() { delaySeconds = kNotArmed; }
    bool IsArmed() const { return delaySeconds != kNotArmed; }
    /// Seconds until it is due; 0 or less once due. Meaningless while not armed.
    std::int64_t RemainingSeconds() const;
    /// True once, on the first call at which it is armed and due; it is then disarmed.
    bool FireIfDue();

private:
    std::int64_t startTime = 0;
    int delaySeconds = kNotArmed;
};

// Panels of one popup.

/// A panel that other panels of its popup lay out again after a login or a logout.
class AccountPanel : public virtual CallbackTarget {
public:
    virtual void ArrangeLayoutObjects() = 0;
};

/// Lays out again the panel of the controller registered under that name, if it is there and is a panel.
void RearrangePanel(const std::string& controllerName);

// Analytics.

/// "player_action" / "manage_account" with the player's coins, XP and secondary currency, to every tracker.
void ReportManageAccount(const std::string& label, const std::string& value1 = {}, const std::string& value2 = {},
                         const std::string& value3 = {});

} // namespace tarnwick::accounts
