#pragma once

#include "engine/base/Weak.h"

#include <string>

namespace velisto {

/// What a hosted widget view may ask of the screen that hosts it.
class TWWidgetViewParent : public virtual CallbackTarget {
public:
    virtual void TriggerClose() = 0;
    virtual void DisableCloseButton() = 0;
    /// The host passes the text on to every view that it hosts.
    virtual void UpdateState(const std::string& state) = 0;
};

/// Mixed into a widget view that wants to hear from the screen that hosts it.
class TWWidgetViewParentWrapper : public virtual CallbackTarget {
public:
    void SetParent(TWWidgetViewParent* host) { parent = host; }

    virtual void ParentRevealed() {}
    /// The host's close button was pressed.
    virtual void ClosingParent() {}
    /// The host closes only when every view that it hosts agrees.
    virtual bool ShouldInitiateCloseAction() { return true; }
    /// The player is closing the host, by its close button or the back key.
    virtual void ParentDismissed() {}
    /// Whether the back key must do what the host's close button does: for a view whose close does more than close.
    virtual bool TakesBackKeyAsClose() const { return false; }
    /// Another screen has covered the host, or uncovered it.
    virtual void Minimised() {}
    virtual void Maximised() {}
    virtual void UpdateState(const std::string& /*state*/) {}

protected:
    Weak<TWWidgetViewParent> parent;
};

} // namespace velisto
