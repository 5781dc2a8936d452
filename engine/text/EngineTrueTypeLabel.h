#pragma once

#include "engine/graphics/EngineTexture.h"
#include "engine/scene/EngineNode.h"
#include "engine/text/TextAlignment.h"

#include <string>

/// Text rendered from a TrueType font into a texture, anchored at its centre. A side of the box that is 0 follows
/// the text. The font is a file, named with or without ".ttf", at the top of the package or under "fonts/".
class EngineTrueTypeLabel : public EngineNode {
public:
    /// Null when the font cannot be loaded.
    static Ref<EngineTrueTypeLabel> Create(const std::string& text, const std::string& fontName, float fontSize,
                                           EngineSize box = {}, int horizontal = engine::kAlignCenter,
                                           int vertical = engine::kAlignTop);

    EngineTrueTypeLabel();

    bool Init(const std::string& newText, const std::string& newFontName, float newFontSize, EngineSize newBox = {},
              int horizontal = engine::kAlignCenter, int vertical = engine::kAlignTop);

    const std::string& GetText() const { return text; }
    void SetText(const std::string& newText);
    const std::string& GetFontName() const { return fontName; }
    void SetFontName(const std::string& name);
    /// In pixels.
    float GetFontSize() const { return fontSize; }
    void SetFontSize(float size);
    EngineSize GetBox() const { return box; }
    void SetBox(EngineSize size);
    int GetHorizontalAlignment() const { return horizontalAlignment; }
    void SetHorizontalAlignment(int alignment);
    int GetVerticalAlignment() const { return verticalAlignment; }
    void SetVerticalAlignment(int alignment);
    engine::TextOverflow GetOverflow() const { return overflow; }
    void SetOverflow(engine::TextOverflow newOverflow);

    /// In pixels; 0 by 0 when there is nothing to show.
    EngineSize GetTextureSize() const;

    void Draw() override;

private:
    bool Render();

    std::string text;
    std::string fontName;
    float fontSize = 0;
    EngineSize box;
    int horizontalAlignment = engine::kAlignCenter;
    int verticalAlignment = engine::kAlignTop;
    engine::TextOverflow overflow = engine::TextOverflow::kWrap;
    Ref<EngineTexture> texture;
};
