#pragma once

#include "engine/base/CallbackTarget.h"

#include <string>

namespace velisto {

class VLSTextFieldTTF;

/// Hears what happens to a text field. Answering true *refuses* the change.
class VLSTextFieldDelegate : public virtual CallbackTarget {
public:
    virtual bool onTextFieldAttachWithIME(VLSTextFieldTTF*) { return false; }
    virtual bool onTextFieldDetachWithIME(VLSTextFieldTTF*) { return false; }
    virtual void onKeyboardWillHide(VLSTextFieldTTF*) {}
    /// The return key arrives on its own, as "\n".
    virtual bool onTextFieldInsertText(VLSTextFieldTTF*, const std::string& /*text*/) { return false; }
    virtual bool onTextFieldDeleteBackward(VLSTextFieldTTF*, const std::string& /*lastCharacter*/) { return false; }
    /// The field never calls this.
    virtual bool onDraw(VLSTextFieldTTF*) { return false; }
};

} // namespace velisto
