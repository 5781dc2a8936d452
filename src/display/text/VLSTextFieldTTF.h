#pragma once

#include "display/screens/VLSTouchable.h"
#include "display/text/VLSTTFLabel.h"
#include "display/text/VLSTextFieldDelegate.h"
#include "engine/base/Weak.h"
#include "engine/input/EngineInputDelegate.h"

namespace velisto {

/// A one-line text entry. Its owner adds it to a draw list and a touch list and calls `UpdateCursor` once per update.
/// A tap inside opens the keyboard and a tap outside closes it.
class VLSTextFieldTTF : public VLSTTFLabel, public EngineInputDelegate, public VLSTouchable {
public:
    static constexpr const char* kKeyboardDetached = "KEY_BOARD_DETACHED";
    static constexpr int kNoLimit = -1;

    using VLSTTFLabel::VLSTTFLabel;

    /// Whether the device's keyboard opens over the frame, so that an owner must lift a low field clear of it.
    static bool KeyboardCoversFrame();

    /// Shown on one line, whatever its length: while editing, the line's end, where the typing goes on; at rest, its
    /// start.
    void setText(const std::string& newText) override;
    virtual void setString(const std::string& newInput);
    virtual const std::string& getString() const { return input; }
    /// In UTF-8 characters.
    virtual int getCharCount() const;
    void ResetTextField();
    virtual void setPlaceHolder(const std::string& newPlaceholder);
    virtual const std::string& getPlaceHolder() const { return placeholder; }

    virtual bool getIsPassword() const { return password; }
    virtual void setIsPassword(bool isPassword) { password = isPassword; }
    /// How many bytes are *shown*; input is never refused.
    virtual int getCharLimit() const { return charLimit; }
    virtual void setCharLimit(int bytes) { charLimit = bytes; }
    virtual VLSTextFieldDelegate* getDelegate() const { return delegate; }
    virtual void setDelegate(VLSTextFieldDelegate* newDelegate) { delegate = newDelegate; }
    EngineRgb getextFieldFontColor() const { return textColor; }
    void setTextFieldFontColor(EngineRgb rgb) { textColor = rgb; }
    EngineRgb getColorSpaceHolder() const { return placeholderColor; }
    void setColorSpaceHolder(EngineRgb rgb) { placeholderColor = rgb; }

    void AttachIME();
    void DetachIME();
    /// One step of the cursor's blinking.
    void UpdateCursor();
    /// Goes from the editing display to the resting one.
    void RemoveCursor();

    bool attachWithIME() override;
    bool detachWithIME() override;
    bool canAttachWithIME() override;
    bool canDetachWithIME() override;
    void insertText(const std::string& typed) override;
    void deleteBackward() override;
    std::string getContentText() override { return input; }
    void keyboardWillHide(const EngineKeyboardInfo& info) override;

    void EnableTouch() override { touchEnabled = true; }
    void DisableTouch() override { touchEnabled = false; }
    bool HandleTouchAtX(int x, int y) override;
    bool HandleTouchMoveAtX(int x, int y) override { return HandleTouchAtX(x, y); }
    /// Never takes the event, so that every field sees the tap.
    bool HandleTouchEndAtX(int x, int y) override;

private:
    static constexpr int kNoCursor = -1;

    bool AcceptsInsertion(const std::string& typed);
    void Append(const std::string& typed);
    bool IsOverLimit() const;
    void ShowPlaceholder();

    bool touchEnabled = true;
    bool attached = false;
    bool password = false;
    int cursorCounter = kNoCursor;
    int charLimit = kNoLimit;
    std::string input;
    /// The label's text without the cursor: the input, shortened or as stars.
    std::string shownText;
    std::string placeholder;
    EngineRgb textColor;
    EngineRgb placeholderColor{127, 127, 127};
    Weak<VLSTextFieldDelegate> delegate;
};

} // namespace velisto
