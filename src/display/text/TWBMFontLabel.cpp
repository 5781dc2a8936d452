/*
 * Aligns text inside a box of fixed width whose centre is the origin. InitWithString builds the
 * node from size.width, so the constructor or InitFromLayout has to set the size first. Alignment
 * then shifts the node within the box, while the origin places the box as a whole.
 */
#include "display/text/TWBMFontLabel.h"

#include "engine/text/EngineBitmapLabel.h"

namespace velisto {

TWBMFontLabel::TWBMFontLabel(const std::string& font, float width, int alignment)
    : TWBMFontLabel(font, "", width, alignment) {}

TWBMFontLabel::TWBMFontLabel(const std::string& font, const std::string& text, float width, int alignment) {
    size = {GetHDWidth(width), 0};
    TWBMFontLabel::InitWithString(text, font, alignment);
}

void TWBMFontLabel::InitFromLayout(const std::string& frameName, const layoutData& entry, bool isAnimation) {
    BitmapFontLabel::InitFromLayout(frameName, entry, isAnimation);
    setType(entry.type);
}

void TWBMFontLabel::InitWithString(const std::string& text, const std::string& font, int alignment) {
    CreateNode(text, font, size.width, alignment);
    // Alignment acts on the node, so it follows CreateNode. The lines after it clear rotation and
    // scale, so a reused label keeps only its origin and box.
    SetAlignment(alignment);
    SetVisible(true);
    SetOrigin(origin);
    rotationXAxis = 0;
    rotationYAxis = 0;
    SetScalingFactor(1);
}

// In a box 200 wide, the alignments just below, at and just above the centre value put the node at
// -100, 0 and 100.
void TWBMFontLabel::SetAlignment(int alignment) {
    // The anchor goes to the box's left edge, its middle or its right edge.
    if (AlignNode(alignment)) node->SetPosition({size.width / 2 * (alignment - engine::kAlignCenter), 0});
}

void TWBMFontLabel::SetWidth(float width) {
    size.width = width;
    if (node) node->SetWidth(GetHDWidth(width));
}

void TWBMFontLabel::SetLineBreakWithoutSpace(bool allowed) {
    if (node) node->SetBreakInsideWords(allowed);
}

void TWBMFontLabel::SetCenterX(float x) {
    // The origin is updated as well, since SetText later places the label by it.
    origin.x = x;
    BitmapFontLabel::SetCenterX(x);
}

void TWBMFontLabel::SetCenterY(float y) {
    origin.y = y;
    BitmapFontLabel::SetCenterY(y);
}

} // namespace velisto
