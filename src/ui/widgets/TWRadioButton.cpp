#include "ui/widgets/TWRadioButton.h"

namespace tarnwick {

void TWRadioButton::ProcessButton() {
    Select(!selected);
    TWButton::ProcessButton();
}

void TWRadioButton::Select(bool isSelected) {
    selected = isSelected;
    SetFrame(selected ? 1 : 0);
}

} // namespace tarnwick
