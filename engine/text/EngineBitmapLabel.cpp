#include "engine/text/EngineBitmapLabel.h"

#include "engine/files/Files.h"
#include "engine/graphics/EngineTextureCache.h"
#include "engine/graphics/QuadBatch.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/TextLayout.h"

/// The font with its pages, and on each page the quads of the current text.
struct EngineBitmapLabel::Glyphs {
    struct Page {
        Ref<EngineTexture> texture;
        engine::QuadBatch quads;
    };

    ~Glyphs() {
        for (Page& page : pages) EngineTextureCache::Shared().LetGo(page.texture);
    }

    static std::unique_ptr<Glyphs> Load(const std::string& fontFile, EnginePoint imageOffset) {
        auto loaded = std::make_unique<Glyphs>();
        loaded->font = engine::BitmapFont::Load(fontFile);
        loaded->imageOffset = imageOffset;
        if (!loaded->font) return nullptr;
        for (const std::string& file : loaded->font->pages) {
            EngineTexture* texture = EngineTextureCache::Shared().Load(engine::files::FolderOf(fontFile) + file);
            if (!texture) return nullptr;
            loaded->pages.push_back({texture, {}});
        }
        return loaded;
    }

    float Advance(char32_t previous, char32_t character) const {
        const engine::BitmapFont::Glyph* glyph = font->Find(character);
        return glyph ? font->Kerning(previous, character) + glyph->advance : 0;
    }

    /// `pen` starts at the top left of the line.
    void AddLine(const std::u32string& characters, EnginePoint pen) {
        char32_t previous = 0;
        for (const char32_t character : characters) {
            if (const engine::BitmapFont::Glyph* glyph = font->Find(character)) {
                pen.x += font->Kerning(previous, character);
                AddGlyph(*glyph, pen);
                pen.x += glyph->advance;
            }
            previous = character;
        }
    }

    void AddGlyph(const engine::BitmapFont::Glyph& glyph, EnginePoint pen) {
        const EngineSize size = glyph.source.size;
        const EngineRect place{{pen.x + glyph.offset.x, pen.y - glyph.offset.y - size.height}, size};
        Page& page = pages[glyph.page];
        page.quads.Add(place, {glyph.source.origin + imageOffset, size}, page.texture->GetContentSize());
    }

    std::shared_ptr<const engine::BitmapFont> font;
    EnginePoint imageOffset;
    std::vector<Page> pages;
};

Ref<EngineBitmapLabel> EngineBitmapLabel::Create(const std::string& text, const std::string& fontFile, float width,
                                                 int alignment, EnginePoint imageOffset) {
    auto label = MakeRef<EngineBitmapLabel>();
    return label->Init(text, fontFile, width, alignment, imageOffset) ? label : nullptr;
}

EngineBitmapLabel::EngineBitmapLabel() { SetAnchorPoint({0.5F, 0.5F}); }

EngineBitmapLabel::~EngineBitmapLabel() = default;

bool EngineBitmapLabel::Init(const std::string& newText, const std::string& fontFile, float newWidth, int newAlignment,
                             EnginePoint imageOffset) {
    text = newText;
    width = newWidth;
    alignment = newAlignment;
    glyphs = Glyphs::Load(fontFile, imageOffset);
    LayOut();
    return glyphs != nullptr;
}

void EngineBitmapLabel::SetText(const std::string& newText) {
    if (text == newText) return;
    text = newText;
    LayOut();
}

void EngineBitmapLabel::SetWidth(float newWidth) {
    if (std::exchange(width, newWidth) != newWidth) LayOut();
}

void EngineBitmapLabel::SetAlignment(int newAlignment) {
    if (std::exchange(alignment, newAlignment) != newAlignment) LayOut();
}

void EngineBitmapLabel::SetBreakInsideWords(bool allowed) {
    if (std::exchange(breakInsideWords, allowed) != allowed) LayOut();
}

void EngineBitmapLabel::LayOut() {
    if (!glyphs) {
        SetContentSize({});
        return;
    }
    layout.Assign(text, width, breakInsideWords,
                  [this](char32_t previous, char32_t next) { return glyphs->Advance(previous, next); });
    const float lineHeight = glyphs->font->lineHeight;
    float top = lineHeight * static_cast<float>(layout.lines.size());
    SetContentSize({layout.width, top});

    for (Glyphs::Page& page : glyphs->pages) page.quads.Clear();
    for (const engine::TextLayout::Line& line : layout.lines) {
        glyphs->AddLine(line.characters, {engine::TextLayout::AlignedStart(alignment, layout.width - line.width), top});
        top -= lineHeight;
    }
}

void EngineBitmapLabel::Draw() {
    if (!glyphs || GetOpacity() == 0) return;
    for (const Glyphs::Page& page : glyphs->pages) page.quads.Draw(*page.texture, GetPremultipliedColor());
}
