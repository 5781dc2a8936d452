#pragma once

#include "display/text/NodeLabel.h"

class EngineBitmapLabel;

namespace velisto {

/// What the two bitmap-font labels share. Font names have no extension; alignments are `engine::kAlign...`. Until a
/// font has been loaded a label is empty and ignores what it is told about its text.
class BitmapFontLabel : public NodeLabel {
public:
    static std::string GetHDExtesion(const std::string& font);
    static float GetHDWidth(float width);

    /// Sets the text and font of a label that was made from a layout entry. May be called again.
    virtual void InitWithString(const std::string& text, const std::string& font, int alignment) = 0;
    virtual void SetText(const std::string& text);
    virtual std::string GetText() const;
    /// The text's extent, in design units.
    EngineSize GetSize() const;

    void SetOrigin(EnginePoint point);
    EnginePoint GetOrigin() const { return origin; }
    void MoveX(float dx);
    void MoveY(float dy);
    void SetScalingFactor(float scale) override;
    void SetScaleX(float scale) override;
    void SetScaleY(float scale) override;

    /// The float form does NOT fade the text; the byte form, and the alpha of `SetColor`, do.
    using NodeLabel::SetAlpha;
    void SetAlpha(std::uint8_t opacity);
    std::uint8_t GetAlpha() const;
    void SetColorRGB(std::uint8_t r, std::uint8_t g, std::uint8_t b);
    void SetColor(EngineRgba rgba);
    void SetColor(float r, float g, float b, float a) override;

    /// Null until a font has been loaded.
    virtual EngineBitmapLabel* getLabel() const { return node; }
    virtual void setLabel(EngineBitmapLabel* label);

    void PostDraw() override;

protected:
    void CreateNode(const std::string& text, const std::string& font, float lineWidth, int alignment);
    /// False, leaving the anchor alone, for an unknown alignment.
    bool AlignNode(int alignment);

    Ref<EngineBitmapLabel> node;
};

} // namespace velisto
