#include "ui/widgets/TWRadioButton.h"

namespace tarnwick {

// The callback sees the new selection while the old frame is still on show.
void TWRadioButton::ProcessButton() {
    selected = !selected;
    TWButton::ProcessButton();
    SetFrame(selected ? 1 : 0);
}

void TWRadioButton::Select(bool isSelected) {
    selected = isSelected;
    SetFrame(selected ? 1 : 0);
}

} // namespace tarnwick
