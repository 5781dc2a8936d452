/*
 * Wraps an engine TrueType node as a label, converting world points to pixels on the way in. A
 * default-constructed label has no node until InitWithString creates one; before that, the setters
 * for font, alignment, colour and opacity have no effect, while the text is still remembered.
 * PostDraw puts rotation and scale on the matrix and lets the node draw itself.
 */
#include "display/text/VLSTTFLabel.h"

#include "display/EngineUtils.h"
#include "engine/graphics/MatrixStack.h"
#include "engine/text/EngineTrueTypeLabel.h"

namespace velisto {
namespace {

float ToPixels(float points) { return points * EngineUtils::GetInstance()->GetDisplayFactor(); }

} // namespace

VLSTTFLabel::VLSTTFLabel(const std::string& fontName, float fontSize, int alignment) : text("Label") {
    // The 64 by 32 box and the top alignment last only until SetDimensions below replaces both.
    node = EngineTrueTypeLabel::Create(text, fontName + ".ttf", ToPixels(fontSize), {64, 32}, alignment,
                                       engine::kAlignTop);
    SetDimensions({});
}

void VLSTTFLabel::InitWithString(const std::string& newText, const std::string& fontName, float fontSize,
                                 int alignment) {
    text = newText;
    // This is a new node, so colour and opacity set on an earlier one have to be set again.
    node = EngineTrueTypeLabel::Create(text, fontName, ToPixels(fontSize), size, alignment, engine::kAlignMiddle);
    SetBox(size);
    SetCenter(origin);
}

void VLSTTFLabel::setText(const std::string& newText) {
    // An empty text is passed on even when the label is already empty.
    if (!newText.empty() && newText == text) return;
    text = newText;
    if (node) node->SetText(text);
}

void VLSTTFLabel::SetDimensions(EngineSize box) {
    SetBox(box);
    // Resets the vertical alignment, so a different one has to be set after the dimensions.
    SetVerticalAlignment(engine::kAlignMiddle);
    if (node) node->SetBox({ToPixels(box.width), ToPixels(box.height)});
}

void VLSTTFLabel::SetFont(const std::string& fontName, float fontSize) {
    // Unlike in the constructor, no ".ttf" is added to the name.
    if (node) node->SetFontName(fontName);
    SetFontSize(fontSize);
}

void VLSTTFLabel::SetFontSize(float fontSize) {
    if (node) node->SetFontSize(ToPixels(fontSize));
}

void VLSTTFLabel::SetHorizontalAlignment(int alignment) {
    if (node) node->SetHorizontalAlignment(alignment);
}

void VLSTTFLabel::SetVerticalAlignment(int alignment) {
    if (node) node->SetVerticalAlignment(alignment);
}

void VLSTTFLabel::SetColor(float r, float g, float b, float a) {
    SetColor(EngineRgba{ToByte(r), ToByte(g), ToByte(b), ToByte(a)});
}

void VLSTTFLabel::SetColor(float r, float g, float b) { SetColor(EngineRgb{ToByte(r), ToByte(g), ToByte(b)}); }

void VLSTTFLabel::SetColor(EngineRgb rgb) {
    if (node) node->SetColor(rgb);
}

void VLSTTFLabel::SetColor(EngineRgba rgba) {
    // The node keeps colour and opacity apart, so the alpha goes in separately; the EngineRgb
    // overload leaves the opacity as it was.
    SetColor(EngineRgb{rgba.r, rgba.g, rgba.b});
    if (node) node->SetOpacity(rgba.a);
}

void VLSTTFLabel::SetAlpha(float opacity) {
    if (node) node->SetOpacity(ToByte(opacity));
}

EngineSize VLSTTFLabel::GetTextureSize() const { return node ? node->GetTextureSize() : EngineSize{}; }

void VLSTTFLabel::PostDraw() {
    if (!textVisible || !node) return;
    ApplyAxisRotations();
    engine::matrix::Scale(GetXScale(), GetYScale(), 1);
    node->Visit();
}

} // namespace velisto
