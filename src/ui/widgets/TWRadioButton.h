#pragma once

#include "ui/widgets/TWButton.h"

namespace tarnwick {

/// A toggle. Its frame shows the selection (0 off, 1 on) and never the held or disabled state.
class TWRadioButton : public TWButton {
public:
    using TWButton::TWButton;

    /// The callback already sees the new selection.
    void ProcessButton() override;
    void SetButtonState(TWButtonStates state) override { currentState = state; }

    bool GetSelectionState() const { return selected; }
    /// Neither calls back.
    void EnableSelection() { Select(true); }
    void DisableSelection() { Select(false); }

private:
    void Select(bool isSelected);

    bool selected = false;
};

} // namespace tarnwick
