#pragma once

#include "display/text/NodeLabel.h"

class EngineTrueTypeLabel;

namespace velisto {

/// Text in a TrueType font. Font sizes are in world points. Without a font it draws nothing.
class VLSTTFLabel : public NodeLabel {
public:
    VLSTTFLabel() = default;
    /// ".ttf" is added to the font name. Shows "Label" until it is given a text.
    VLSTTFLabel(const std::string& fontName, float fontSize, int alignment);

    /// For a label that was made from a layout entry. The font name is used as it is.
    void InitWithString(const std::string& newText, const std::string& fontName, float fontSize, int alignment);
    virtual std::string getText() const { return text; }
    /// Cheap when the text is the one already shown.
    virtual void setText(const std::string& newText);

    /// The text box, in world points.
    void SetDimensions(EngineSize box);
    using NodeLabel::SetCenter;
    void SetCenter(EnginePoint point) { SetCenter(point.x, point.y); }
    void SetFont(const std::string& fontName, float fontSize);
    void SetFontSize(float fontSize);
    void SetHorizontalAlignment(int alignment);
    void SetVerticalAlignment(int alignment);

    void SetColor(float r, float g, float b, float a) override;
    void SetColor(float r, float g, float b);
    void SetColor(EngineColor4F rgba) { SetColor(rgba.r, rgba.g, rgba.b, rgba.a); }
    void SetColor(EngineRgb rgb);
    void SetColor(EngineRgba rgba);
    void SetAlpha(float opacity) override;

    /// Null without a font.
    EngineTrueTypeLabel* getEngineLabel() const { return node; }
    /// In pixels.
    EngineSize GetTextureSize() const;

    void PostDraw() override;

private:
    Ref<EngineTrueTypeLabel> node;
    std::string text;
};

} // namespace velisto
