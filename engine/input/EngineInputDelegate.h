#pragma once

#include "engine/base/Geometry.h"

#include <string>

/// Where the on-screen keyboard moves from and to, and in how many seconds.
struct EngineKeyboardInfo {
    EngineRect begin;
    EngineRect end;
    float duration = 0;
};

/// A receiver of keyboard input. Every living one hears the keyboard come and go; the attached one gets the text.
class EngineInputDelegate {
public:
    EngineInputDelegate();
    EngineInputDelegate(const EngineInputDelegate&) = delete;
    EngineInputDelegate& operator=(const EngineInputDelegate&) = delete;
    virtual ~EngineInputDelegate();

    /// False when this one refuses to attach or the attached one refuses to let go.
    virtual bool attachWithIME();
    /// False when this one is not attached or refuses.
    virtual bool detachWithIME();

    virtual bool canAttachWithIME() { return false; }
    virtual void didAttachWithIME() {}
    virtual bool canDetachWithIME() { return false; }
    virtual void didDetachWithIME() {}

    /// UTF-8; the return key is "\n".
    virtual void insertText(const std::string& /*text*/) {}
    virtual void deleteBackward() {}
    virtual std::string getContentText() { return ""; }

    virtual void keyboardWillShow(const EngineKeyboardInfo& /*info*/) {}
    virtual void keyboardDidShow(const EngineKeyboardInfo& /*info*/) {}
    virtual void keyboardWillHide(const EngineKeyboardInfo& /*info*/) {}
    virtual void keyboardDidHide(const EngineKeyboardInfo& /*info*/) {}
};
