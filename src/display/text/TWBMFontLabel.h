#pragma once

#include "display/text/BitmapFontLabel.h"

namespace velisto {

/// The everyday label: bitmap-font text aligned inside its layout box, whose centre is the origin.
class TWBMFontLabel : public BitmapFontLabel {
public:
    TWBMFontLabel() = default;
    /// The width is in world points; 0 wraps nothing.
    explicit TWBMFontLabel(const std::string& font, float width = 0, int alignment = engine::kAlignCenter);
    TWBMFontLabel(const std::string& font, const std::string& text, float width, int alignment);

    void InitFromLayout(const std::string& frameName, const layoutData& entry, bool isAnimation) override;
    void InitWithString(const std::string& text, const std::string& font, int alignment) override;
    void SetAlignment(int alignment);
    void SetWidth(float width);
    void SetLineBreakWithoutSpace(bool allowed);
    void SetCenterX(float x) override;
    void SetCenterY(float y) override;
};

} // namespace velisto
