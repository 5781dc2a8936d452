/*
 * Turns a string into one texture and draws it whole. A setter that changes a value renders again
 * at once, so the content size is current when it returns, and several changes in a row cost a
 * render each. Drawing only reads the texture that the last render left.
 */
#include "engine/text/EngineTrueTypeLabel.h"

#include "engine/graphics/QuadBatch.h"
#include "engine/text/TrueTypeFont.h"

Ref<EngineTrueTypeLabel> EngineTrueTypeLabel::Create(const std::string& text, const std::string& fontName,
                                                     float fontSize, EngineSize box, int horizontal, int vertical) {
    auto label = MakeRef<EngineTrueTypeLabel>();
    return label->Init(text, fontName, fontSize, box, horizontal, vertical) ? label : nullptr;
}

EngineTrueTypeLabel::EngineTrueTypeLabel() { SetAnchorPoint({0.5F, 0.5F}); }

bool EngineTrueTypeLabel::Init(const std::string& newText, const std::string& newFontName, float newFontSize,
                               EngineSize newBox, int horizontal, int vertical) {
    text = newText;
    fontName = newFontName;
    fontSize = newFontSize;
    box = newBox;
    horizontalAlignment = horizontal;
    verticalAlignment = vertical;
    return Render();
}

void EngineTrueTypeLabel::SetText(const std::string& newText) {
    if (text == newText) return;
    text = newText;
    Render();
}

// Unlike the other setters, this one does not compare first: the same name given twice renders
// twice.
void EngineTrueTypeLabel::SetFontName(const std::string& name) {
    fontName = name;
    Render();
}

void EngineTrueTypeLabel::SetFontSize(float size) {
    if (std::exchange(fontSize, size) != size) Render();
}

void EngineTrueTypeLabel::SetBox(EngineSize size) {
    if (std::exchange(box, size) != size) Render();
}

void EngineTrueTypeLabel::SetHorizontalAlignment(int alignment) {
    if (std::exchange(horizontalAlignment, alignment) != alignment) Render();
}

void EngineTrueTypeLabel::SetVerticalAlignment(int alignment) {
    if (std::exchange(verticalAlignment, alignment) != alignment) Render();
}

void EngineTrueTypeLabel::SetOverflow(engine::TextOverflow newOverflow) {
    if (std::exchange(overflow, newOverflow) != newOverflow) Render();
}

EngineSize EngineTrueTypeLabel::GetTextureSize() const { return texture ? texture->GetContentSize() : EngineSize{}; }

// Tells only whether the font was there: an empty picture from a loaded font still counts as
// success, so `Create` can hand out a label that shows nothing yet.
bool EngineTrueTypeLabel::Render() {
    engine::TrueTypeFont* font = fontName.empty() ? nullptr : engine::TrueTypeFont::Load(fontName);
    EngineImage image =
        font ? font->Render(text, fontSize, box, horizontalAlignment, verticalAlignment, overflow) : EngineImage{};
    // Without pixels the former texture is dropped, so a font that fails to load blanks the label
    // and makes it 0 by 0 instead of leaving the old text.
    texture = image.pixels.empty() ? nullptr : MakeRef<EngineTexture>(std::move(image));
    SetContentSize(GetTextureSize());
    return font != nullptr;
}

void EngineTrueTypeLabel::Draw() {
    if (texture) engine::QuadBatch::DrawWhole(*texture, GetPremultipliedColor());
}
