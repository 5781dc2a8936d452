/*
 * Forwards text, scale, colour and alignment to an engine bitmap-font node, which CreateNode makes
 * and setLabel stores. The position is held both in origin and in the basic object, so placing and
 * moving update the two together. PostDraw draws the node after applying the axis rotations.
 */
#include "display/text/BitmapFontLabel.h"

#include "display/EngineUtils.h"
#include "engine/text/EngineBitmapLabel.h"

namespace velisto {

// The font "title" gives "title-hd.fnt" on an HD display and "title.fnt" on others.
std::string BitmapFontLabel::GetHDExtesion(const std::string& font) {
    return font + (EngineUtils::GetInstance()->getIsHDDisplay() ? "-hd.fnt" : ".fnt");
}

float BitmapFontLabel::GetHDWidth(float width) { return width * EngineUtils::GetInstance()->GetDisplayFactor(); }

void BitmapFontLabel::CreateNode(const std::string& text, const std::string& font, float lineWidth, int alignment) {
    // A repeated call replaces the node, so colour and opacity given to the earlier one do not
    // carry over.
    setLabel(EngineBitmapLabel::Create(text, GetHDExtesion(font), lineWidth, alignment));
}

void BitmapFontLabel::setLabel(EngineBitmapLabel* label) { node = label; }

bool BitmapFontLabel::AlignNode(int alignment) {
    if (!node) return false;
    node->SetAlignment(alignment);
    if (alignment < engine::kAlignLeft || alignment > engine::kAlignRight) return false;
    // Half the alignment value is the horizontal anchor, so 1 gives 0.5, the middle, and 2 gives
    // 1, the right edge. The vertical anchor is the middle for each alignment.
    node->SetAnchorPoint({static_cast<float>(alignment) / 2, 0.5f});
    return true;
}

void BitmapFontLabel::SetText(const std::string& text) {
    if (node) node->SetText(text);
    SetOrigin(origin);
}

std::string BitmapFontLabel::GetText() const { return node ? node->GetText() : ""; }

EngineSize BitmapFontLabel::GetSize() const { return node ? node->GetContentSize() : EngineSize{}; }

void BitmapFontLabel::SetOrigin(EnginePoint point) {
    SetCenter(point.x, point.y);
    origin = point;
}

void BitmapFontLabel::MoveX(float dx) {
    // The origin moves too, because SetText places the label by it again and would otherwise undo
    // the move.
    origin.x += dx;
    NodeLabel::MoveX(dx);
}

void BitmapFontLabel::MoveY(float dy) {
    origin.y += dy;
    NodeLabel::MoveY(dy);
}

void BitmapFontLabel::SetScalingFactor(float scale) {
    if (node) node->SetScale(scale);
    NodeLabel::SetScalingFactor(scale);
}

void BitmapFontLabel::SetScaleX(float scale) {
    if (node) node->SetScaleX(scale);
    NodeLabel::SetScaleX(scale);
}

void BitmapFontLabel::SetScaleY(float scale) {
    if (node) node->SetScaleY(scale);
    NodeLabel::SetScaleY(scale);
}

void BitmapFontLabel::SetAlpha(std::uint8_t opacity) {
    if (node) node->SetOpacity(opacity);
}

std::uint8_t BitmapFontLabel::GetAlpha() const { return node ? node->GetOpacity() : 0; }

void BitmapFontLabel::SetColorRGB(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    if (node) node->SetColor({r, g, b});
}

void BitmapFontLabel::SetColor(EngineRgba rgba) {
    SetColorRGB(rgba.r, rgba.g, rgba.b);
    SetAlpha(rgba.a);
}

void BitmapFontLabel::SetColor(float r, float g, float b, float a) {
    // Each component is cut to a byte, so 0.5 becomes 127 and not 128.
    SetColor({ToByte(r), ToByte(g), ToByte(b), ToByte(a)});
}

void BitmapFontLabel::PostDraw() {
    if (!textVisible || !node) return;
    // The rotations change the current matrix, so they must come before the node is visited.
    ApplyAxisRotations();
    node->Visit();
}

} // namespace velisto
