/*
 * Fits the label's box to the measured text. Changes to text, alignment, width or line breaking go
 * to the node first and then through SetDimensions, which measures it again. InitWithString
 * instead uses the layout box, which stays until the next measurement.
 */
#include "display/text/VLSBMFontLabel.h"

#include "display/EngineUtils.h"
#include "engine/text/EngineBitmapLabel.h"

namespace velisto {

VLSBMFontLabel::VLSBMFontLabel(const std::string& font) {
    CreateNode("", font, EngineBitmapLabel::kAutomaticWidth, engine::kAlignLeft);
    SetDimensions();
    SetOrigin({});
}

VLSBMFontLabel::VLSBMFontLabel(const std::string& font, float width, int alignment)
    : VLSBMFontLabel(font, "", width, alignment) {}

VLSBMFontLabel::VLSBMFontLabel(const std::string& font, const std::string& text, float width, int alignment) {
    CreateNode(text, font, GetHDWidth(width), alignment);
    SetAlignment(alignment);
    SetOrigin({});
}

void VLSBMFontLabel::InitWithString(const std::string& text, const std::string& font, int lineAlignment) {
    // The line alignment goes to the node only. The alignment member, which GetLabelRect reads,
    // keeps its value.
    CreateNode(text, font, size.width, lineAlignment);
    textVisible = true;
    SetBox(size);
    SetOrigin(origin);
}

void VLSBMFontLabel::SetText(const std::string& text) {
    if (node) node->SetText(text);
    // SetBox resets the rectangle and clears the offset, so the origin is applied after it.
    SetDimensions();
    SetOrigin(origin);
}

void VLSBMFontLabel::SetAlignment(int newAlignment) {
    // The value is stored even when AlignNode rejects it, and GetLabelRect then takes its last
    // branch.
    alignment = newAlignment;
    AlignNode(alignment);
    SetDimensions();
}

void VLSBMFontLabel::SetWidth(float width) {
    if (node) node->SetWidth(GetHDWidth(width));
    SetDimensions();
}

void VLSBMFontLabel::SetLineBreakWithoutSpace(bool allowed) {
    if (node) node->SetBreakInsideWords(allowed);
    SetDimensions();
}

void VLSBMFontLabel::SetScaleXFromCenter(float scale) { SetXScaleFromCenter(scale); }

void VLSBMFontLabel::SetScaleYFromCenter(float scale) { SetYScaleFromCenter(scale); }

void VLSBMFontLabel::SetDimensions() {
    if (node) SetBox(GetSize());
}

EngineRect VLSBMFontLabel::GetLabelRect() const {
    // Without a node the result is an empty rectangle at the origin.
    if (!node) return {origin, {}};
    const EngineUtils& settings = *EngineUtils::GetInstance();
    const float factor = settings.GetDisplayFactor();
    const float scale = node->GetScale();
    const EngineSize extent{GetSize().width * scale / factor, GetSize().height * scale / factor};
    if (alignment >= engine::kAlignLeft && alignment <= engine::kAlignRight) {
        // Text of 200 by 40 at scale 1 and factor 2 has an extent of 100 by 20. With alignment 2
        // and origin (100, 50), the rectangle starts at (0, 40).
        return {{origin.x - extent.width * alignment / 2, origin.y - extent.height / 2}, extent};
    }
    // For an unknown alignment the corner comes from the node's own position, with the screen
    // offset taken off before dividing by the factor.
    return {{(node->GetPosition().x * scale - settings.getscreenWidthOffset()) / factor,
             (node->GetPosition().y * scale - settings.getscreenHeightOffset()) / factor},
            extent};
}

} // namespace velisto
