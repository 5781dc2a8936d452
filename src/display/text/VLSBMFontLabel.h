#pragma once

#include "display/text/BitmapFontLabel.h"

namespace velisto {

/// Anything whose text can be set and read.
class VLSLabelBase {
public:
    virtual ~VLSLabelBase() = default;

    virtual void SetText(const std::string& text) = 0;
    virtual std::string GetText() const = 0;
};

/// A bitmap-font label whose size follows its text, which starts at, is centred on or ends at the origin.
class VLSBMFontLabel : public BitmapFontLabel, public VLSLabelBase {
public:
    VLSBMFontLabel() = default;
    explicit VLSBMFontLabel(const std::string& font);
    /// The width is in world points.
    VLSBMFontLabel(const std::string& font, float width, int alignment);
    VLSBMFontLabel(const std::string& font, const std::string& text, float width, int alignment);

    void InitWithString(const std::string& text, const std::string& font, int lineAlignment) override;
    void SetText(const std::string& text) override;
    std::string GetText() const override { return BitmapFontLabel::GetText(); }
    void SetAlignment(int newAlignment);
    void SetWidth(float width);
    void SetLineBreakWithoutSpace(bool allowed);
    void SetScaleXFromCenter(float scale);
    void SetScaleYFromCenter(float scale);
    void SetVisiblity(bool isVisible) { textVisible = isVisible; }

    /// Fits the basic object to the text.
    void SetDimensions();
    /// The text's rectangle in world points.
    EngineRect GetLabelRect() const;

private:
    int alignment = engine::kAlignCenter;
};

} // namespace velisto
