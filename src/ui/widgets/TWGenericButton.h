#pragma once

#include "display/text/TWBMFontLabel.h"
#include "ui/widgets/TWButton.h"

namespace tarnwick {

/// A button with a caption set by code, so that one picture serves many buttons.
class TWGenericButton : public TWButton {
public:
    explicit TWGenericButton(Callback onTap = {}, EngineObject* value = nullptr);

    void LoadBtnLabel(const std::string& text, const std::string& fontFile, float scale);
    void SetButtonLabelText(const std::string& text);
    velisto::TWBMFontLabel* GetLabel() const { return label; }

    void PostDraw() override;
    /// The caption goes back to the button's middle.
    void SetCenter(float x, float y) override;
    void SetVisible(bool isVisible) override;
    void EnableButton() override;
    void DisableButton() override;

private:
    /// Drawn inside the button's transform, whose origin is the button's centre.
    Ref<velisto::TWBMFontLabel> label = MakeRef<velisto::TWBMFontLabel>();
};

} // namespace tarnwick
