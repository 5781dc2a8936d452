#pragma once

#include "ui/widgets/TWButton.h"

namespace sunnyCove {

/// A button with a separate caption picture on top, so that many buttons share one background.
class SCCButton : public tarnwick::TWButton {
public:
    explicit SCCButton(Callback onTap = {});

    /// Takes a frame of a loaded sheet.
    void LoadBtnLabel(const std::string& frameName);

    void PostDraw() override { caption->Draw(); }
    void SetCenter(float x, float y) override;
    void SetVisible(bool isVisible) override;

private:
    /// Drawn inside the button's transform, so its origin is the button's centre.
    Ref<velisto::VLSBasicObject> caption = MakeRef<velisto::VLSBasicObject>();
};

} // namespace sunnyCove
