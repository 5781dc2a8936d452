/*
 * Adds a caption to the button and makes it follow the button's position, visibility and disabled
 * look. The caption stays hidden until LoadBtnLabel gives it a font, so that call comes before
 * SetButtonLabelText.
 */
#include "ui/widgets/TWGenericButton.h"

#include "engine/text/TextAlignment.h"

namespace tarnwick {

TWGenericButton::TWGenericButton(Callback onTap, EngineObject* value) : TWButton(std::move(onTap), value) {
    label->SetVisible(false);
}

void TWGenericButton::LoadBtnLabel(const std::string& text, const std::string& fontFile, float scale) {
    label->InitWithString(text, fontFile, engine::kAlignCenter);
    label->SetScaleFromCenter(scale);
    label->SetCenter(0, 0);
    label->SetVisible(true);
}

void TWGenericButton::SetButtonLabelText(const std::string& text) { label->SetText(text); }

void TWGenericButton::PostDraw() { label->Draw(); }

void TWGenericButton::SetCenter(float x, float y) {
    TWButton::SetCenter(x, y);
    label->SetCenter(0, 0);
}

void TWGenericButton::SetVisible(bool isVisible) {
    TWButton::SetVisible(isVisible);
    label->SetVisible(isVisible);
}

void TWGenericButton::EnableButton() {
    // The caption is tinted whatever `disableWithColorCode` says, as that flag governs only the
    // picture.
    if (label->getLabel()) Tint(*label, false);
    TWButton::EnableButton();
}

void TWGenericButton::DisableButton() {
    if (label->getLabel()) Tint(*label, true);
    TWButton::DisableButton();
}

} // namespace tarnwick
