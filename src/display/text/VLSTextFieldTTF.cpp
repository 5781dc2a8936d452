/*
 * Edits a line of text through the device's keyboard and shows it with a blinking cursor. The full
 * entry lives in `input`, while `shownText` is the version for display, to which the cursor is
 * added only when drawn. A tap attaches the keyboard, which then feeds insertText and
 * deleteBackward; UpdateCursor blinks until RemoveCursor restores the resting display.
 * `cursorCounter` doubles as the editing flag, and `attached` separately tracks the keyboard.
 */
#include "display/text/VLSTextFieldTTF.h"

#include "engine/app/EngineDirector.h"
#include "engine/app/EngineView.h"
#include "engine/text/EngineTrueTypeLabel.h"
#include "foundation/TextSafety.h"
#include "foundation/VLSNotificationCenter.h"

#include <algorithm>

namespace velisto {
namespace {

// Updates into the blinking cycle.
constexpr int kCursorOn = 5;
constexpr int kCursorOff = 30;
// The counter restarts at this count, so the cursor is drawn from 5 up to 30, half of each cycle.
constexpr int kBlinkPeriod = 50;

// UTF-8 continuation bytes have the form 10xxxxxx: "é" is C3 A9, and only A9 matches.
bool IsContinuationByte(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

// Both leave out a character that the cut would split.
std::string Head(const std::string& text, std::size_t bytes) {
    return std::string(CutAtCharacterBoundary(text, bytes));
}

std::string Tail(const std::string& text, std::size_t bytes) {
    // Needs `bytes` to be no more than the text's length. A cut inside a character moves forward:
    // the last byte of "aé" yields an empty string.
    return {std::find_if_not(text.end() - static_cast<std::ptrdiff_t>(bytes), text.end(), IsContinuationByte),
            text.end()};
}

} // namespace

// Counts bytes, not characters. A negative limit means none, while 0 is a real limit that any
// input exceeds.
bool VLSTextFieldTTF::IsOverLimit() const { return charLimit >= 0 && std::ssize(input) > charLimit; }

int VLSTextFieldTTF::getCharCount() const {
    return static_cast<int>(std::ssize(input) - std::count_if(input.begin(), input.end(), IsContinuationByte));
}

void VLSTextFieldTTF::setText(const std::string& newText) {
    if (EngineTrueTypeLabel* label = getEngineLabel()) {
        // The counter picks the overflow mode, so callers that start or end editing set it before
        // they call this.
        const bool editing = cursorCounter != kNoCursor;
        label->SetOverflow(editing ? engine::TextOverflow::kShowEnd : engine::TextOverflow::kShowStart);
    }
    VLSTTFLabel::setText(newText);
}

void VLSTextFieldTTF::setString(const std::string& newInput) {
    input = newInput;
    if (input.empty()) {
        ShowPlaceholder();
        cursorCounter = kNoCursor;
        return;
    }
    if (!password) {
        // While typing, the end stays in view: limit 5 turns "abcdefgh" into "defgh". A password's
        // stars are kept by Append and deleteBackward instead.
        shownText = IsOverLimit() ? Tail(input, charLimit) : input;
        setText(shownText);
    }
    SetColor(textColor);
    cursorCounter = 0;
}

void VLSTextFieldTTF::ResetTextField() {
    shownText.clear();
    setString("");
}

void VLSTextFieldTTF::setPlaceHolder(const std::string& newPlaceholder) {
    placeholder = newPlaceholder;
    if (input.empty()) ShowPlaceholder();
}

void VLSTextFieldTTF::ShowPlaceholder() {
    // Or the text that was cleared would come back with the cursor.
    shownText.clear();
    setText(placeholder);
    SetColor(placeholderColor);
}

void VLSTextFieldTTF::insertText(const std::string& typed) {
    const Weak<VLSTextFieldTTF> self = this;
    // The delegate may destroy the field during its callback, so the weak pointer is tested after
    // the answer and before any member is touched.
    const auto isAccepted = [&](const std::string& piece) { return AcceptsInsertion(piece) && self; };
    const std::size_t newline = typed.find('\n');
    // "hi\nthere" offers "hi", then "\n", and drops "there". If the first piece is refused, the
    // return key is not offered either.
    if (const std::string line = typed.substr(0, newline); !line.empty()) {
        if (!isAccepted(line)) return;
        Append(line);
    }
    if (newline == std::string::npos || !isAccepted("\n")) return;
    detachWithIME();
    // Cleared whatever detachWithIME answers, so that the next tap can attach again.
    attached = false;
}

bool VLSTextFieldTTF::AcceptsInsertion(const std::string& typed) {
    return !delegate || !delegate->onTextFieldInsertText(this, typed);
}

void VLSTextFieldTTF::Append(const std::string& typed) {
    // For a password this leaves `shownText` alone, so the stars below still match the old input:
    // "abc" plus "d" shows "***d" and then stores "****".
    setString(input + typed);
    if (!password) return;
    // What was just typed shows in clear until the cursor next goes off.
    setText(shownText + typed);
    shownText.append(typed.size(), '*');
}

void VLSTextFieldTTF::deleteBackward() {
    if (input.empty()) return;
    // Dropping one byte and cutting at a boundary removes a whole character: "aé" becomes "a", and
    // the delegate is told "é".
    const std::string rest = Head(input, input.size() - 1);
    if (delegate && delegate->onTextFieldDeleteBackward(this, input.substr(rest.size()))) return;

    if (rest.empty()) {
        // The cursor keeps blinking in an empty field; the placeholder waits for the editing to end.
        input.clear();
        shownText.clear();
        cursorCounter = 0;
    } else {
        setString(rest);
        // There is one star per byte. The minimum keeps resize from padding a shorter string with
        // null characters.
        if (password) shownText.resize(std::min(shownText.size(), rest.size()));
    }
    setText(shownText);
}

void VLSTextFieldTTF::UpdateCursor() {
    if (cursorCounter == kNoCursor) return;
    ++cursorCounter;
    if (cursorCounter == kCursorOn) {
        // A password takes the label's own text, so that the character just typed stays readable
        // beside the cursor.
        setText((password ? getText() : shownText) + '|');
        SetColor(textColor);
    } else if (cursorCounter == kCursorOff) {
        setText(shownText);
        SetColor(textColor);
    } else if (cursorCounter == kBlinkPeriod) {
        cursorCounter = 0;
    }
}

void VLSTextFieldTTF::RemoveCursor() {
    // A second call does nothing. The counter is cleared before setText, which then shows the
    // start of the line.
    if (std::exchange(cursorCounter, kNoCursor) == kNoCursor) return;
    if (input.empty()) {
        ShowPlaceholder();
        return;
    }
    // With limit 5, "abcdefgh" rests as "abc...". The maximum keeps limits 0 and 1 from giving a
    // negative length.
    if (!password) shownText = IsOverLimit() ? Head(input, std::max(charLimit - 2, 0)) + "..." : input;
    setText(shownText);
}

bool VLSTextFieldTTF::KeyboardCoversFrame() { return EngineView::Shared().IsKeyboardOnScreen(); }

void VLSTextFieldTTF::AttachIME() {
    if (!std::exchange(attached, true)) attachWithIME();
}

void VLSTextFieldTTF::DetachIME() {
    if (std::exchange(attached, false)) detachWithIME();
}

bool VLSTextFieldTTF::attachWithIME() {
    if (!EngineInputDelegate::attachWithIME()) return false;
    if (EngineView* view = EngineDirector::Shared().GetView()) view->SetKeyboardVisible(true);
    cursorCounter = 0;
    // Blank until the cursor first comes on, at the fifth update, when `shownText` is drawn again.
    setText("");
    return true;
}

bool VLSTextFieldTTF::detachWithIME() {
    if (!EngineInputDelegate::detachWithIME()) return false;
    if (EngineView* view = EngineDirector::Shared().GetView()) {
        Post(kKeyboardDetached);
        view->SetKeyboardVisible(false);
    }
    return true;
}

bool VLSTextFieldTTF::canAttachWithIME() { return !delegate || !delegate->onTextFieldAttachWithIME(this); }

bool VLSTextFieldTTF::canDetachWithIME() { return !delegate || !delegate->onTextFieldDetachWithIME(this); }

void VLSTextFieldTTF::keyboardWillHide(const EngineKeyboardInfo&) {
    detachWithIME();
    attached = false;
    if (delegate) delegate->onKeyboardWillHide(this);
    // Posted here even if detachWithIME was refused or found no view.
    Post(kKeyboardDetached);
}

bool VLSTextFieldTTF::HandleTouchAtX(int x, int y) { return touchEnabled && IsVisible() && ContainsPoint(x, y); }

bool VLSTextFieldTTF::HandleTouchEndAtX(int x, int y) {
    if (!touchEnabled || !IsVisible()) return false;
    if (ContainsPoint(x, y)) {
        AttachIME();
    } else if (attached) {
        DetachIME();
        // Detaching leaves the cursor counter as it is, so the resting display has to be restored
        // separately.
        RemoveCursor();
    }
    return false;
}

} // namespace velisto
