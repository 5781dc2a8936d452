#pragma once

#include "engine/scene/EngineNode.h"
#include "engine/text/TextAlignment.h"
#include "engine/text/TextLayout.h"

#include <memory>
#include <optional>
#include <string>

/// Text in a bitmap font (BMFont text format), anchored at its centre. Its content size is the size of the text:
/// lines wrap at the width and are aligned against the longest one. Without a font it is empty and draws nothing.
class EngineBitmapLabel : public EngineNode {
public:
    /// Like any width that is not positive: lines break only at "\n".
    static constexpr float kAutomaticWidth = -1;

    /// Null when the font or one of its pages cannot be loaded.
    static Ref<EngineBitmapLabel> Create(const std::string& text, const std::string& fontFile,
                                         float width = kAutomaticWidth, int alignment = engine::kAlignLeft,
                                         EnginePoint imageOffset = {});

    EngineBitmapLabel();
    ~EngineBitmapLabel() override;

    /// `imageOffset` is where the font's glyphs start inside its pages.
    bool Init(const std::string& newText, const std::string& fontFile, float newWidth = kAutomaticWidth,
              int newAlignment = engine::kAlignLeft, EnginePoint imageOffset = {});

    const std::string& GetText() const { return text; }
    void SetText(const std::string& newText);
    float GetWidth() const { return width; }
    void SetWidth(float newWidth);
    int GetAlignment() const { return alignment; }
    void SetAlignment(int newAlignment);
    bool GetBreakInsideWords() const { return breakInsideWords; }
    void SetBreakInsideWords(bool allowed);

    void Draw() override;

    /// Asks the next draw to note where the letters go, for a reader of the screen; drawing stays as it is.
    void NoteNextDraw() {
        noting = true;
        notedInk.reset();
    }
    /// The box of the letters' pictures as the draw after `NoteNextDraw` placed them, in pixels of the window from its
    /// bottom left, cut to the window and the scissor box. None before such a draw, or when none of them showed.
    std::optional<EngineRect> GetNotedInk() const { return notedInk; }

private:
    struct Glyphs;

    void LayOut();
    void NoteInk();

    std::string text;
    float width = kAutomaticWidth;
    int alignment = engine::kAlignLeft;
    bool breakInsideWords = false;
    std::unique_ptr<Glyphs> glyphs;
    /// Kept for the next text.
    engine::TextLayout layout;
    /// Of the letters' pictures, in the label's own coordinates; none for a text without any.
    std::optional<EngineRect> ink;
    bool noting = false;
    std::optional<EngineRect> notedInk;
};
